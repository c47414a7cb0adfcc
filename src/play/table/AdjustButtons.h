#pragma once

#include "engine/sim/AjustPanel.h"
#include "stage/Clip.h"

namespace brix {

/// The fine-adjust panel: a button to either side of the aim, about the middle of the table.
class AdjustButtons final : public Clip {
public:
    AdjustButtons(Clip& parent, AjustPanel& panel);

    void mirror();

private:
    void addButton(const QString& name, AdjustType type);

    AjustPanel& m_panel;
};

} // namespace brix
