#pragma once

#include "engine/sim/BallColor.h"
#include "engine/sim/SimAction.h"
#include "engine/sim/SimType.h"
#include "platform/Json.h"

#include <deque>

namespace brix {

/// A whole online match, action by action, as it is kept in a file and posted as a top match.
/// Times are the recording device's run time in milliseconds.
struct MatchRecord {
    struct Entry {
        double at = 0;
        bool myTurn = false;
        SimAction action;
        BallColor ballOn = BallColor::None;
    };

    SimType type = SimType::Snooker;
    QString matchAt;
    double startAt = 0;
    double endAt = 0;
    bool meBreak = false;
    bool meWin = false;
    /// The records of the recording player and of the opponent.
    Json pa;
    Json pb;
    std::deque<Entry> aclist;

    Json toJson() const;
    /// Nothing when it is malformed. Actions of an unknown kind are left out.
    static std::optional<MatchRecord> fromJson(const Json& json);
};

} // namespace brix
