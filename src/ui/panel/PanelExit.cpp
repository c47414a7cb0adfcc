/*
 * Slides a round back button down from above the top edge; a tap runs the caller's callback.
 */
#include "ui/panel/PanelExit.h"

#include "art/Button.h"

namespace brix {

PanelExit::PanelExit(Services& services, Callback onTap)
    : SlidingPanel(services)
{
    setBox({0, 0, 76, 76});
    taps().on(add<RoundButton>("btnBack", glyph::left, 50).at(38, 38), std::move(onTap));
    slideIn({5, -box().height() * scale()}, {5, 5});
}

} // namespace brix
