#pragma once

#include "platform/Clock.h"
#include "platform/Json.h"

#include <QImage>

#include <deque>

namespace brix {

/// A back-end answer that is good for two hours.
struct FetchedAnswer {
    static constexpr qint64 freshMs = 7'200'000;

    /// Null until one has come.
    Json value;
    qint64 fetchedAt = 0;

    bool isFresh(const Clock& clock) const
    {
        return !value.is_null() && clock.deviceTime() - fetchedAt <= freshMs;
    }

    void keep(Json answer, const Clock& clock)
    {
        value = std::move(answer);
        fetchedAt = clock.deviceTime();
    }
};

/// What the screens remember from one visit to the next. None of it is saved.
struct RunMemory {
    /// The main menu's open tab, counted from 0.
    std::optional<int> menuTab;
    /// Where its entries had been scrolled to when one was chosen.
    std::optional<double> menuScroll;

    FetchedAnswer board;
    FetchedAnswer hallOfFame;
    FetchedAnswer topMatches;

    /// Other players' pictures by id, oldest first.
    std::deque<std::pair<QString, QImage>> avatars;
};

} // namespace brix
