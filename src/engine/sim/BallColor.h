#pragma once

#include <optional>
#include <string_view>

namespace brix {

/// What a ball counts as for the rules, and so also what the ball on can be.
enum class BallColor {
    /// The cue ball.
    White,
    /// The snooker balls in the order of their values. Black is also the 8-ball.
    Red,
    Yellow,
    Green,
    Brown,
    Blue,
    Pink,
    Black,
    /// The two groups of 8-ball.
    Solid,
    Strip,
    /// In 9-ball every ball counts as its number.
    Ball1,
    Ball2,
    Ball3,
    Ball4,
    Ball5,
    Ball6,
    Ball7,
    Ball8,
    Ball9,
    /// Ball on only: an open table, or a colour of the player's choice after a red.
    Any,
    None,
};

/// The key of the 9-ball ball with this number, 1 to 9.
constexpr BallColor numberedColor(int number)
{
    return static_cast<BallColor>(static_cast<int>(BallColor::Ball1) + number - 1);
}

/// The number, 1 to 9, of a 9-ball key; 0 for any other.
constexpr int ballNumber(BallColor color)
{
    const bool numbered = color >= BallColor::Ball1 && color <= BallColor::Ball9;
    return numbered ? static_cast<int>(color) - static_cast<int>(BallColor::Ball1) + 1 : 0;
}

/// A snooker ball's points, red 1 to black 7; 0 for any other key.
constexpr int snookerValue(BallColor color)
{
    return color <= BallColor::Black ? static_cast<int>(color) : 0;
}

/// Whether `ball` answers to the ball on. "Any" is every ball but a red.
constexpr bool isBallOn(BallColor ball, BallColor on)
{
    return on == BallColor::Any ? ball != BallColor::Red : ball == on;
}

/// "white", "red", ... "solid", "strip", "1" to "9", "any", or "" for none.
std::string_view toWord(BallColor color);
std::optional<BallColor> ballColorFromWord(std::string_view word);

} // namespace brix
