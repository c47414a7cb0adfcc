#pragma once

#include <algorithm>

namespace brix {

/// One attempt at a snooker training level.
struct SnookerTrainingStats {
    int level = 0;
    /// Fouls count against it. Kept, like the best break, only on levels with rules.
    int score = 0;
    int highestBreak = 0;
    bool levelCompleted = false;
    /// The last task was passed.
    bool gameWon = false;
    /// Whole seconds.
    int frameTime = 0;
    /// Balls potted without a foul.
    int numberOfPots = 0;

    void addPots(int pots) { numberOfPots += pots; }
    void addScore(int points) { score += points; }
    void updateBestBreak(int points) { highestBreak = std::max(highestBreak, points); }
};

} // namespace brix
