#pragma once

#include "engine/sim/SnookerLayout.h"
#include "platform/Text.h"

#include <optional>

namespace brix {

/// One level of the snooker course.
struct TrainingLevel {
    /// The task in one line.
    Text descShort;
    /// The opening message.
    Text descLong;
    /// The cue ball is in hand before the first shot.
    bool isAllowPlace = false;
    /// Seconds; 0 when no clock runs.
    int levelMaxTime = 0;
    /// The snooker rules and scoring apply.
    bool isRulesOn = false;
    /// None for free play, which uses the full frame.
    std::optional<SnookerLayout> layout;

    bool isTimerOn() const { return levelMaxTime > 0; }
};

/// The snooker course: free play and twelve missions.
namespace LocalLevelSettings {

inline constexpr int freePlay = 0;
/// The number of missions, and so the highest level.
inline constexpr int numberOfLevels = 12;

/// A blank level for a number outside the course.
const TrainingLevel& level(int number);

} // namespace LocalLevelSettings
} // namespace brix
