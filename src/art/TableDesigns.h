#pragma once

#include <QPainter>

namespace brix {

/// Snooker has its own themes; the two pool games share theirs.
enum class ClothFamily { Snooker, Pool };

enum class RailFinish { Wood, Lacquer, Steel, Scales, Facets, Porcelain, Fur, Vine };
enum class Sight { Dot, Diamond, Stud, Gem, Lamp };
/// The line printed around the cloth.
enum class ClothBorder { None, Line, Ornate };

/// The colours that an emblem is printed in. They are opaque, so that its shapes may overlap.
struct Inks {
    QColor cloth;
    QColor faint;
    QColor main;
    QColor bright;
    QColor dark;
};

/// Prints on a playing area of 900 by 420 about the origin.
using ClothPrint = void (*)(QPainter&, const Inks&);

struct TableDesign {
    QColor cloth;
    QColor rail;
    RailFinish finish;
    /// The pocket plates and the inlay.
    QColor metal;
    Sight sight;
    /// Gems, lamps and the rail's pattern.
    QColor accent;
    ClothBorder border = ClothBorder::None;
    ClothPrint emblem = nullptr;
    /// The emblem's and the border's dye, which the cloth shows through.
    QColor dye{255, 255, 255};
};

/// The default cloth, 0, and the twelve that are sold.
inline constexpr int tableThemeCount = 13;

/// An unknown theme is the default cloth.
const TableDesign& tableDesign(ClothFamily family, int themeId);

} // namespace brix
