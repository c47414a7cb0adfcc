"""The sounds of the table, each modelled as bodies that ring when struck."""
import numpy as np

from dsp import band, burst, curve, mix, noise, room, struck, unit, wander

# A resin ball's own modes lie above hearing. Its click is the pulse of air from a contact of a
# fifth of a millisecond, coloured by the gap between the balls and the slate below them.
BALL_MODES = [(1480, 0.0035, 0.3), (2350, 0.0045, 0.7), (3050, 0.0055, 1.0), (3900, 0.0042, 0.9),
              (5200, 0.0030, 0.7), (7300, 0.0020, 0.6), (9800, 0.0012, 0.5)]
SLATE_MODES = [(210, 0.012, 1.0), (470, 0.009, 0.7), (820, 0.006, 0.5)]
SHAFT_MODES = [(185, 0.022, 0.25), (390, 0.016, 0.45), (720, 0.012, 0.8), (1130, 0.009, 1.0),
               (1650, 0.006, 0.9), (2480, 0.004, 0.8), (3500, 0.003, 0.5)]
RAIL_MODES = [(104, 0.028, 0.7), (163, 0.026, 1.0), (247, 0.019, 0.9), (371, 0.014, 0.8),
              (560, 0.010, 0.6), (890, 0.006, 0.4)]
POCKET_MODES = [(128, 0.034, 0.8), (219, 0.028, 1.0), (352, 0.022, 0.9), (590, 0.015, 0.7),
                (940, 0.010, 0.6), (1530, 0.006, 0.4)]


def knock(rng, modes, contact):
    """One blow on a body. No two land on quite the same spot."""
    return struck([(hertz * rng.uniform(0.95, 1.05), decay, gain * rng.uniform(0.8, 1.2))
                   for hertz, decay, gain in modes], contact)


def click(rng, contact=0.0002):
    return mix((0, 1, knock(rng, BALL_MODES, contact)),
               (0.0003, 0.1, knock(rng, SLATE_MODES, 0.001)))


def thud(rng):
    cloth = unit(band(burst(rng, 0.008), 500, 2400))
    return mix((0, 1, knock(rng, RAIL_MODES, 0.0022)), (0, 0.14, cloth))


def roll(rng, levels):
    """The rumble of rolling balls under the envelope {time: level}."""
    seconds = max(levels)
    rumble = unit(band(noise(rng, seconds), 130, 520))
    return rumble * (1 + 0.3 * wander(rng, seconds, 30)) * curve(seconds, levels)


def close_up(blow):
    """A blow with its first spike rounded off, as by a near microphone, so that its body carries."""
    return np.tanh(2.2 * unit(blow))


def ball_hit(rng):
    return room(rng, close_up(click(rng, 0.00015)), 0.25, 0.2)


def cushion_hit(rng):
    return room(rng, thud(rng), 0.25, 0.12)


def cue_hit(rng):
    """The leather tip, the ash shaft behind it and a grain of chalk."""
    chalk = unit(band(burst(rng, 0.004), 2500, 8000))
    blow = mix((0, 1, knock(rng, SHAFT_MODES, 0.0006)), (0, 0.2, click(rng, 0.0004)), (0, 0.12, chalk))
    return room(rng, close_up(blow), 0.25, 0.17)


def pocket_hit(rng):
    """The ball meets the back of the pocket, rattles down and rolls up to those already there."""
    bounces = [(0, 0.9, 0.0008), (0.085, 1.0, 0.0016), (0.165, 0.55, 0.0007), (0.225, 0.38, 0.0007),
               (0.268, 0.25, 0.0008), (0.3, 0.15, 0.001)]
    layers = [(start, gain, knock(rng, POCKET_MODES, contact)) for start, gain, contact in bounces]
    layers += [(start, 0.2 * gain, click(rng, 0.0003)) for start, gain, _ in bounces]
    layers += [(0.2, 0.16, roll(rng, {0: 0, 0.1: 1, 0.36: 0.7, 0.45: 0})),
               (0.56, 0.3, click(rng, 0.0003)), (0.625, 0.11, click(rng, 0.00035))]
    return room(rng, mix(*layers), 0.3, 0.15)


def rack(rng):
    """Balls are herded into the triangle, pushed to the spot and pressed tight."""
    herded = np.sort(rng.beta(1.3, 2.2, 24)) * 0.55
    pressed = 0.72 + np.sort(rng.exponential(0.035, 9))
    layers = [(start, rng.uniform(0.2, 0.9), click(rng, rng.uniform(0.0002, 0.00036)))
              for start in [0, *herded, *pressed]]
    layers += [(0, 0.14, roll(rng, {0: 0, 0.1: 1, 0.6: 0.8, 0.76: 0})),
               (0.71, 0.5, knock(rng, SHAFT_MODES, 0.001))]
    return room(rng, mix(*layers), 0.3, 0.2)
