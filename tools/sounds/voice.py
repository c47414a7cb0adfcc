"""A human voice: vocal folds and breath, shaped by the resonances of a moving mouth."""
import subprocess

import numpy as np

from dsp import RATE, band, curve, low_pass, morphed, noise, phase, smooth, unit, wander

# The first three formants of a man's mouth.
FORMANTS = {
    "ah": (750, 1180, 2550), "aw": (600, 900, 2500), "oh": (470, 830, 2450),
    "oo": (320, 760, 2300), "uh": (600, 1220, 2450), "eh": (560, 1780, 2500),
    "ih": (410, 1980, 2600), "ee": (290, 2250, 2950), "er": (460, 1300, 1700),
    "m": (240, 1000, 2200), "n": (250, 1500, 2550), "l": (340, 1150, 2850),
}
HIGH_FORMANTS = (3400, 4300, 5300)
BANDWIDTHS = (85, 105, 160, 240, 320, 450)

# How much higher than a man's the formants lie.
MAN, WOMAN, CHILD = 1.0, 1.16, 1.3


def mouth(source, vowels, size, damping):
    """A source heard through a mouth that moves along {time: vowel}."""
    tracks = np.array([FORMANTS[vowel] + HIGH_FORMANTS for vowel in vowels.values()]).T * size

    def response(moments, hertz):
        gains = 1
        for track, width in zip(tracks, BANDWIDTHS):
            gains = gains * low_pass(hertz, np.interp(moments, list(vowels), track), width * damping)
        # The treble lift stands in for the endless formants above the last one.
        return gains * (1 + (hertz / (1900 * size)) ** 2)
    return morphed(source, response)


def folds(rng, seconds, pitch, rough):
    """The buzz of the vocal folds along {time: hertz}; roughness makes their beat uneven."""
    hertz = smooth(curve(seconds, pitch), 0.05)
    hertz *= (1 + 0.012 * wander(rng, seconds, 9)
              + (0.006 + 0.12 * rough) * wander(rng, seconds, 110))
    angle = phase(hertz)
    buzz = sum(np.cos(n * angle) / n ** 1.15 for n in range(1, int(6000 / hertz.mean())))
    shimmer = 1 + (0.05 + 0.35 * rough) * wander(rng, seconds, 70) + 0.5 * rough * np.sin(angle / 2)
    return buzz * shimmer, angle


def shaped(signal, seconds, levels):
    """The signal with a power of one, under the envelope {time: level}."""
    return signal / signal.std() * smooth(curve(seconds, levels), 0.008)


def breathe(rng, vowels, levels, size=MAN):
    """Air alone through the mouth; it lasts until the last time in `levels`."""
    seconds = max(levels)
    air = mouth(band(noise(rng, seconds), 500, 6000), vowels, size, damping=2.4)
    return shaped(air, seconds, levels)


def sing(rng, vowels, levels, pitch, size=MAN, breath=0.12, rough=0.0):
    """A voiced sound; it lasts until the last time in `levels`."""
    seconds = max(levels)
    buzz, angle = folds(rng, seconds, pitch, rough)
    tone = shaped(mouth(buzz, vowels, size, damping=1.15), seconds, levels)
    # Air escapes in puffs as the folds open, which binds it to the tone.
    return tone + breath * breathe(rng, vowels, levels, size) * (1 + 0.6 * np.cos(angle))


def hiss(rng, low, high, levels):
    """Air forced through the teeth, lips or nose."""
    seconds = max(levels)
    return shaped(band(band(noise(rng, seconds), low, high), low, high), seconds, levels)


def say(text, voice, pitch, speed):
    """Words spoken by eSpeak NG, at the power of the other voices."""
    speech = subprocess.run(["espeak-ng", "--stdout", "-a", "60", "-v", voice, "-p", str(pitch),
                             "-s", str(speed), text], check=True, capture_output=True).stdout
    raw = subprocess.run(["sox", "-V1", "-t", "wav", "-", "-t", "f32", "-r", str(RATE), "-"],
                         input=speech, check=True, capture_output=True).stdout
    return 4 * unit(np.frombuffer(raw, "<f4").astype(float))
