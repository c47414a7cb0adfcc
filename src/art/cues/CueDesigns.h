#pragma once

#include "art/Metal.h"
#include "art/cues/Inlays.h"

#include <optional>

namespace brix {

/// How much work went into a cue; each adds to the one before.
enum class Finish {
    Plain,
    /// Splices that run up the shaft, and dotted collars.
    Fine,
    /// An inlaid shaft, and jewels that glint.
    Grand,
};

/// The flag that is wrapped round a cue's grip.
struct CueFlag {
    /// '=' for stripes along the cue or '|' for stripes around it, then a letter for each stripe: the
    /// design's ground, ink or accent, or k for black.
    const char* stripes = "";
    /// SVG elements over the stripes, as in a stretched inlay.
    const char* field = "";
    Inlay charge{};
    unsigned chargeColor = 0xffffff;
    /// As a share of the flag's length.
    double chargeAt = 0.5;
};

/// From tip to butt a cue is a shaft, a forearm, a grip, and a sleeve that bears its crest.
struct CueDesign {
    int id;
    Finish finish;
    /// Colours, as 0xrrggbb.
    unsigned shaft;
    unsigned ground;
    unsigned ink;
    unsigned accent;
    Metal fittings;
    Inlay forearm;
    Inlay grip;
    Inlay crest;
    std::optional<CueFlag> flag{};
};

/// The default cue's for an unknown id.
CueDesign cueDesign(int cueId);

} // namespace brix
