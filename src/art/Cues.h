#pragma once

#include "stage/Picture.h"

namespace brix {

inline constexpr double cueArtLength = 440;
/// Across the butt, where a cue is thickest.
inline constexpr double cueArtWidth = 15;

/// With its tip at the origin and its butt along +x. An unknown id gives the default cue, 0.
void drawCue(QPainter& painter, int cueId);

/// A cue on show, about its origin with its tip to the left. It is stouter than on the table, so that
/// its inlays can be made out.
class CuePicture final : public Picture {
public:
    CuePicture(Clip& parent, int cueId, double length);

    int cueId() const { return m_cueId; }
    void setCue(int cueId);

private:
    int m_cueId = 0;
};

} // namespace brix
