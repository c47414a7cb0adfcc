#include "ui/frame/ViewManager.h"

#include "art/Palette.h"
#include "stage/Picture.h"
#include "ui/frame/IPopup.h"

#include <QPainterPath>

namespace brix {
namespace {

constexpr double fadeSeconds = 0.3;
/// A dimmer fades out from the frame after the one that closes its popup: that frame has the popup to take
/// away, and fading would repaint the whole window besides.
constexpr double fadeDelay = 1.0 / Clock::frameRate;
constexpr double maskSeconds = 0.5;

/// Hides all but a turning rectangle. Painting the bare stage around it costs far less than clipping
/// everything beneath to it.
class TransitionMask final : public Canvas {
public:
    TransitionMask(Clip& parent, QSizeF screen)
        : Canvas(parent, QRectF({}, screen), [this](QPainter& painter) { cover(painter); })
    {
        setZValue(1); // Above a notice too, whenever that comes.
    }

    /// 0 shows everything, 1 nothing.
    void setClosed(double share)
    {
        m_closed = share;
        // Shut, it hides everything: what is taken away and built behind it need not be painted.
        stage().flats().setShut(*this, share >= 1);
        redraw();
    }

private:
    void cover(QPainter& painter) const
    {
        QTransform turn = QTransform::fromTranslate(box().center().x(), box().center().y());
        turn.rotate(180 * m_closed).scale(1 - m_closed, 1 - m_closed);
        QPainterPath outside;
        outside.addRect(box());
        outside.addPolygon(turn.map(QPolygonF(centredBox(box().width(), box().height()))));
        painter.fillPath(outside, Stage::bareColor);
    }

    double m_closed = 0;
};

} // namespace

ViewManager::ViewManager(Stage& stage)
    : m_stage(stage)
{
    m_effLayer.setDeaf();
    connect(&m_uiLayer, &Clip::pressed, this,
            [this](PointerEvent& event) { deliver(event, &IPopup::onMouseDown); });
    connect(&m_uiLayer, &Clip::released, this,
            [this](PointerEvent& event) { deliver(event, &IPopup::onMouseUp); });
    connect(&stage, &Stage::pressCaptured, this,
            [this](PointerEvent& event) { capture(event, &IPopup::onMouseDown); });
    connect(&stage, &Stage::releaseCaptured, this,
            [this](PointerEvent& event) { capture(event, &IPopup::onMouseUp); });
}

double ViewManager::ui_scale() const
{
    return std::min(screen_width() / Stage::designSize.width(), screen_height() / Stage::designSize.height());
}

void ViewManager::addPopUp(IPopup& popup, bool dim)
{
    const QRectF screen({}, m_stage.size());
    // Seen by the pointer as the one that dims is, so that nothing beneath answers to it.
    Clip& dimmer = m_uiLayer.add<Clip>("dimmer");
    dimmer.setBox(screen);
    // A popup takes every press, so it has to stay in sight above a screen that opens later.
    dimmer.setZValue(1);
    popup.setZValue(1);
    popup.raise();
    m_popupList.push_back({&popup, &dimmer});
    // A popup that is simply removed must not leave its dimmer behind.
    connect(&popup, &QObject::destroyed, &dimmer, [this, &dimmer] {
        if (std::erase_if(m_popupList, [&](const OpenPopup& open) { return open.dimmer == &dimmer; }))
            dimmer.remove();
    });
    // One that does not dim shows nothing: fading in, it would repaint the whole window in every frame. The
    // shade of one that dims is added as it begins to fade, a frame or two later: added at once, it would
    // have the whole window repainted in the frame that builds the popup.
    if (!dim)
        return;
    m_stage.clock().after(1.5 * Clock::frameMs, &dimmer, [this, &dimmer, screen] {
        if (dimmer.isRemoved())
            return;
        Canvas& shade = dimmer.add<Canvas>("shade", screen, [screen](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(screen, rgb(0x000000, 0.4));
        });
        shade.setOpacity(0);
        shade.tween(fadeSeconds).opacity(1);
        m_stage.flats().addVeil(shade);
    });
}

void ViewManager::removePopUp(IPopup& popup)
{
    popup.remove();
    const auto open =
        std::ranges::find_if(m_popupList, [&](const OpenPopup& entry) { return entry.popup == &popup; });
    if (open == m_popupList.end())
        return;
    Clip* dimmer = open->dimmer;
    m_popupList.erase(open);
    const std::vector<Clip*> shade = dimmer->parts();
    if (shade.empty())
        return dimmer->remove();
    shade.front()->tween(fadeSeconds).delay(fadeDelay).opacity(0).then([dimmer] { dimmer->remove(); });
}

IPopup* ViewManager::topPopUp() const
{
    return m_popupList.empty() ? nullptr : m_popupList.back().popup.get();
}

void ViewManager::trans(Callback build, Callback onOpened)
{
    if (isSwitching())
        return;
    m_phase = Phase::Covering;
    TransitionMask& mask = mainLayer().add<TransitionMask>("mask", m_stage.size());

    const auto finish = [this, &mask, onOpened = std::move(onOpened)] {
        runIfSet(onOpened);
        mask.remove();
        m_phase = Phase::Idle;
        emit switchEnded();
    };
    const auto uncover = [this, &mask, finish, build = std::move(build)] {
        m_phase = Phase::Uncovering;
        build();
        // What the new screen shows is rasterised behind the closed mask, a little in each frame.
        const qint64 builtMs = m_stage.clock().runTime();
        m_stage.prepare({&m_bgLayer, &m_gameLayer, &m_effLayer, &m_uiLayer}, mask,
                        [this, &mask, finish, builtMs] {
                            const double preparedSeconds =
                                static_cast<double>(m_stage.clock().runTime() - builtMs) / 1000;
                            mask.tween(maskSeconds)
                                .delay(std::max(0.0, 0.1 - preparedSeconds))
                                .each([&mask](double share) { mask.setClosed(1 - share); })
                                .then(finish);
                        });
    };
    mask.tween(maskSeconds).each([&mask](double share) { mask.setClosed(share); }).then(uncover);
}

void ViewManager::clear()
{
    for (const Clip* layer : {&m_gameLayer, &m_effLayer, &m_uiLayer}) {
        while (!layer->childItems().isEmpty())
            delete layer->childItems().back();
    }
}

void ViewManager::capture(PointerEvent& event, Handler handler) const
{
    // The topmost popup's own parts, such as a player's picture, hear the event before the popup does.
    const IPopup* popup = topPopUp();
    if (isSwitching())
        event.stopped = true;
    else if (popup && !popup->isAncestorOf(&m_stage.clipAt(event.pos)))
        deliver(event, handler);
}

void ViewManager::deliver(PointerEvent& event, Handler handler) const
{
    if (IPopup* popup = topPopUp()) {
        event.stopped = true;
        (popup->*handler)(event);
    }
}

} // namespace brix
