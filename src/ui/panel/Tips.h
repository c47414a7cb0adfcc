#pragma once

#include "stage/Clip.h"

namespace brix {

class Label;
class Random;
class ViewManager;

/// The strip with one hint that is shown while the game gets ready.
class Tips final : public QObject {
public:
    Tips(ViewManager& view, Random& random);

    /// Does nothing while a strip is showing or still sliding out.
    void show();
    void hide();
    /// Replaces the hint by the plea to wait for Game Center.
    void verifyGC();

private:
    ViewManager& m_view;
    Random& m_random;
    QPointer<Clip> m_strip;
    QPointer<Label> m_hint;
};

} // namespace brix
