#pragma once

#include "engine/sim/Guide.h"
#include "ui/widget/Dialog.h"
#include "ui/widget/SlidingPanel.h"

namespace brix {

class BaseGame;
class Control;
class Icon;
class PopUpTblTheme;

/// The settings that matter during play.
class PopUpIGSetting final : public Dialog {
public:
    explicit PopUpIGSetting(Services& services);
};

/// The drawer at the left edge of a play session: the two paid guides, tables, cues and settings.
class PanelToolBox final : public SlidingPanel {
public:
    PanelToolBox(Services& services, BaseGame& game);

    /// Acts on a press; false when it was not for the toolbox, which then tucks itself in.
    bool testHit(QPointF stagePoint);
    void deleteMe() override;

private:
    Control& addTool(const QString& name, const Text& caption, Callback use);
    void addAid(const QString& name, const Text& caption, GuideType type);
    void useAid(GuideType type);
    void pickTable();
    void openSettings();
    void pull(bool out);

    /// It outlives the toolbox, but for the slide after `deleteMe`.
    BaseGame& m_game;
    Taps m_tools{services()};
    int m_toolCount = 0;
    Icon* m_arrow = nullptr;
    bool m_pulledOut = false;
    QPointer<PopUpIGSetting> m_setting;
    QPointer<PopUpTblTheme> m_tblSelector;
};

} // namespace brix
