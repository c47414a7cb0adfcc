#include "ui/screen/TrainingEnd.h"

#include "art/Panel.h"
#include "profile/Profile.h"
#include "stage/Stage.h"
#include "ui/panel/PanelExit.h"

namespace brix {
namespace {

constexpr double figuresX = 150;
constexpr double figuresMiddle = 24;
constexpr double figurePitch = 48;

Clip& addCard(Clip& screen)
{
    Clip& card = screen.add<Clip>({}).at(Stage::designSize.width() / 2, Stage::designSize.height() / 2);
    card.add<Panel>({}, centredBox(820, 530), PanelLook::Framed, 24);
    return card;
}

} // namespace

TrainingEnd::TrainingEnd(Services& services, const Text& subtitle, int figureCount)
    : ViewState(services)
    , m_card(addCard(*this))
    , m_prize(m_card.add<Clip>({}).at(-232, 10))
    , m_nextFigureY(figuresMiddle - figurePitch * (figureCount - 1) / 2)
{
    m_card.add<Label>("task", subtitle, TextStyle{.color = palette::quiet, .width = 740}).at(0, -230);
}

Label& TrainingEnd::addFigure(const QString& name, const Text& caption, const Text& value)
{
    Clip& row = m_card.add<Clip>({}).at(figuresX, std::exchange(m_nextFigureY, m_nextFigureY + figurePitch));
    row.add<Panel>({}, centredBox(440, 43), PanelLook::Row, 12);
    row.add<Label>({}, caption, TextStyle{.size = 19, .color = palette::quiet, .align = Align::Left})
        .at(-200, 0);
    return row.add<Label>(name, value, TextStyle{.size = 24, .bold = true, .align = Align::Right}).at(200, 0);
}

void TrainingEnd::addReward(int coins)
{
    services().profile.datas.addCoin(coins);
    showReward(coins);
}

void TrainingEnd::showReward(int coins)
{
    Label& amount = addFigure("coin", {"Reward", "奖励"}, Text::number(coins));
    amount.setColor(palette::brass);
    amount.add<Icon>({}, Token::Coin, 28).at(-amount.textWidth() - 22, 0);
}

void TrainingEnd::addPrizeLine(const QString& name, const Text& caption, const Text& value)
{
    m_prize.add<Label>({}, caption, TextStyle{.size = 16, .color = palette::quiet}).at(0, 140);
    m_prize
        .add<Label>(name, value, TextStyle{.size = 36, .bold = true, .color = palette::brass, .width = 290})
        .at(0, 178);
}

Button& TrainingEnd::addContinueButton(const Text& caption, Glyph glyph)
{
    Button& button =
        m_card.add<Button>("continueButton", caption, ButtonStyle{.width = 260}).at(figuresX, 212);
    button.setGlyph(glyph);
    return button;
}

void TrainingEnd::offerWaysOn(Button& continueButton, Callback onContinue, Callback onBack)
{
    m_exit =
        &services().open<PanelExit>(whileAlive(this, [this, onBack = std::move(onBack)] { leave(onBack); }));
    taps().on(continueButton, [this, onContinue = std::move(onContinue)] { leave(onContinue); });
}

void TrainingEnd::leave(Callback next)
{
    if (std::exchange(deleted, true))
        return;
    m_exit->deleteMe();
    slideOutBelow(std::move(next));
}

} // namespace brix
