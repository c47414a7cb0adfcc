#pragma once

#include <QWidget>

namespace brix {

class Lifecycle;
class Stage;

/// Shows a stage as large as fits the window, at the display's own resolution, and feeds it the input.
class StageWindow final : public QWidget {
public:
    StageWindow(Stage& stage, Lifecycle& lifecycle);

    /// The widget that shows the stage and takes its pointer events, without the bars around it.
    QWidget& surface() const;
    /// The widget that takes the keys.
    QWidget& keyboardTarget() const;
    QPointF toSurface(QPointF stagePoint) const;

private:
    class View;

    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void fitStage();

    Stage& m_stage;
    View* m_view;
};

} // namespace brix
