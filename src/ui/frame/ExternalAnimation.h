#pragma once

#include <QString>

namespace brix {

struct Services;

/// Plays an animation file that comes with the game once, on the effect layer, in place of any that is
/// playing. A file that cannot be read shows nothing.
///
/// The file is JSON: `{"frames": 90, "layers": [...]}`, laid out about the middle of a 1136 x 640 screen.
/// A layer is SVG elements within a radius, `"svg": "<circle .../>", "radius": 80`, or words,
/// `"en": "...", "zh": "..."`. Its `"keys"` are rows of frame, x, y, scale, rotation and opacity, between
/// which it is eased.
void playExternelAnimation(Services& services, const QString& path);

} // namespace brix
