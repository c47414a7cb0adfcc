#pragma once

#include "engine/sim/AjustPanel.h"
#include "stage/Clip.h"

#include <vector>

namespace brix {

class Control;
class Picture;

/// The fine-adjust panel: a button to either side of the aim, about the middle of the table.
class AdjustButtons final : public Clip {
public:
    AdjustButtons(Clip& parent, AjustPanel& panel);

    void mirror();

private:
    struct Shown {
        Control* button;
        Picture* arrow;
        double side;
    };

    void addButton(const QString& name, AdjustType type);

    AjustPanel& m_panel;
    std::vector<Shown> m_buttons;
};

} // namespace brix
