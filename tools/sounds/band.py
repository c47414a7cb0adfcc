"""A lounge band: how each player turns a chord chart or a tune into notes.

A chart is a text of bars between "|", each of four beats shared by one chord or two.
"""
import re
from typing import NamedTuple

from score import Note, key_of, phrase

BAR = 4

# Semitones above the root: the third, the fifth and the colours. The root is left to the bass.
QUALITIES = {
    "maj9": (4, 7, 11, 14), "6/9": (4, 7, 9, 14), "m7": (3, 7, 10, 12), "m9": (3, 7, 10, 14),
    "m7b5": (3, 6, 10, 12), "9": (4, 7, 10, 14), "7b9": (4, 7, 10, 13),
}

KICK, RIM, BRUSH_TAP, BRUSH_SWIRL, HAT_PEDAL, RIDE, SHAKER = 36, 37, 38, 40, 44, 51, 82


def folded(key, lowest):
    """The same note in the octave that starts at `lowest`."""
    return lowest + (key - lowest) % 12


class Chord(NamedTuple):
    beat: float
    length: float
    root: int
    intervals: tuple

    def voicing(self, lowest):
        """Every chord keeps to one octave, so that its voices move by step."""
        return sorted(folded(self.root + interval, key_of(lowest)) for interval in self.intervals)

    def bass(self, interval=0):
        return folded(self.root + interval, key_of("G1"))


def chords_of(chart):
    chords = []
    for bar, text in enumerate(chart.split("|")):
        length = BAR / len(text.split())
        for index, symbol in enumerate(text.split()):
            root, quality = re.fullmatch("([A-G][b#]?)(.+)", symbol).groups()
            chords.append(Chord(BAR * bar + index * length, length, key_of(root + "2"),
                                QUALITIES[quality]))
    return chords


def tune(text, bar, velocity, transpose=0):
    """A melody written in bars that enters at `bar`, leaning on its long and its high notes."""
    notes = []
    for index, written in enumerate(text.split("|")):
        if sum(float(word.split(":")[1]) for word in written.split()) != BAR:
            raise ValueError(f"not a full bar: {written}")
        notes += phrase(written, velocity, BAR * (bar + index), transpose)
    middle = sum(note.key for note in notes) / len(notes)
    return [note._replace(velocity=velocity + 0.7 * (note.key - middle) + 6 * min(note.length - 1, 1))
            for note in notes]


def comping(chords, rhythms, lowest, velocity):
    """Chords strummed to rhythms of (beat, length) that take turns bar by bar."""
    notes = []
    for chord in chords:
        bar = int(chord.beat // BAR)
        for beat, length in rhythms[bar % len(rhythms)]:
            left = chord.beat + chord.length - (BAR * bar + beat)
            if 0 < left <= chord.length:
                notes += [Note(BAR * bar + beat + 0.015 * string, min(length, left), key, velocity)
                          for string, key in enumerate(chord.voicing(lowest))]
    return notes


def pad(chords, lowest, velocity):
    return [Note(chord.beat, chord.length, key, velocity)
            for chord in chords for key in chord.voicing(lowest)]


def two_beat_bass(chords):
    """Root and fifth, each with a light pickup."""
    notes = []
    for chord in chords:
        root, fifth = chord.bass(), chord.bass(chord.intervals[1])
        figure = [(0, 1.5, root, 96), (1.5, 0.5, root, 70), (2, 1.5, fifth, 88), (3.5, 0.5, fifth, 66)]
        notes += [Note(chord.beat + beat, *rest) for beat, *rest in figure if beat < chord.length]
    return notes


def walking_bass(chords):
    """A note a beat: up the chord, then a semitone off the next root."""
    notes = []
    for chord, following in zip(chords, chords[1:]):
        steps = [chord.bass() + interval for interval in (0, *chord.intervals[:2])]
        steps = steps[:int(chord.length) - 1]
        steps.append(following.bass() + (1 if steps[-1] > following.bass() + 1 else -1))
        notes += [Note(chord.beat + beat, 1, key, 84 if beat else 94) for beat, key in enumerate(steps)]
    return notes


def drumming(bars, *patterns):
    """Each pattern is (drum, velocity, beats of a figure two bars long)."""
    return [Note(BAR * bar + beat % BAR, 0.4, drum, velocity)
            for bar in bars for drum, velocity, beats in patterns
            for beat in beats if beat // BAR == bar % 2]


def performed(rng, notes, offbeat=0.5):
    """The notes as hands play them: never quite even, with the offbeat late when they swing."""
    def swung(beat):
        whole, part = divmod(beat, 1)
        return whole + 2 * (offbeat * min(part, 0.5) + (1 - offbeat) * max(part - 0.5, 0))
    return [Note(swung(beat) + rng.uniform(0, 0.018), swung(beat + length) - swung(beat), key,
                 velocity + rng.normal(0, 3)) for beat, length, key, velocity in notes]
