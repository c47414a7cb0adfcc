"""Written notes, played on the instruments of the General MIDI sound font."""
import struct
import subprocess
import tempfile
from enum import IntEnum
from pathlib import Path
from typing import NamedTuple

import numpy as np

from dsp import RATE, fade_out, fit, unit

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_BEAT = 480
BREATH_BEATS = 0.02
DRUM_CHANNEL = 9


class Instrument(IntEnum):
    """General MIDI programs; a drum kit is 128 above its program."""
    PIANO = 0
    ELECTRIC_PIANO = 4
    CELESTA = 8
    GLOCKENSPIEL = 9
    VIBRAPHONE = 11
    MARIMBA = 12
    NYLON_GUITAR = 24
    UPRIGHT_BASS = 32
    PIZZICATO = 45
    HARP = 46
    STRINGS = 49
    BRASS = 61
    TENOR_SAX = 66
    FLUTE = 73
    BRUSH_KIT = 128 + 40


class Note(NamedTuple):
    beat: float
    length: float
    key: int
    velocity: float


class Track(NamedTuple):
    instrument: Instrument
    notes: list
    volume: int = 100
    pan: int = 64
    reverb: int = 50


def key_of(name):
    """The MIDI key of a name such as C4, F#5 or Bb3."""
    natural = "C.D.EF.G.A.B".index(name[0])
    return 12 * (int(name[-1]) + 1) + natural + name.count("#") - name.count("b")


def phrase(text, velocity=90, start=0, transpose=0):
    """The notes of a text such as "C5:1.5 r:.5 E5+G5:2": pitches or a rest, then beats."""
    notes = []
    for word in text.split():
        names, length = word.split(":")
        if names != "r":
            notes += [Note(start, float(length), key_of(name) + transpose, velocity)
                      for name in names.split("+")]
        start += float(length)
    return notes


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def midi_file(tracks, tempo, beats):
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"))]
    for index, track in enumerate(tracks):
        channel = DRUM_CHANNEL if track.instrument >= 128 else index
        events.append((0, bytes([0xC0 | channel, track.instrument % 128])))
        for control, value in (7, track.volume), (10, track.pan), (91, track.reverb):
            events.append((0, bytes([0xB0 | channel, control, value])))
        struck_again = {}
        for beat, length, key, velocity in sorted(track.notes, reverse=True):
            # A release after the key's next stroke would silence that one too.
            release = min(beat + length, struck_again.get(key, beats)) - BREATH_BEATS
            struck_again[key] = beat
            events += [(beat, bytes([0x90 | channel, key, int(np.clip(velocity, 1, 127))])),
                       (release, bytes([0x80 | channel, key, 0]))]
    events.append((beats, b"\xff\x2f\x00"))

    body, now = b"", 0
    for beat, message in sorted(events, key=lambda event: event[0]):
        tick = round(beat * TICKS_PER_BEAT)
        body += variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(body)) + body


def perform(tracks, tempo, ring):
    """The left and right channels of a performance that rings `ring` seconds past its last note."""
    beats = max(note.beat + note.length for track in tracks for note in track.notes)
    beats += ring * tempo / 60
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        midi.write_bytes(midi_file(tracks, tempo, beats))
        subprocess.run(["fluidsynth", "-niq", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float",
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.55",
                        "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.level=0.7",
                        "-F", raw, SOUND_FONT, midi], check=True, capture_output=True)
        channels = np.fromfile(raw, "<f4").astype(float).reshape(-1, 2).T
    return np.array([fade_out(fit(channel, beats * 60 / tempo), ring) for channel in channels])


def jingle(*lines, ring=0.4, transpose=0):
    """A mono flourish of (instrument, velocity, phrase) lines in which a beat lasts a second."""
    tracks = [Track(instrument, phrase(text, velocity, transpose=transpose))
              for instrument, velocity, text in lines]
    return unit(perform(tracks, 60, ring).mean(axis=0))
