#pragma once

#include "stage/Picture.h"

namespace brix {

/// A well about its origin that fills from the left, from green to red.
class PowerBar final : public Picture {
public:
    /// `full` is the size of the filling at full power.
    PowerBar(Clip& parent, QSizeF full);

    double fraction() const { return m_fraction; }
    void setFraction(double fraction);

private:
    void draw(QPainter& painter) override;

    QRectF m_full;
    double m_fraction = 0;
};

} // namespace brix
