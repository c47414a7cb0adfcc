#pragma once

#include "ui/widget/TablePicture.h"

namespace brix {

/// The table that is played on, at full size.
class TableSkin final : public Clip {
public:
    TableSkin(Clip& parent, SimType type);

    void setTheme(int themeId);
    /// The gems and lamps on the rails of the richer themes flash.
    void celebrate();

private:
    SimType m_type;
    TablePicture& m_picture;
    Clip& m_flashes = add<Clip>("flashes");
};

} // namespace brix
