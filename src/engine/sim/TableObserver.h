#pragma once

#include "engine/physics/Vec2.h"

#include <string>

namespace brix {

/// The passing moments that a table's picture and sound need; all that lasts is read from the table.
/// An observer never changes the table. Volumes run from 0 to 1.
class TableObserver {
public:
    virtual ~TableObserver() = default;

    virtual void onCueHit(double /*volume*/) {}
    virtual void onBallHit(double /*volume*/) {}
    virtual void onCushionHit(double /*volume*/) {}
    /// A ball begins to drop. An animated skin reacts to object balls only.
    virtual void onPocketHit(bool /*objectBall*/) {}
    /// An object ball has vanished into the pocket whose centre this is, in table pixels.
    virtual void onPocketEffect(Vec2 /*pocket*/) {}
    /// Quick fire has refilled the rack.
    virtual void onRack() {}
    /// The play session has something to say, in UTF-8; the table has no words of its own.
    virtual void onCueMessage(const std::string& /*text*/) {}
};

} // namespace brix
