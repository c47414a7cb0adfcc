#pragma once

#include "art/Label.h"

namespace brix {

/// A well that fills from the left, about its origin.
class Bar final : public Picture {
public:
    Bar(Clip& parent, double width, double height = 18);

    /// From 0 to 1.
    double share() const { return m_share; }
    void setShare(double share);
    /// `value` out of `need`.
    void setProgress(double value, double need) { setShare(need > 0 ? value / need : 1); }
    /// The green of experience unless set.
    void setColors(const QColor& top, const QColor& bottom);

private:
    void draw(QPainter& painter) override;

    double m_share = 0;
    QColor m_top = rgb(0xbbffbb);
    QColor m_bottom = rgb(0x00ff00);
};

/// A level as a row of lit and unlit cells, about its origin: a cue's power or aim.
class Pips final : public Picture {
public:
    Pips(Clip& parent, const QColor& color, int level = 0, int cells = 10);

    int level() const { return m_level; }
    void setLevel(int level);

private:
    void draw(QPainter& painter) override;

    QColor m_color;
    int m_level;
    int m_cells;
};

/// A small count on the corner of a control; without a text, a dot that says there is news.
class Badge final : public Picture {
public:
    explicit Badge(Clip& parent, const QColor& color = palette::brass);

    const QString& text() const { return m_label.text(); }
    void setText(const Text& text);

private:
    void draw(QPainter& painter) override;

    QColor m_color;
    Label& m_label;
};

/// A brass arc that turns for as long as it is shown.
class Spinner final : public Picture {
public:
    explicit Spinner(Clip& parent, double diameter = 56);

private:
    void draw(QPainter& painter) override;
};

} // namespace brix
