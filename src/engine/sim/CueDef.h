#pragma once

namespace brix {

/// A cue as the table sees it.
struct CueDef {
    /// Chooses the cue's picture.
    int id = 0;
    /// Aim level, 1 and up: lengthens the short guide.
    int a = 1;
    /// Power level, 1 and up: raises the hardest strike.
    int p = 1;

    bool operator==(const CueDef&) const = default;
};

} // namespace brix
