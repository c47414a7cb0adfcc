#pragma once

#include "stage/Clip.h"

namespace brix {

class ViewManager;

/// The notice banner: it slides in at the top, stays three seconds and never takes a tap.
class PanelNotify final : public QObject {
public:
    explicit PanelNotify(ViewManager& view);

    /// Does nothing while a notice is showing.
    void show(const Text& title, const Text& message);

private:
    ViewManager& m_view;
    QPointer<Clip> m_banner;
};

} // namespace brix
