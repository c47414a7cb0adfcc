"""The clips that players send each other in a match, by the name of their file."""
from functools import partial

import numpy as np

from dsp import (band, curve, filtered, mix, noise, phase, resonance, smooth, struck, swept, times,
                 unit, wander)
from score import Instrument, jingle, phrase
from voice import CHILD, MAN, WOMAN, breathe, hiss, mouth, say, shaped, sing

# The everyday pitch of each size of voice.
PITCH = {MAN: 115, WOMAN: 215, CHILD: 300}


def swell(seconds, peak=0.5):
    """An envelope that rises until the fraction `peak` of its length and falls again."""
    return {0: 0, peak * seconds: 1, seconds: 0}


def held(seconds):
    """An envelope that starts promptly, holds and lets go."""
    return {0: 0, 0.03: 1, 0.7 * seconds: 0.85, seconds: 0}


def flutter(rng, seconds, rate, unevenness):
    """One pulse each time that soft flesh flaps, at a rate that follows {time: hertz}."""
    hertz = curve(seconds, rate) * np.exp(unevenness * wander(rng, seconds, 60))
    flaps = np.diff(np.floor(phase(hertz) / (2 * np.pi)), prepend=0)
    return flaps * (1 + unevenness * wander(rng, seconds, 80))


def bubble(hertz, seconds):
    """A bubble rings higher as it nears the surface."""
    t = times(seconds)
    return np.sin(phase(hertz * (1 + 0.8 * t / seconds))) * np.exp(-5 * t / seconds)


def burp(rng, seconds, vowels, rate):
    gullet = band(flutter(rng, seconds, rate, 0.2), 60, 900)
    return shaped(mouth(gullet, vowels, 0.92, damping=0.8), seconds, held(seconds))


def raspberry(rng):
    """A whoopee cushion: a long blast and a squeak of an afterthought."""
    def blast(rate):
        seconds = max(rate)
        rubber = filtered(flutter(rng, seconds, rate, 0.09), lambda hertz: (
            resonance(hertz, 260, 130) + 0.5 * resonance(hertz, 680, 300)
            + 0.12 * resonance(hertz, 1700, 900)))
        return shaped(band(rubber, 50, 1500), seconds, held(seconds))
    return mix((0, 1, blast({0: 125, 0.12: 92, 0.5: 66, 0.8: 26})),
               (0.88, 0.8, blast({0: 110, 0.2: 230})))


def cough(rng, size, vowel, starts, seconds=0.27):
    """Each cough is the throat bursting open, a rush of air and a grunt as it shuts."""
    layers = []
    for index, start in enumerate(starts):
        gain, hertz = 0.82 ** index, PITCH[size] * 1.6 * 0.94 ** index
        vowels = {0: vowel, seconds: "uh"}
        blast = {0: 0, 0.006: 1, 0.05: 0.55, 0.5 * seconds: 0.22, seconds: 0}
        bark = {0: 0, 0.008: 0.9, 0.06: 0.15, 0.45 * seconds: 0.08, 0.6 * seconds: 0.35,
                0.85 * seconds: 0}
        layers += [(start, gain, breathe(rng, vowels, blast, size)),
                   (start, 0.3 * gain, hiss(rng, 1200, 6000, blast)),
                   (start, 0.5 * gain, hiss(rng, 150, 600, {0: 0, 0.005: 1, 0.07: 0})),
                   (start, gain, sing(rng, vowels, bark, {0: 1.3 * hertz, seconds: 0.7 * hertz},
                                      size, breath=0.5, rough=0.9))]
    return mix(*layers)


def ahem(rng):
    """The polite clearing of a throat."""
    return mix((0, 0.8, sing(rng, {0: "uh"}, held(0.15), {0: 135, 0.15: 120}, breath=0.6, rough=1)),
               (0.19, 0.4, breathe(rng, {0: "eh"}, swell(0.1))),
               (0.24, 1, sing(rng, {0: "eh", 0.1: "eh", 0.16: "m"}, held(0.34),
                              {0: 175, 0.34: 105}, breath=0.3, rough=0.6)))


def gasp(rng, size, vowel, breaths):
    """Sharp breaths, each (start, length), drawn in with a catch of the voice."""
    layers = []
    for start, seconds in breaths:
        levels = {0: 0, 0.03: 0.45, 0.55 * seconds: 1, 0.85 * seconds: 0.7, seconds: 0}
        vowels = {0: "uh", 0.6 * seconds: vowel}
        layers += [(start, 1, breathe(rng, vowels, levels, 1.08 * size)),
                   (start, 0.2, hiss(rng, 2500, 7000, levels)),
                   (start, 0.35, sing(rng, vowels, swell(seconds, 0.75),
                                      {0: 1.6 * PITCH[size], seconds: 2.4 * PITCH[size]}, size,
                                      rough=0.5))]
    return mix(*layers)


def laugh(rng, size, vowel, pace, melody):
    """A syllable for each pitch ratio of `melody`, weakening as the air runs out, then a breath."""
    layers, start = [], 0
    for index, ratio in enumerate(melody):
        hertz, gain = PITCH[size] * ratio, 1 - 0.6 * index / len(melody)
        seconds = pace * (0.62 if index < len(melody) - 1 else 1.2)
        syllable = sing(rng, {0: vowel}, {0: 0, 0.018: 1, 0.5 * seconds: 0.7, seconds: 0},
                        {0: hertz, 0.3 * seconds: 1.07 * hertz, seconds: 0.8 * hertz}, size,
                        breath=0.3, rough=0.15)
        layers += [(start, 0.28 * gain, breathe(rng, {0: vowel}, swell(pace, 0.3), size)),
                   (start + 0.3 * pace, gain, syllable)]
        start += pace * rng.uniform(0.95, 1.08) * (1 + 0.015 * index)
    return mix(*layers, (start + 0.15, 0.12, breathe(rng, {0: "ih"}, swell(0.28, 0.7), size)))


def smack(rng, seconds, squeak):
    """Pursed lips squeak upwards from `squeak` hertz and part with a pop."""
    lips = flutter(rng, seconds, {0: 500, seconds: 1500}, 0.25) + 0.04 * noise(rng, seconds)
    suction = swept(lips, {0: squeak, seconds: 2 * squeak}, 6) * curve(seconds, swell(seconds, 0.85))
    pop = struck([(0.55 * squeak, 0.009, 0.8), (1.2 * squeak, 0.006, 1), (2.5 * squeak, 0.003, 0.7)],
                 0.0002)
    return mix((0, 5, suction), (seconds, 6, pop),
               (seconds, 0.25, breathe(rng, {0: "oo", 0.08: "ah"}, swell(0.1, 0.15), WOMAN)))


def mwah(rng):
    hum = sing(rng, {0: "m"}, held(0.3), {0: 230, 0.3: 300}, WOMAN, breath=0.02)
    release = sing(rng, {0: "oo", 0.1: "ah"}, held(0.36), {0: 350, 0.1: 370, 0.36: 220}, WOMAN)
    return mix((0, 0.6, hum), (0.2, 0.9, smack(rng, 0.1, 1700)), (0.31, 1, release))


def pecks(rng):
    return mix(*[(0.24 * n, 1, smack(rng, 0.09, 1600 + 250 * n)) for n in range(3)])


def despair(rng):
    """A long falling "Nooo!"."""
    return sing(rng, {0: "n", 0.11: "n", 0.16: "uh", 0.35: "oh", 0.95: "oh", 1.3: "oo"},
                {0: 0, 0.03: 0.35, 0.11: 0.4, 0.17: 1, 0.9: 0.8, 1.45: 0},
                {0: 140, 0.25: 245, 0.8: 215, 1.45: 110}, rough=0.12)


def ooh_la_la(rng):
    return sing(rng, {0: "oo", 0.36: "oo", 0.42: "l", 0.48: "l", 0.52: "ah", 0.63: "ah", 0.67: "l",
                      0.74: "l", 0.78: "ah"},
                {0: 0, 0.06: 0.9, 0.36: 1, 0.42: 0.4, 0.48: 0.4, 0.52: 1, 0.63: 0.9, 0.67: 0.4,
                 0.74: 0.4, 0.78: 1, 1.05: 0.7, 1.3: 0},
                {0: 240, 0.28: 390, 0.5: 270, 0.7: 250, 0.86: 320, 1.3: 185}, WOMAN, breath=0.2)


def serenade(rng):
    """The saxophone of a cartoon romance."""
    return jingle((Instrument.TENOR_SAX, 90, "G3:.13 C4:.13 Eb4:.13 F#4:.09 G4:.5 F4:.15 D4:.7"),
                  (Instrument.ELECTRIC_PIANO, 55, "r:.39 C3+Eb3+G3+Bb3:1.45"), ring=0.3)


def slurp(rng, sips, low, high, bubbles):
    """Sips, each (start, length): air and drink gurgle through a gap that closes."""
    layers = []
    for start, seconds in sips:
        gurgle = np.abs(wander(rng, seconds, 75)) ** 1.5 + 0.15
        air = swept(noise(rng, seconds) * gurgle, {0: low, seconds: high}, 5)
        layers.append((start, 1, air * curve(seconds, held(seconds))))
        layers += [(start + at * seconds, rng.uniform(0.08, 0.3),
                    bubble((low + at * (high - low)) * rng.uniform(0.4, 1), rng.uniform(0.01, 0.03)))
                   for at in rng.random(int(bubbles * seconds))]
    return mix(*layers)


def good_drink(rng):
    """A sip, a gulp and a contented "Aah"."""
    return mix((0, 1, slurp(rng, [(0, 0.45)], 900, 2400, 70)),
               (0.56, 0.5, bubble(170, 0.09)), (0.64, 0.4, bubble(290, 0.08)),
               (0.85, 0.07, sing(rng, {0: "ah"}, swell(0.6, 0.12), {0: 150, 0.6: 95}, breath=1.1)))


def sneeze(rng, size, breaths, seconds):
    """A rising "ah" for each breath, a held moment, and a "choo" that lasts `seconds`."""
    hertz = PITCH[size]
    layers = [(0.45 * n, 0.35 + 0.1 * n,
               sing(rng, {0: "uh", 0.2: "ah"}, swell(0.32, 0.75),
                    {0: hertz * (1.3 + 0.25 * n), 0.32: hertz * (1.8 + 0.3 * n)}, size, breath=0.7))
              for n in range(breaths)]
    start = 0.45 * breaths
    choo = sing(rng, {0: "ih", 0.35 * seconds: "oo"}, swell(seconds, 0.1),
                {0: 2.5 * hertz, seconds: 1.2 * hertz}, size, breath=0.5, rough=0.3)
    spray = hiss(rng, 2200 * size, 5500 * size, {0: 0, 0.008: 1, 0.09: 0.8, 0.16: 0.2, 0.3: 0})
    return mix(*layers, (start, 1.1, spray), (start + 0.1, 1.1, choo))


def whistling(rng, pitch, levels):
    """Lips whistling along {time: hertz}: a wavering tone in a halo of breath."""
    seconds = max(levels)
    waver = 1 + 0.006 * np.sin(2 * np.pi * 5.5 * times(seconds)) + 0.003 * wander(rng, seconds, 40)
    angle = phase(smooth(curve(seconds, pitch), 0.04) * waver)
    tone = np.sin(angle) * (1 + 0.08 * wander(rng, seconds, 50)) + 0.025 * np.sin(2 * angle)
    air = 0.25 * swept(noise(rng, seconds), pitch, 9)
    return shaped(tone + air, seconds, levels)


def admiring_whistle(rng):
    return mix((0, 1, whistling(rng, {0: 1000, 0.12: 1700, 0.24: 2700}, held(0.26))),
               (0.38, 1, whistling(rng, {0: 1050, 0.2: 2300, 0.4: 1500, 0.7: 850}, held(0.72))))


def idle_whistle(rng):
    """The tune of someone who has all day."""
    layers = []
    for note in phrase("G6:.24 E6:.12 G6:.24 A6:.12 G6:.24 E6:.12 D6:.24 E6:.12 C6:.45"):
        hertz = 440 * 2 ** ((note.key - 69) / 12)
        layers.append((note.beat, 1, whistling(rng, {0: 0.93 * hertz, 0.04: hertz},
                                               held(note.length))))
    return mix(*layers)


def snore(rng, seconds, rate, vowel, breathe_out):
    """The soft palate rattles on the way in; `breathe_out` makes the way out."""
    flaps = band(flutter(rng, seconds, {0: 0.8 * rate, 0.6 * seconds: rate, seconds: 0.7 * rate},
                         0.08), 40, 700)
    rasp = unit(flaps) + 0.6 * noise(rng, seconds) * unit(smooth(np.abs(flaps), 0.012))
    levels = {0: 0.1, 0.6 * seconds: 1, 0.88 * seconds: 0.8, seconds: 0}
    throat = mouth(band(rasp, 60, 1300), {0: "oh", seconds: vowel}, 0.95, damping=1.5)
    return mix((0, 1, shaped(throat, seconds, levels)), (0, 0.3, shaped(flaps, seconds, levels)),
               (0, 0.08, hiss(rng, 1500, 4000, levels)), (seconds + 0.18, 0.3, breathe_out(rng)))


def mumble(rng):
    """The "mi-mi-mi" of a cartoon sleeper."""
    return mix(*[(0.15 * n, 1.5, sing(rng, {0: "m", 0.04: "m", 0.07: "ee"}, swell(0.16, 0.6),
                                      {0: 300 - 22 * n}, WOMAN)) for n in range(5)])


def yawn(rng, size, seconds, vowels, melody, breath=0.35):
    """A deep breath, then a voice that slides down `melody` through evenly spaced `vowels`."""
    def spread(values):
        return dict(zip(np.linspace(0, seconds, len(values)), values))
    sigh = sing(rng, spread(vowels.split()), spread([0, 0.8, 1, 1, 0.8, 0.55, 0.35, 0]),
                spread([PITCH[size] * ratio for ratio in melody]), 0.95 * size, breath, rough=0.15)
    intake = 0.35 * seconds
    return mix((0, 0.25, breathe(rng, {0: "aw", intake: "ah"}, swell(intake, 0.7), size)),
               (0.95 * intake, 1, sigh),
               (0.8 * seconds + intake, 0.15, breathe(rng, {0: "uh"}, swell(0.3 * seconds), size)))


def words(text, voice, pitch, speed):
    return lambda rng: say(text, voice, pitch, speed)


VARIANTS = {
    "burp": [partial(burp, seconds=0.42, vowels={0: "oo", 0.08: "uh", 0.3: "er", 0.42: "m"},
                     rate={0: 105, 0.42: 62}),
             partial(burp, seconds=1.1, vowels={0: "oh", 0.2: "ah", 0.6: "er", 1.1: "oo"},
                     rate={0: 58, 0.35: 88, 0.8: 64, 1.1: 34})],
    "cough": [partial(cough, size=MAN, vowel="uh", starts=[0, 0.32]),
              partial(cough, size=WOMAN, vowel="eh", starts=[0, 0.24, 0.46], seconds=0.21),
              ahem,
              partial(cough, size=MAN, vowel="aw", starts=[0, 0.26, 0.49, 0.95, 1.2]),
              partial(cough, size=WOMAN, vowel="ah", starts=[0], seconds=0.42)],
    "fart": [raspberry],
    "gasp": [partial(gasp, size=WOMAN, vowel="ah", breaths=[(0, 0.42)]),
             partial(gasp, size=MAN, vowel="aw", breaths=[(0, 0.75)]),
             partial(gasp, size=CHILD, vowel="eh", breaths=[(0, 0.16), (0.25, 0.4)])],
    "giggle": [partial(laugh, size=WOMAN, vowel="ee", pace=0.135,
                       melody=[1.8, 2.15, 2.05, 1.9, 1.75, 1.65]),
               partial(laugh, size=CHILD, vowel="eh", pace=0.115,
                       melody=[1.4, 1.6, 1.5, 1.35, 1.3, 1.7, 1.85, 1.7, 1.5])],
    "goodbye": [words("Goodbye!", "en-us+f3", 60, 135)],
    "hello": [words("Hello!", "en-us+m3", 65, 130)],
    "kiss": [partial(smack, seconds=0.32, squeak=1500), mwah, pecks],
    "laugh": [partial(laugh, size=MAN, vowel="ah", pace=0.19,
                      melody=[1.9, 2.15, 1.95, 1.75, 1.55, 1.4, 1.25]),
              partial(laugh, size=MAN, vowel="oh", pace=0.27, melody=[1.35, 1.5, 1.25, 1.05])],
    "no": [words("No!", "en-us+m3", 45, 120), words("Oh, no!", "en-us+f3", 70, 140),
           words("No no no!", "en-gb+f2", 60, 165), despair],
    # The menu's word is fixed by what peers send; the sounds are harmless flirting.
    "sex": [ooh_la_la, serenade],
    "slurp": [partial(slurp, sips=[(0, 0.75)], low=800, high=3000, bubbles=60),
              partial(slurp, sips=[(0, 0.3), (0.38, 0.3), (0.76, 0.6)], low=1900, high=1100,
                      bubbles=170),
              good_drink],
    "sneeze": [partial(sneeze, size=MAN, breaths=1, seconds=0.4),
               partial(sneeze, size=CHILD, breaths=1, seconds=0.16),
               partial(sneeze, size=WOMAN, breaths=3, seconds=0.5)],
    "snore": [partial(snore, seconds=1.2, rate=32, vowel="aw", breathe_out=partial(
                  breathe, vowels={0: "uh", 0.8: "oo"}, levels=swell(0.9, 0.2))),
              partial(snore, seconds=0.95, rate=46, vowel="ah", breathe_out=partial(
                  whistling, pitch={0: 1900, 0.85: 950}, levels=swell(0.85, 0.25))),
              partial(snore, seconds=0.8, rate=25, vowel="er", breathe_out=mumble)],
    "whistle": [admiring_whistle,
                partial(whistling, pitch={0: 1300, 0.15: 2250, 0.4: 2000, 1.2: 900},
                        levels=held(1.2)),
                idle_whistle],
    "yawn": [partial(yawn, size=MAN, seconds=1.5, vowels="ah ah aw oh m",
                     melody=[1.9, 2.3, 1.7, 1.1, 0.8]),
             partial(yawn, size=WOMAN, seconds=1.3, vowels="eh ah ah aw oo",
                     melody=[1.7, 2.1, 1.6, 1.1, 0.85]),
             partial(yawn, size=CHILD, seconds=0.85, vowels="ih ah aw m", melody=[1.4, 1.8, 1.2, 0.9]),
             partial(yawn, size=MAN, seconds=1.9, vowels="oh aw oh oo uh uh m m",
                     melody=[1.5, 1.8, 1.4, 1.0, 1.35, 1.0, 0.8, 0.7], breath=0.25),
             partial(yawn, size=WOMAN, seconds=1.7, vowels="m uh ah ah uh",
                     melody=[1.0, 1.4, 1.9, 1.3, 0.75], breath=0.9)],
}

CLIPS = {f"{word}{number}": clip
         for word, clips in VARIANTS.items() for number, clip in enumerate(clips, 1)}
