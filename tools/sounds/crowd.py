"""The audience: applause and sighs, made one person at a time."""
from dsp import burst, fade_out, filtered, mix, resonance, room, unit
from voice import MAN, WOMAN, sing


def clap(rng, cavity):
    """Air bursting from between two palms, which resonate at `cavity` hertz."""
    centre = cavity * rng.uniform(0.92, 1.08)
    return unit(filtered(burst(rng, 0.0045), lambda hertz: resonance(hertz, centre, centre / 3)
                         + 0.25 * resonance(hertz, 2.4 * centre, 2 * centre)))


def person(rng):
    """The pitch and the size of voice of someone in the audience."""
    hertz, size = ((120, MAN), (215, WOMAN))[rng.integers(2)]
    return hertz * rng.uniform(0.82, 1.25), size * rng.uniform(0.94, 1.06)


def cheer(rng):
    hertz, size = person(rng)
    end = rng.uniform(0.7, 1.3)
    vowels = ({0: "oo", 0.25: "oo", end: "oh"}, {0: "ee", 0.15: "eh", end: "ih"})[rng.integers(2)]
    return sing(rng, vowels, {0: 0, 0.15: 1, 0.6 * end: 0.8, end: 0},
                {0: 1.5 * hertz, 0.25: 2.2 * hertz, 0.6 * end: 2.1 * hertz, end: 1.5 * hertz},
                size, breath=0.4)


def applause(rng, people, seconds, cheers):
    """Everyone joins in, keeps a pace of their own and tires in their own time."""
    layers = []
    for index in range(people):
        cavity, pace, nearness = rng.uniform(750, 2300), rng.uniform(0.19, 0.3), rng.uniform(0.3, 1)
        moment, stop = 0.4 * index / people, seconds * rng.uniform(0.55, 1)
        while moment < stop:
            vigour = min(1, 0.55 + 2 * moment, 0.25 + stop - moment) * rng.uniform(0.7, 1)
            layers.append((moment, nearness * vigour, clap(rng, cavity)))
            moment += pace * rng.uniform(0.9, 1.12)
    layers += [(rng.uniform(0.1, 0.8), 0.035, cheer(rng)) for _ in range(cheers)]
    return room(rng, mix(*layers), 0.8, 0.8)


def sigh(rng, vowels, melody, seconds):
    """A shared groan along `vowels` and `melody`, whose times are fractions of its length."""
    layers = []
    for _ in range(18):
        hertz, size = person(rng)
        end = seconds * rng.uniform(0.75, 1)
        groan = sing(rng, {at * end: vowel for at, vowel in vowels.items()},
                     {0: 0, 0.12 * end: 1, 0.45 * end: 0.8, end: 0},
                     {at * end: hertz * ratio for at, ratio in melody.items()}, size, breath=0.45)
        layers.append((rng.uniform(0, 0.14), rng.uniform(0.5, 1), groan))
    return fade_out(room(rng, mix(*layers), 0.7, 0.6), 0.4)
