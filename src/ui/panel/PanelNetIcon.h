#pragma once

#include "stage/Clip.h"

namespace brix {

class ViewManager;

/// The blinking sign, at the top of the screen, that the network is lost.
class PanelNetIcon final : public QObject {
public:
    explicit PanelNetIcon(ViewManager& view);

    void show(bool shown);

private:
    ViewManager& m_view;
    QPointer<Clip> m_indicator;
};

} // namespace brix
