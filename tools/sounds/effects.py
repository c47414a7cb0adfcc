"""Every effect of the game, by the name of its file."""
from functools import partial
from typing import Callable, NamedTuple, Optional

import crowd
import table
from dsp import band, curve, mix, noise, room, smooth, struck, swept
from score import Instrument, jingle

# A thin brass disc: its modes come in close pairs, which makes it shimmer.
COIN_MODES = [(2790, 0.07, 0.6), (2812, 0.06, 0.5), (4830, 0.05, 0.7), (6420, 0.055, 1.0),
              (6465, 0.045, 0.7), (10900, 0.025, 0.5)]
WOOD_MODES = [(640, 0.012, 1.0), (1490, 0.007, 0.6), (2650, 0.004, 0.35), (4300, 0.002, 0.2)]
ESCAPEMENT_MODES = [(930, 0.016, 0.8), (1870, 0.012, 1.0), (3150, 0.007, 0.7), (5400, 0.004, 0.5)]
BELL_MODES = [(1047, 0.2, 1.0), (1051, 0.17, 0.5), (2620, 0.12, 0.7), (4660, 0.07, 0.45),
              (7010, 0.04, 0.25)]


def tuned(modes, ratio):
    """The modes of a body of the same make but another size."""
    return [(hertz * ratio, decay, gain) for hertz, decay, gain in modes]


def button(rng):
    """A soft wooden key going down and coming back."""
    return room(rng, mix((0, 1, struck(WOOD_MODES, 0.0004)),
                         (0.04, 0.25, struck(tuned(WOOD_MODES, 1.35), 0.0004))), 0.15, 0.1)


def clink(rng, size):
    return table.knock(rng, tuned(COIN_MODES, size), 0.00008)


def coins_paid(rng):
    """A few coins slide off a stack."""
    return room(rng, mix(*[(0.055 * n + rng.uniform(0, 0.02), 0.85 ** n, clink(rng, 1.1 - 0.05 * n))
                           for n in range(5)]))


def coins_received(rng):
    """A handful pours into a wooden tray, and the last one dances to rest."""
    layers = [(0, 0.6, struck(tuned(WOOD_MODES, 0.5), 0.0006)), (0, 1, clink(rng, 0.8))]
    layers += [(rng.uniform(0.03, 0.42), rng.uniform(0.3, 0.8), clink(rng, rng.uniform(0.7, 1.1)))
               for _ in range(13)]
    last = struck(tuned(COIN_MODES, 0.9), 0.00008)
    layers += [(0.85 - 0.36 * 0.75 ** n, 0.5 * 0.8 ** n, last) for n in range(10)]
    return room(rng, mix(*layers))


def clock(rng):
    """A tick and a tock. The clip fills one second, so that repeating it keeps time."""
    def beat(size):
        escapement = struck(tuned(ESCAPEMENT_MODES, size), 0.0002)
        return mix((0, 1, escapement), (0.018, 0.35, escapement))
    return room(rng, mix((0, 1, beat(1)), (0.5, 0.85, beat(0.78))))


def alarm(rng):
    """The clapper of a kitchen timer shakes its bell."""
    strokes = [(0.047 * n, rng.uniform(0.7, 1), struck(tuned(BELL_MODES, size), 0.00015))
               for n, size in enumerate([1, 1.26] * 5)]
    return room(rng, mix(*strokes))


def whoosh(rng, centres, levels):
    seconds = max(levels)
    air = swept(band(noise(rng, seconds), 200, 5000), centres, 2.2)
    return air * smooth(curve(seconds, levels), 0.06)


def swoosh(rng):
    return whoosh(rng, {0: 500, 0.12: 2100, 0.34: 700}, {0: 0.05, 0.11: 1, 0.2: 0.4, 0.34: 0})


def banner(rng):
    """A rush of air, then a landing that bounces as the banner does."""
    landing = jingle((Instrument.MARIMBA, 100, "C4+G4+C5:.11 G5:.06 C6:.1"), ring=0.25)
    rush = whoosh(rng, {0: 600, 0.16: 3200}, {0: 0.1, 0.1: 1, 0.2: 0})
    return mix((0, 0.6, rush), (0.11, 1, landing))


def flourish(*lines, **options):
    """The maker of a jingle, in which nothing is left to chance."""
    return lambda rng: jingle(*lines, **options)


def combo(run, transpose):
    """A run with a note for each pot in a row; a longer streak also starts higher."""
    *lead, top = "C5 E5 G5 C6 E6".split()[:run]
    text = " ".join(f"{name}:.07" for name in lead) + f" {top}:.25"
    return flourish((Instrument.MARIMBA, 100, text), (Instrument.CELESTA, 60 + 6 * run, text),
                    ring=0.3, transpose=transpose)


class Effect(NamedTuple):
    make: Callable
    loudness: float = -18  # LUFS at the loudest moment
    period: Optional[float] = None  # The exact length of a clip that is played back to back.


EFFECTS = {
    "ballHit": Effect(table.ball_hit),
    "cueHit": Effect(table.cue_hit),
    "cushionHit": Effect(table.cushion_hit, -26),
    "pocketHit": Effect(table.pocket_hit, -20),
    "rack": Effect(table.rack, -20),

    "aploud1": Effect(partial(crowd.applause, people=14, seconds=2.2, cheers=0)),
    "aploud2": Effect(partial(crowd.applause, people=40, seconds=2.6, cheers=0)),
    "aploud3": Effect(partial(crowd.applause, people=26, seconds=2.4, cheers=4)),
    "aploud4": Effect(partial(crowd.applause, people=55, seconds=2.9, cheers=12)),
    "sign1": Effect(partial(crowd.sigh, vowels={0: "ah", 0.4: "aw", 1: "aw"},
                            melody={0: 1.35, 0.2: 1.45, 1: 0.85}, seconds=1.3), -20),
    "sign2": Effect(partial(crowd.sigh, vowels={0: "oh", 0.6: "oh", 1: "oo"},
                            melody={0: 1.5, 0.4: 1.1, 1: 0.8}, seconds=1.1), -20),
    "sign3": Effect(partial(crowd.sigh, vowels={0: "oo", 0.35: "oo", 0.55: "aw", 1: "uh"},
                            melody={0: 1.1, 0.35: 1.7, 0.6: 1.2, 1: 0.8}, seconds=1.5), -20),

    "button": Effect(button, -28),
    "swoosh": Effect(swoosh, -24),
    "tweeneff": Effect(banner, -20),
    "coin": Effect(coins_paid, -20),
    "coinDrop": Effect(coins_received),
    # The names cross: "timeup" ticks while time runs out, and "countdown" rings when it has.
    "timeup": Effect(clock, -24, period=1),
    "countdown": Effect(alarm),

    "alert": Effect(flourish((Instrument.ELECTRIC_PIANO, 112, "Eb4+A4:.17 C4+F#4:.4"),
                             (Instrument.MARIMBA, 90, "A3:.17 F#3:.4"), ring=0.25)),
    "turnring": Effect(flourish((Instrument.VIBRAPHONE, 95, "G5:.13 C6:.45"),
                                (Instrument.GLOCKENSPIEL, 45, "G5:.13 C6:.45")), -20),
    "searching": Effect(flourish((Instrument.MARIMBA, 80, "C5:.3 G4:.3 D5:.3 G4:.3 "
                                                          "E5:.3 G4:.3 D5:.3 A4:.3"),
                                 (Instrument.PIZZICATO, 60, "C3:.6 r:.6 G2:.6")), -24, period=2.4),
    "matchfound": Effect(flourish((Instrument.VIBRAPHONE, 100, "G4:.09 C5:.09 D5:.09 E5+G5:.55"),
                                  (Instrument.BRASS, 70, "r:.27 C4+G4+E5:.35"),
                                  (Instrument.UPRIGHT_BASS, 100, "r:.27 C2:.5"))),
    "tooleffect": Effect(flourish(
        (Instrument.HARP, 90, "C5:.04 D5:.04 E5:.04 G5:.04 A5:.04 C6:.04 D6:.04 E6:.3"),
        (Instrument.CELESTA, 80, "r:.2 G6:.08 E6:.08 A6:.08 C7:.25")), -20),
    "multiplier": Effect(flourish(
        (Instrument.GLOCKENSPIEL, 80, "G5:.05 A5:.05 D6:.05 G6:.25"),
        (Instrument.PIZZICATO, 100, "G3:.1 D4:.1 G4:.2"), ring=0.3)),
    "score2x": Effect(combo(2, 0)),
    "score3x": Effect(combo(3, 2)),
    "score4x": Effect(combo(4, 4)),
    "score5x": Effect(combo(5, 7)),
    "levelup": Effect(flourish(
        (Instrument.HARP, 95, "C4:.06 E4:.06 G4:.06 C5:.06 D4:.06 F#4:.06 A4:.06 D5:.06 G5:.7"),
        (Instrument.BRASS, 80, "E4+G4:.24 F#4+A4:.24 G3+G4+B4+D5:.65"),
        (Instrument.GLOCKENSPIEL, 75, "r:.48 G5:.09 B5:.09 D6:.09 G6:.45"), ring=0.5), -17),
    "win": Effect(flourish(
        (Instrument.BRASS, 92, "E4+G4:.14 E4+A4:.14 G4+C5:.28 F4+A4+D5:.28 F4+B4+D5:.14 "
                               "G4+C5+E5:.8"),
        (Instrument.PIANO, 85, "C3+G3:.56 F3+C4:.28 G3+D4:.14 C3+G3+E4+A4:.9"),
        (Instrument.UPRIGHT_BASS, 105, "C2:.56 F2:.28 G2:.14 C2:.9"),
        (Instrument.GLOCKENSPIEL, 70, "r:.98 C6:.08 E6:.08 G6:.08 C7:.5"), ring=0.5), -17),
}
