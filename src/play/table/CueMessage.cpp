/*
 * Stacks toasts below the origin: show adds one, sets its fade and slides the whole stack to new
 * places. The child clips are the only list of messages, oldest first, and a toast leaves it when
 * its fade is over.
 */
#include "play/table/CueMessage.h"

#include "art/Label.h"
#include "art/Paint.h"

#include <algorithm>

namespace brix {
namespace {

constexpr double slideSeconds = 0.4;
constexpr double staySeconds = 4.5;
constexpr double fadeSeconds = 0.4;
constexpr double gap = 3;
constexpr TextStyle toastStyle{
    .size = 18, .color = rgb(0xffffff), .width = 500, .height = 400, .shadow = true};

class Toast final : public Picture {
public:
    Toast(Clip& parent, const QString& text)
        : Picture(parent, {})
        , m_label(add<Label>("text", text, toastStyle))
    {
        // The box is the label's plus a margin, so the label has to exist first.
        setBox(m_label.box().adjusted(-15, -5, 15, 5));
    }

    const QString& text() const { return m_label.text(); }

private:
    void draw(QPainter& painter) override
    {
        fillRounded(painter, box(), 5, rgb(0x000000, 0.4));
        strokeRounded(painter, box(), 5, palette::edge, 1);
    }

    Label& m_label;
};

} // namespace

CueMessage::CueMessage(Clip& parent)
    : Clip(parent)
{}

void CueMessage::show(const QString& text)
{
    Toast& toast = add<Toast>("toast", text);
    toast.setY(-toast.box().height() / 2);
    toast.tween(fadeSeconds).delay(staySeconds).opacity(0).then([&toast] { toast.remove(); });

    double top = 0;
    std::vector<Clip*> newestFirst = parts();
    std::ranges::reverse(newestFirst);
    // Each toast is placed by its middle: two of height 30 go to 15 and 48, the newer first.
    for (Clip* shown : newestFirst) {
        shown->tween(slideSeconds).y(top + shown->box().height() / 2);
        top += shown->box().height() + gap;
    }
}

QStringList CueMessage::texts() const
{
    QStringList texts;
    // The cast holds because show adds nothing but toasts here.
    for (const Clip* toast : parts())
        texts << static_cast<const Toast*>(toast)->text();
    return texts;
}

} // namespace brix
