/*
 * Writes actions as text for the other player, reads such text back and judges whether an action
 * fits the table's present state. Parsing checks the form alone, so a parsed action still has to
 * pass `isPlayable` before it may touch the table.
 */
#include "play/match/PeerActions.h"

#include "catalog/ShopConfig.h"
#include "engine/sim/Const.h"

#include <QStringList>

namespace brix {
namespace {

/// Numbers come back from their text a rounding error away from their limit.
constexpr double slack = 1e-6;

double hardestImpulse()
{
    return Cue({.p = CueRow().topLevel()}).impulseAt(1);
}

} // namespace

QString toActionText(const SimAction& action)
{
    return QString::fromStdString(std::string(toWord(action.t)) + ';' + action.p1 + ';' + action.p2);
}

std::optional<SimAction> parseActionText(const QString& text)
{
    const QStringList fields = text.split(';');
    // Empty parameters still count as fields, so an action without numbers has three; a semicolon
    // inside a parameter would make four and be refused.
    const auto code = fields.size() == 3 ? actionCodeFromWord(fields[0].toStdString()) : std::nullopt;
    if (!code)
        return std::nullopt;
    return SimAction{*code, fields[1].toStdString(), fields[2].toStdString()};
}

bool isPlayable(const SimAction& action, const ISimulator& table)
{
    using enum SimAction::Code;
    const SimState& state = table.state();
    const std::optional<Vec2> numbers = action.numbers();
    switch (action.t) {
    case CrossPos: return numbers.has_value();
    case CuePos: return numbers && numbers->length() <= Const::rockerRadius + slack;
    case PlaceBall: return numbers && state.isWaitingPlace() && playingArea.contains(toPixels(*numbers));
    case Strike:
        // The second number is the impulse, bounded by the top cue at full power.
        return numbers && (state.isUpdateCrossHair() || state.isSettingPower()) && numbers->y >= 0 &&
               numbers->y <= hardestImpulse() + slack;
    case Adjust: return state.isTurnOver(); // Its texts are checked as they are applied.
    // A finished turn has to be settled by `Adjust` before it can pass.
    case Turning: return !state.isTurnOver();
    case PowerDown:
    case CancelPower: break;
    }
    return true;
}

} // namespace brix
