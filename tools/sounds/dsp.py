"""The building blocks of every sound. A signal is a mono numpy array at RATE.

Times are in seconds and frequencies in hertz throughout.
"""
import numpy as np

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def decibels(level):
    """The gain of a level in dB."""
    return 10 ** (level / 20)


def unit(signal):
    """The signal with a peak of one, so that layers can be balanced by plain gains."""
    return signal / np.abs(signal).max()


def curve(seconds, points):
    """A control signal through the points of {time: value}."""
    return np.interp(times(seconds), list(points), list(points.values()))


def smooth(control, seconds):
    """A control signal with its corners rounded."""
    window = np.hanning(samples(seconds) | 1)
    padded = np.pad(control, len(window) // 2, mode="edge")
    return convolve(padded, window / window.sum())[len(window) - 1:len(padded)]


def wander(rng, seconds, speed):
    """A random drift of about ±1 that takes a new course `speed` times a second."""
    knots = rng.standard_normal(int(seconds * speed) + 2)
    return np.interp(times(seconds) * speed, np.arange(len(knots)), knots)


def noise(rng, seconds):
    return rng.standard_normal(samples(seconds))


def burst(rng, decay):
    """Noise that dies away with the time constant `decay`."""
    return noise(rng, 8 * decay) * np.exp(-times(8 * decay) / decay)


def phase(frequency):
    """The running angle of an oscillator that follows a frequency curve."""
    return 2 * np.pi * np.cumsum(frequency) / RATE


def mix(*layers):
    """The sum of layers given as (start, gain, signal)."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, gain, signal in layers:
        total[samples(start):samples(start) + len(signal)] += gain * signal
    return total


def fit(signal, seconds):
    """The signal cut, or padded with silence, to an exact length."""
    return np.pad(signal, (0, samples(seconds)))[:samples(seconds)]


def fade_out(signal, seconds):
    left = np.minimum(np.arange(len(signal))[::-1] / samples(seconds), 1)
    return signal * np.sin(left * np.pi / 2) ** 2


def looped(signal, seconds):
    """One seamless turn of a loop: what rings past the end is heard under the start."""
    turn = samples(seconds)
    return np.pad(signal, (0, -len(signal) % turn)).reshape(-1, turn).sum(axis=0)


def fft_size(length):
    return 1 << length.bit_length()


def convolve(signal, kernel):
    length = len(signal) + len(kernel) - 1
    size = fft_size(length)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(kernel, size))[:length]


def low_pass(hertz, centre, width):
    """The response of two poles: flat below `centre`, with a resonance `width` wide."""
    return centre ** 2 / (centre ** 2 - hertz ** 2 + 1j * hertz * width)


def high_pass(hertz, centre, width):
    return low_pass(hertz, centre, width) * -(hertz / centre) ** 2


def resonance(hertz, centre, width):
    """The response of a band-pass filter with a gain of one at its centre."""
    return low_pass(hertz, centre, width) * 1j * hertz * width / centre ** 2


def filtered(signal, response):
    """The signal through a fixed filter, given as a function of frequency."""
    size = fft_size(len(signal) + samples(0.1))
    gains = response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(np.fft.rfft(signal, size) * gains)[:len(signal)]


def band(signal, low, high):
    return filtered(signal, lambda hertz: high_pass(hertz, low, 1.41 * low)
                    * low_pass(hertz, high, 1.41 * high))


def morphed(signal, response):
    """The signal through a moving filter, given as a function of time and frequency."""
    hop, size = 256, 2048
    padded = np.pad(signal, (hop, 2 * hop))
    frames = np.lib.stride_tricks.sliding_window_view(padded, 2 * hop)[::hop]
    moments = np.arange(len(frames))[:, None] * hop / RATE
    gains = response(moments, np.fft.rfftfreq(size, 1 / RATE))
    grains = np.fft.irfft(np.fft.rfft(frames * np.hanning(2 * hop + 1)[:-1], size) * gains)
    total = np.zeros(len(padded) + size)
    for index, grain in enumerate(grains):
        total[index * hop:index * hop + size] += grain
    return total[hop:hop + len(signal)]


def swept(signal, centres, sharpness):
    """The signal through a resonance that glides along {time: frequency}."""
    def response(moments, hertz):
        centre = np.interp(moments, list(centres), list(centres.values()))
        return resonance(hertz, centre, centre / sharpness)
    return unit(morphed(signal, response))


def struck(modes, contact):
    """A body ringing in its modes, each (frequency, decay, gain), after a blow.

    The blow is a half sine of force that lasts `contact`: the softer, the longer and duller.
    """
    t = times(7 * max(decay for _, decay, _ in modes))
    ringing = sum(gain * np.exp(-t / decay) * np.sin(2 * np.pi * hertz * t)
                  for hertz, decay, gain in modes)
    force = np.sin(np.linspace(0, np.pi, samples(contact) + 2)[1:-1])
    return unit(convolve(ringing, force))


def room(rng, signal, seconds=0.35, wet=0.15):
    """The signal in a room whose echo falls 60 dB in `seconds`, the treble twice as fast."""
    fall = decibels(-60 * times(seconds) / seconds)
    echo = (band(noise(rng, seconds), 120, 2200) * fall
            + 0.6 * band(noise(rng, seconds), 2200, 7000) * fall ** 2)
    echo /= np.sqrt(np.sum(echo ** 2))
    return mix((0, 1, signal), (0.009, wet, convolve(signal, echo)))
