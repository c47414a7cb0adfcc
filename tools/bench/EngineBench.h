#pragma once

#include "Bench.h"

namespace brix::bench {

/// Speed and trueness of the table; `shots` random shots are checked for lost balls.
bool runEngine(Amount shots);

} // namespace brix::bench
