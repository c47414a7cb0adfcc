#pragma once

#include "stage/Clip.h"

namespace brix {

class Canvas;
class ViewManager;

struct ScrollStyle {
    Qt::Orientation direction = Qt::Vertical;
    /// How the content springs back from beyond an end.
    Ease springEase = Ease::BounceOut;
    double springSeconds = 0.3;
};

/// A window on content that is dragged along one axis, or moved by the wheel. The content's origin is
/// the window's top left corner. The owner says when a drag begins and ends.
class ScrollList final : public Clip {
    Q_OBJECT

public:
    ScrollList(Clip& parent, const ViewManager& view, const QRectF& window, const ScrollStyle& style = {});

    Clip& content() const { return m_content; }
    /// How long the content is along the axis. One that fits the window does not scroll.
    void setLength(double length);

    /// Makes the content a column of `count` rows. `build` adds one, about its origin, once it comes into
    /// the window.
    void setRows(int count, double pitch, std::function<Clip&(Clip& content, int row)> build);

    /// How much of the content lies before the window; it leaves its range during a drag.
    double offset() const;
    void setOffset(double offset);
    double maxOffset() const;
    Tween& slideTo(double offset, double seconds);

    /// The content follows the pointer until `endDrag`. Ignored while it is sliding.
    void beginDrag();
    void endDrag();

signals:
    /// The offset changed.
    void scrolled();

private:
    bool isVertical() const { return m_style.direction == Qt::Vertical; }
    double pointerAlongAxis() const;
    double windowLength() const;
    void buildRowsInSight();
    void followPointer();
    void followWheel(double notches);
    void drawThumb(QPainter& painter) const;

    const ViewManager& m_view;
    ScrollStyle m_style;
    Clip& m_content = add<Clip>("content");
    Canvas& m_thumb;
    double m_length = 0;
    std::function<Clip&(Clip&, int)> m_buildRow;
    double m_rowPitch = 0;
    int m_rowCount = 0;
    int m_rowsBuilt = 0;
    /// During a drag: the offset plus the pointer's place, both at the press.
    std::optional<double> m_grip;
};

} // namespace brix
