#pragma once

#include "platform/Text.h"

#include <QObject>

namespace brix {

/// Announces changes of the local player's record, each after it is made. Listeners read what they show
/// from `GlobalDatas` or `ArchManager`.
class DataEventManager final : public QObject {
    Q_OBJECT

signals:
    void coinChanged();
    void cashChanged();
    void aimChanged();
    void unsnookerChanged();
    /// Another cue is in use, or one is newly owned.
    void cueChanged();
    /// A table theme is newly owned.
    void tableChanged();
    void changedToVip();
    void supermeChanged();
    /// A stage was reached or a reward claimed.
    void achievementChanged();
    /// A gift joined the queue.
    void bonusChanged();
    /// The player chose a new picture. Emitted by whoever changed it.
    void iconChanged();

    // What the player should hear and see.

    /// Coins or cash are being spent.
    void moneyPaid();
    void moneyReceived();
    void notice(const brix::Text& title, const brix::Text& message);
};

} // namespace brix
