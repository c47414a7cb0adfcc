#pragma once

#include "engine/sim/BaseSimulator.h"

#include <QString>

// The border between a table and the other player.

namespace brix {

/// The parameter of a turn that passes because the shot clock ran out.
inline constexpr std::string_view timeUpWord = "timeup";

/// "code;p1;p2".
QString toActionText(const SimAction& action);
/// Nothing for any other text that travels the same way, such as "ready".
std::optional<SimAction> parseActionText(const QString& text);

/// Whether an honest player could have sent this action with the table as it stands.
bool isPlayable(const SimAction& action, const ISimulator& table);

} // namespace brix
