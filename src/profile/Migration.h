#pragma once

#include "platform/Json.h"

namespace brix {

/// A full version-2 record made from a version-1 one, of the snooker game or of the pool game. An empty
/// record gives a new player's. `deviceId` serves where the old record names no device.
Json migrate(Json old, const QString& deviceId);

} // namespace brix
