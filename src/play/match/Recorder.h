#pragma once

#include "play/match/MatchRecord.h"
#include "ui/Services.h"

namespace brix {

struct IMatchResult;

/// Writes down every action of an online match, and saves the record if the match ends by the rules.
class Recorder {
public:
    Recorder(Services& services, SimType game);

    void write(const SimAction& action, bool myTurn, BallColor ballOn);
    /// The match has ended by the rules. With `post` it is worth a place among the top matches.
    void setValid(bool post);
    void close(const IMatchResult& result);

private:
    double now() const;

    Services& m_services;
    MatchRecord m_record;
    bool m_valid = false;
    bool m_post = false;
};

} // namespace brix
