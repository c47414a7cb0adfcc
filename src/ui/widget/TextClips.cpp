/*
 * Two labels that add one rule each: the choice of language when built, and a colour that is held
 * back until the next text.
 */
#include "ui/widget/TextClips.h"

#include "platform/SystemInfo.h"

namespace brix {

// "zh-CN" gets the Chinese text, a language without "zh" the English one.
TranText::TranText(Clip& parent, const SystemInfo& system, const Text& text, const TextStyle& style)
    : Label(parent, system.language.contains("zh") ? text.zh : text.en, style)
{}

BmpText::BmpText(Clip& parent, const TextStyle& style)
    : Label(parent, {}, style)
    , m_nextColor(style.color)
{}

void BmpText::setText(const Text& text)
{
    setColor(m_nextColor);
    Label::setText(text);
}

} // namespace brix
