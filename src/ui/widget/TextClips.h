#pragma once

#include "art/Label.h"

namespace brix {

struct SystemInfo;

/// Lettering that belongs to a picture. It follows the system's own language, where every other text
/// follows the player's first preferred one.
class TranText final : public Label {
public:
    TranText(Clip& parent, const SystemInfo& system, const Text& text, const TextStyle& style);
};

/// A text that is drawn anew only when it is set: a colour waits for the next text.
class BmpText final : public Label {
public:
    BmpText(Clip& parent, const TextStyle& style);

    void setText(const Text& text);
    void setTextColor(const QColor& color) { m_nextColor = color; }

private:
    QColor m_nextColor;
};

} // namespace brix
