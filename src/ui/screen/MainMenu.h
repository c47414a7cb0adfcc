#pragma once

#include "engine/sim/SimType.h"
#include "platform/Json.h"
#include "ui/frame/ViewState.h"

#include <array>

namespace brix {

class MenuTab;
class ScrollList;
class SlidingPanel;
struct RecordSlot;
struct Room;

/// The hub of the game: a tab for each game with its training and rooms, and one for the player's replays.
class MainMenu final : public ViewState {
public:
    explicit MainMenu(Services& services);

    void deleteMe() override;

private:
    void onMouseDown(const PointerEvent& event) override;
    void onMouseUp(const PointerEvent& event) override;

    void onArrived();
    bool panelsCoverContent() const;
    void showPanels(bool shown);
    void onTab(int tab);
    void openTab();
    void closeContent(Callback then = {});
    void closeByPlayer();
    Tween& unfold(bool open, double seconds);

    void addGameEntries(SimType game);
    void addRecordEntries();
    void addRecord(int index, const RecordSlot& slot, const Json& record);
    void enter(SimType game, const Room& room);
    void leaveThroughEntry();

    Clip& m_logo;
    Clip& m_tabBar = add<Clip>("m");
    std::array<MenuTab*, 4> m_tabs{};
    Clip& m_content = add<Clip>("c");
    ScrollList& m_entries;
    Clip& m_corners = add<Clip>({});
    /// Apart from the screen's own, since they answer only while the tab bar rests.
    Taps m_entryTaps{services()};
    /// 0 closed, 1 open.
    double m_unfolded = 0;
    /// The bottom bar, the currencies, the player.
    std::array<QPointer<SlidingPanel>, 3> m_panels;
};

} // namespace brix
