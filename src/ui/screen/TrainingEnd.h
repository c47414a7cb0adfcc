#pragma once

#include "art/Button.h"
#include "ui/frame/ViewState.h"

namespace brix {

class PanelExit;

/// What the result screens of both kinds of training share: a card with a heading, a prize on the left,
/// rows of figures on the right, and the two ways on.
class TrainingEnd : public ViewState {
protected:
    /// `figureCount` rows are to follow, the reward included.
    TrainingEnd(Services& services, const Text& subtitle, int figureCount);

    Clip& card() const { return m_card; }
    Clip& prize() const { return m_prize; }
    Label& addFigure(const QString& name, const Text& caption, const Text& value);
    /// Shows the coins and pays them at once, so that closing the window cannot lose them.
    void addReward(int coins);
    /// Shows coins that are paid already.
    void showReward(int coins);
    /// A caption over a large brass value, beneath the prize.
    void addPrizeLine(const QString& name, const Text& caption, const Text& value);

    /// It answers only once it is given to `offerWaysOn`.
    Button& addContinueButton(const Text& caption, Glyph glyph);
    /// Either callback runs once the screen has slid away.
    void offerWaysOn(Button& continueButton, Callback onContinue, Callback onBack);

private:
    void leave(Callback next);

    Clip& m_card;
    Clip& m_prize;
    double m_nextFigureY;
    QPointer<PanelExit> m_exit;
};

} // namespace brix
