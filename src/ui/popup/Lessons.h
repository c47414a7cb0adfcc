#pragma once

#include "stage/Clip.h"

#include <span>

namespace brix {

/// One thing that a new player has to know, for the tutorial and the help page.
struct Lesson {
    /// A picture lies within this size about its holder's origin.
    static constexpr QSizeF pictureSize{520, 280};
    /// Of the words in a picture shown at its own size.
    static constexpr double captionSize = 24;

    Text title;
    Text words;
    /// Draws the picture with its words at `captionSize`, which a smaller picture makes larger.
    void (*addPicture)(Clip& holder, double captionSize);
};

/// Aiming, spin, striking, the ball in hand.
std::span<const Lesson> controlLessons();
/// What the first task asks for.
const Lesson& firstTaskLesson();

} // namespace brix
