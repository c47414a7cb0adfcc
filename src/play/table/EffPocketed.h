#pragma once

#include "stage/Picture.h"

namespace brix {

/// A ring of light and sparks about a pocket that has taken a ball. It removes itself.
class EffPocketed final : public Canvas {
public:
    explicit EffPocketed(Clip& parent);

private:
    void draw(QPainter& painter) const;

    double m_progress = 0;
};

} // namespace brix
