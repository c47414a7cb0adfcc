"""The two songs that ship with the game: an opening, a tune in AABA form and a close."""
from band import (BAR, BRUSH_SWIRL, BRUSH_TAP, HAT_PEDAL, KICK, RIDE, RIM, SHAKER, chords_of, comping,
                  drumming, pad, performed, tune, two_beat_bass, walking_bass)
from score import Instrument, Track, perform, phrase

# The bars at which the sections of both songs start.
VERSE_1, VERSE_2, BRIDGE, VERSE_3, CLOSE, LAST_BAR = 2, 10, 18, 26, 34, 36


def between(chords, first_bar, end_bar):
    return [chord for chord in chords if first_bar <= chord.beat / BAR < end_bar]


def last_chord(text, velocity):
    return phrase(text, velocity, BAR * LAST_BAR)


def green_baize(rng):
    """A bossa nova in F for vibraphone, flute and guitar."""
    verse = "Fmaj9 | Dm9 | Gm9 | C9 | Am7 | D7b9"
    bridge = "Cm9 | F9 | Bbmaj9 | Bb6/9 | Bbm9 | Eb9 | Am7 D7b9 | Gm9 C9"
    chords = chords_of(f"Fmaj9 | Gm9 C9 | {verse} | Gm9 | C9 | {verse} | Gm9 C9 | F6/9 | {bridge} |"
                       f"{verse} | Gm9 C9 | Am7 D7b9 | Gm9 | Gbmaj9")
    theme = ("A4:1.5 C5:.5 E5:1.5 D5:.5 | C5:1.5 A4:2 r:.5 | Bb4:1.5 D5:.5 F5:1.5 E5:.5 | D5:3 r:1 |"
             "r:.5 C5:.5 E5:.5 G5:1.5 E5:1 | F#5:1.5 Eb5:.5 C5:1 A4:1")
    question = "Bb4:1 D5:.5 A5:1.5 G5:1 | E5:1.5 D5:1.5 r:1"
    answer = "Bb4:.5 D5:1 F5:.5 E5:1 G5:1"
    vibraphone = (tune(f"{theme} | {question} | {theme} | {answer} | F5:3 r:1", VERSE_1, 86)
                  + tune(f"{theme} | {answer} | E5:1.5 C5:.5 Eb5:1 F#5:1 | G5:1.5 D5:.5 Bb4:1 A4:1 |"
                         "Ab4:1.5 Bb4:.5 Db5:1 F5:1", VERSE_3, 88)
                  + last_chord("E5:.5 G5:.5 A5+C6:4", 72))
    flute = (tune("r:.5 G5:1 F5:.5 Eb5:1 D5:.5 C5:.5 | D5:1.5 A4:1.5 C5:1 | D5:1.5 F5:.5 A5:2 |"
                  "G5:3 r:1 | r:.5 F5:1 Eb5:.5 Db5:1 C5:.5 Bb4:.5 | C5:1.5 G4:1.5 Bb4:1 |"
                  "C5:1 E5:1 Eb5:1 F#5:1 | G5:1.5 D5:.5 E5:1 r:1", BRIDGE, 78)
             + tune("r:4 | r:2 F4:1 A4:1 | G4:2 Bb4:2 | Bb4:1.5 A4:.5 G4:2 | G4:4 | A4:2 F#4:2 |"
                    "G4:2 Bb4:2 | C5:2 A4:1.5 r:.5", VERSE_3, 58))
    piano = tune("r:4 | r:2 F5:.5 A5:.5 C6:.5 E6:.5 | D6:2 r:2 | r:1.5 G5:.5 Bb5:.5 A5:.5 G5:1 | r:4 |"
                 "r:4 | r:4 | r:1 A5:.5 G5:.5 F5:.5 D5:.5 C5:1", VERSE_2, 60)
    strum = [[(0, 1), (1, 1.5), (2.5, 1), (3.5, 0.5)], [(0.5, 1), (1.5, 1.5), (3, 1)]]
    guitar = comping(chords, strum, "F3", 62) + last_chord("F3+A3+C4+E4+G4:5", 62)
    strings = pad(between(chords, BRIDGE, LAST_BAR), "A3", 48) + last_chord("A3+C4+G4:4", 44)
    bass = two_beat_bass(chords) + last_chord("F2:5", 90)
    drums = (drumming(range(LAST_BAR), (SHAKER, 46, range(8)),
                      (SHAKER, 32, [beat + 0.5 for beat in range(8)]))
             + drumming(range(VERSE_1, LAST_BAR), (RIM, 52, [0, 1.5, 3, 5, 6.5]),
                        (KICK, 48, [0, 2, 4, 6]), (KICK, 34, [1.5, 3.5, 5.5, 7.5]))
             + drumming(range(BRIDGE, VERSE_3), (RIDE, 40, range(8))))
    return perform([Track(Instrument.VIBRAPHONE, performed(rng, vibraphone), 127, 70, 70),
                    Track(Instrument.FLUTE, performed(rng, flute), 78, 52, 80),
                    Track(Instrument.PIANO, performed(rng, piano), 127, 84, 70),
                    Track(Instrument.NYLON_GUITAR, performed(rng, guitar), 72, 42),
                    Track(Instrument.STRINGS, strings, 56, 84, 90),
                    Track(Instrument.UPRIGHT_BASS, performed(rng, bass), 80, reverb=10),
                    Track(Instrument.BRUSH_KIT, performed(rng, drums), 108, reverb=35)],
                   tempo=108, ring=2)


def last_frame(rng):
    """A slow swing in E flat for piano and tenor saxophone."""
    verse = "Ebmaj9 | C7b9 | Fm9 | Bb9 | Bbm9 Eb9 | Abmaj9 Db9"
    bridge = "Dm7b5 | G7b9 | Cm9 | Abmaj9 | Cm9 | F9 | Fm9 | Bb9"
    chords = chords_of(f"Ebmaj9 Cm9 | Fm9 Bb9 | {verse} | Gm7 C7b9 | Fm9 Bb9 | {verse} | Fm9 Bb9 |"
                       f"Eb6/9 | {bridge} | {verse} | Fm9 Bb9 | Gm7 C7b9 | Fm9 | Bb7b9 | Eb6/9")
    theme = ("r:.5 G4:.5 Bb4:.5 D5:.5 F5:1.5 Eb5:.5 | E5:1 Db5:.5 Bb4:1.5 r:1 |"
             "r:.5 Ab4:.5 C5:.5 Eb5:.5 G5:1.5 F5:.5 | D5:3 r:1 |"
             "r:.5 F5:.5 Ab5:.5 F5:.5 G5:1 Db5:1 | C5:1.5 Eb5:.5 F5:1 Cb5:1")
    in_harmony = ("r:.5 G4:.5 Bb4:.5 D5:.5 Bb4+F5:1.5 Eb5:.5 | G4+E5:1 Db5:.5 G4+Bb4:1.5 r:1 |"
                  "r:.5 Ab4:.5 C5:.5 Eb5:.5 C5+G5:1.5 F5:.5 | Ab4+D5:2 r:.5 C6:.5 Bb5:.5 G5:.5 |"
                  "r:.5 F5:.5 Db5+Ab5:.5 F5:.5 Bb4+G5:1 G4+Db5:1 | G4+C5:1.5 Eb5:.5 Ab4+F5:1 Cb5:1")
    question = "Bb4:1 D5:.5 F5:.5 E5:1 G5:1 | Ab5:.5 G5:.5 F5:.5 C5:.5 D5:1 r:1"
    answer = "C5:.5 Eb5:.5 G5:1 F5:1 D5:1"
    piano = (tune(f"{theme} | {question} | {in_harmony} | {answer} | G4+Eb5:3 r:1", VERSE_1, 76)
             + tune(f"{in_harmony} | {answer} | Bb4+F5:1.5 D5:.5 E5:1 G5:1 |"
                    "C5+Ab5:1.5 G5:.5 F5:1 C5:1 | Cb5:1.5 D5:.5 F5:1 D5:1", VERSE_3, 78)
             + last_chord("G4+Eb5:1 F5:.5 Bb5:.5 C6:.5 F6:.5 G6:2", 62))
    saxophone = (tune("Ab4:1.5 C5:.5 F5:2 | F5:.5 D5:.5 B4:2 r:.5 D5:.5 | Eb5:1.5 D5:.5 C5:1 G4:1 |"
                      "C5:3 r:1 | G4:1.5 Bb4:.5 Eb5:2 | D5:.5 C5:.5 A4:2 r:.5 C5:.5 |"
                      "Eb5:1.5 C5:.5 Ab4:1 C5:1 | Bb4:3 r:1", BRIDGE, 68, transpose=-12)
                 + tune("r:4 | r:2 E4:1 Db4:1 | C4:3 r:1 | r:1 F3:.5 Ab3:.5 C4:1 D4:1 | Db4:3 r:1 |"
                        "Eb4:2 F4:2 | Eb4:2 D4:1.5 r:.5", VERSE_3, 52))
    stabs = [[(0, 1.5), (1.5, 0.5), (2.5, 1.5)], [(0, 2), (2, 1.5)]]
    keys = comping(between(chords, 0, LAST_BAR), stabs, "F3", 54) + last_chord("G3+Bb3+C4+F4:5", 54)
    bass = (two_beat_bass(between(chords, 0, VERSE_2))
            + walking_bass(between(chords, VERSE_2, LAST_BAR + 1)) + last_chord("Eb2:5", 90))
    drums = (drumming(range(LAST_BAR), (BRUSH_SWIRL, 58, [0, 2, 4, 6]), (BRUSH_TAP, 54, [1, 3, 5, 7]),
                      (HAT_PEDAL, 56, [1, 3, 5, 7]))
             + drumming(range(VERSE_2, CLOSE), (RIDE, 50, range(8)), (RIDE, 38, [1.5, 3.5, 5.5, 7.5])))
    swing = 0.64
    return perform([Track(Instrument.PIANO, performed(rng, piano, swing), 127, 68, 65),
                    Track(Instrument.TENOR_SAX, performed(rng, saxophone, swing), 80, 78, 80),
                    Track(Instrument.ELECTRIC_PIANO, performed(rng, keys, swing), 68, 44, 60),
                    Track(Instrument.UPRIGHT_BASS, performed(rng, bass, swing), 74, reverb=10),
                    Track(Instrument.BRUSH_KIT, performed(rng, drums, swing), 127, reverb=35)],
                   tempo=92, ring=2)


SONGS = {"1": green_baize, "2": last_frame}
