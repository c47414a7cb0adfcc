#pragma once

#include "catalog/Progression.h"
#include "catalog/ShopConfig.h"
#include "platform/Callback.h"

#include <optional>

namespace brix {

struct Services;

enum class ShopItem { Aim, Unsnooker };

/// The game's one message dialog, and the questions that come before spending or leaving.
/// A purchase that the balance does not cover is refused, and calls nothing.
class PopUpConfirm final : public QObject {
public:
    /// In cash, for a pack of either aid.
    static constexpr int itemPrice = 40;

    explicit PopUpConfirm(Services& services);

    /// Cancel shows only when it has an action. A new message replaces the one that is open; either action
    /// runs once the dialog has gone.
    void alert(const Text& message, Callback onOk = {}, Callback onCancel = {});

    void confirmBuyItem(ShopItem item);
    void confirmBuyCue(int cueId, const QObject* context, const Callback& onBought);
    void confirmBuyTable(int themeId, TableFamily family, const QObject* context, const Callback& onBought);
    /// The caller has tested the balance. `onDismissed` runs after the celebration.
    void confirmUpgradeCue(int cueId, CueTrait trait, const QObject* context, const Callback& onDismissed);
    void confirmRemoveBuddy(const QString& playerId);
    void confirmQuitGame(const QObject* context, const Callback& onQuit);
    /// For a match with a stake.
    void confirmQuitGame2(const QObject* context, const Callback& onQuit);

private:
    class Box;
    struct Message {
        Text text;
        Callback onOk;
        Callback onCancel;
        bool spends = false;
    };

    void ask(const Text& question, Callback onOk);
    void askToSpend(const Text& question, Callback onOk);
    void offer(const Text& question, Currency currency, int price, const QString& saleId, Callback grant);
    void showWaiting();

    Services& m_services;
    QPointer<Box> m_box;
    /// It came while the dialog was closing.
    std::optional<Message> m_waiting;
};

} // namespace brix
