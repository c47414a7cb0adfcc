#pragma once

#include "engine/physics/Vec2.h"

#include <optional>
#include <string>
#include <string_view>

namespace brix {

/// One thing a player did at the table, as it travels to a peer, comes from a robot or lies in a replay.
struct SimAction {
    enum class Code {
        /// "cp": aim at the point (p1, p2), in table pixels.
        CrossPos,
        /// "pb": put the cue ball down at (p1, p2), in metres.
        PlaceBall,
        /// "sk": strike at rotation p1, in degrees, with impulse p2.
        Strike,
        /// "pd": start setting the power.
        PowerDown,
        /// "cw": cancel setting the power.
        CancelPower,
        /// "cs": set the spin to (p1, p2), in rocker units.
        CuePos,
        /// "aj": the shooter's `activeBallsDesc` and `pottedBallsDesc`.
        Adjust,
        /// "tr": the turn passes; p1 is "timeup" when the shot clock ran out.
        Turning,
    };

    Code t = Code::Turning;
    std::string p1;
    std::string p2;

    /// An action whose two parameters are numbers.
    static SimAction withNumbers(Code code, double first, double second);

    /// The parameters as (x, y); none unless both are finite numbers.
    std::optional<Vec2> numbers() const;
    /// "code:p1:p2".
    std::string toString() const;

    bool operator==(const SimAction&) const = default;
};

std::string_view toWord(SimAction::Code code);
std::optional<SimAction::Code> actionCodeFromWord(std::string_view word);

} // namespace brix
