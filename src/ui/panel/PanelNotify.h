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
    /// Until `owner` goes, notices come down into `lane` (in stage coordinates), as narrow as it is, rather
    /// than at the middle of the top edge: for a screen whose top holds what must stay in sight.
    void keepToLane(const QObject& owner, const QRectF& lane);

private:
    ViewManager& m_view;
    QPointer<Clip> m_banner;
    QPointer<const QObject> m_laneOwner;
    QRectF m_lane;
};

} // namespace brix
