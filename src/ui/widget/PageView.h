#pragma once

#include "stage/Clip.h"

namespace brix {

/// A window on one page of a list. Another page slides in from the side, pushing the old one out.
class PageView final : public Clip {
    Q_OBJECT

public:
    /// Fills an empty clip, whose origin is the middle of the window, with the page of that number.
    using Builder = std::function<void(Clip& page, int number)>;

    PageView(Clip& parent, const QRectF& window, Builder build, double slideDelay = 0);

    void showPage(int number);
    /// `step` is 1 for a page that comes from the right, -1 for one from the left.
    void slideTo(int number, int step);
    bool isSliding() const { return m_page && m_page->isTweening(); }

signals:
    void slid();

private:
    Clip& addPage(int number);

    Builder m_build;
    double m_slideDelay;
    Clip* m_page = nullptr;
};

} // namespace brix
