#pragma once

#include "platform/Random.h"

namespace brix::bench {

/// Any one of the list, which is not empty.
template <class List>
typename List::value_type pick(Random& random, const List& list)
{
    return list[random.below(static_cast<int>(list.size()))];
}

} // namespace brix::bench
