#pragma once

#include "stage/Clip.h"

namespace brix {

/// A modal popup. While it is the topmost one, every press and release comes here and nowhere else.
class IPopup : public Clip {
public:
    explicit IPopup(Clip& parent)
        : Clip(parent)
    {}

    virtual void onMouseDown(const PointerEvent& event) = 0;
    virtual void onMouseUp(const PointerEvent& event) = 0;
};

} // namespace brix
