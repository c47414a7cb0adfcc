#pragma once

#include "catalog/ShopConfig.h"
#include "ui/frame/IPopup.h"
#include "ui/widget/Taps.h"

namespace brix {

/// Picks the table's theme during play. It stores nothing: its opener applies `selectedTable`.
class PopUpTblTheme final : public IPopup {
    Q_OBJECT

public:
    PopUpTblTheme(Services& services, SimType game);

    int selectedTable() const { return m_selected; }
    /// Slides away, and then emits `complete`. Only the first call counts.
    void deleteMe();

    void onMouseDown(const PointerEvent&) override {}
    void onMouseUp(const PointerEvent& event) override;

signals:
    void complete();

private:
    bool isOwned(int themeId) const;
    void refresh();
    void select(int themeId);
    void pick(int themeId);

    Services& m_services;
    Taps m_taps{m_services};
    TableFamily m_family;
    int m_selected = 0;
    bool m_closing = false;
    /// By theme id.
    std::vector<Clip*> m_pictures;
    Clip* m_inUseMark = nullptr;
};

} // namespace brix
