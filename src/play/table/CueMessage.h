#pragma once

#include "stage/Clip.h"

namespace brix {

/// Short messages that hang below the origin, the newest on top, and fade after a few seconds.
class CueMessage final : public Clip {
public:
    explicit CueMessage(Clip& parent);

    void show(const QString& text);
    /// Oldest first.
    QStringList texts() const;
};

} // namespace brix
