#pragma once

#include <limits>

namespace brix::server {

/// Advances `last` to the next positive number that is not a key of `inUse`, starting over when it runs out.
int nextFreeId(int& last, const auto& inUse)
{
    do
        last = last == std::numeric_limits<int>::max() ? 1 : last + 1;
    while (inUse.contains(last));
    return last;
}

} // namespace brix::server
