/*
 * Declares the leaderboard dialog, whose tabs, list and own row are refilled by select from the
 * answer that adopt stored.
 */
#pragma once

#include "ui/frame/Loading.h"
#include "ui/widget/Dialog.h"

#include <array>

namespace brix {

class ScrollList;
class Tab;

/// The four leaderboards, with the player's own row beneath them.
class PopUpBoard final : public Dialog {
public:
    explicit PopUpBoard(Services& services);

private:
    void onOpened() override;
    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void adopt(const QByteArray& answer);
    void select(std::size_t board);

    std::array<Tab*, 4> m_tabs{};
    ScrollList& m_list;
    // Members are initialised in the order declared here, so this row is added after the list and
    // before the note.
    Clip& m_myRank = add<Clip>("myrank").at(0, 248);
    Label& m_note;
    BusyIndicator m_loading{services()};
};

} // namespace brix
