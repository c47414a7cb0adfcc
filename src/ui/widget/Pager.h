#pragma once

#include "art/Button.h"
#include "ui/widget/Taps.h"

namespace brix {

struct PagerStyle {
    /// Where the two arrows and the "2 / 6" stand, in the parent's units.
    QPointF previousAt;
    QPointF nextAt;
    QPointF counterAt;
    /// A release farther than this to the side of its press turns the page.
    double swipeDistance = 50;
    QString previousName = "btnPrev";
    QString nextName = "btnNext";
    TapSound arrowSound = TapSound::Button;
};

/// Turns the pages of a list, counted from 0, by two arrows and by swipes. An arrow with nowhere to go is
/// hidden.
class Pager final : public Clip {
    Q_OBJECT

public:
    Pager(Clip& parent, Taps& taps, const PagerStyle& style);

    int page() const { return m_page; }
    int pageCount() const { return m_pageCount; }
    /// Starts over with another list, without `turned`.
    void setItems(int count, int perPage, int page = 0);
    /// For an owner that marks the page in a way of its own.
    void hideCounter() { m_counter.setVisible(false); }

    /// True when the release ends a swipe, whether or not there was a page to turn to.
    bool swipe(const PointerEvent& release);

signals:
    /// `step` is -1 or 1.
    void turned(int page, int step);

private:
    void turn(int step);
    void showPage();

    double m_swipeDistance;
    int m_page = 0;
    int m_pageCount = 1;
    RoundButton& m_previous;
    RoundButton& m_next;
    Label& m_counter = add<Label>("page", Text(), TextStyle{.size = 15, .color = palette::quiet});
};

} // namespace brix
