"""Brings a sound to its loudness and writes it to a file."""
import subprocess
import tempfile
import wave

import numpy as np

from dsp import RATE, band, decibels, fade_out, filtered, high_pass, samples

# The ceiling leaves room for MP3 overshoot and for the music under an effect.
CEILING_DB = -3
ONSET_DB = -40
TAIL_DB = -54


def block_powers(signal):
    """The power of each 400 ms of a signal, weighted as the ear hears it (after ITU-R BS.1770)."""
    def weighting(hertz):
        shelf = (hertz / 1682) ** 4
        return high_pass(hertz, 38, 76) * np.sqrt((1 + decibels(8) * shelf) / (1 + shelf))
    block = samples(0.4)
    energy = np.cumsum(filtered(np.pad(signal, block), weighting) ** 2)
    return (energy[block:] - energy[:-block])[::samples(0.02)] / block


def lufs(power):
    return 10 * np.log10(power) - 0.691


def momentary_loudness(signal):
    """The loudest moment in LUFS, which is what a short sound is judged by."""
    return lufs(block_powers(signal).max())


def integrated_loudness(channels):
    """The loudness of a whole piece in LUFS, without its pauses."""
    powers = sum(block_powers(channel) for channel in channels)
    return lufs(powers[powers > powers.mean() / 10].mean())


def trimmed(signal):
    """The signal without rumble, and without silence at either end."""
    signal = band(signal, 30, 18000)
    level = np.abs(signal) / np.abs(signal).max()
    start = np.argmax(level > decibels(ONSET_DB))
    end = len(level) - np.argmax(level[::-1] > decibels(TAIL_DB))
    return fade_out(signal[start:end], 0.15 * (end - start) / RATE)


def levelled(signal, target, measure=momentary_loudness):
    """The signal at `target` LUFS, or as near as its peak allows: no click is squashed."""
    return signal * min(decibels(target - measure(signal)),
                        decibels(CEILING_DB) / np.abs(signal).max())


def write_wav(path, signal):
    """Writes a mono signal, or a pair of channels, with 16 bits a sample."""
    channels = np.atleast_2d(signal)
    with wave.open(str(path), "wb") as file:
        file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(channels.T * 32767).astype("<i2").tobytes())


def write_mp3(path, signal, kilobits):
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        write_wav(source.name, signal)
        subprocess.run(["lame", "--quiet", "--resample", str(RATE / 1000), "-b", str(kilobits),
                        source.name, path], check=True)
