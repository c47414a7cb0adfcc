#pragma once

#include "../Bench.h"

namespace brix::bench {

/// Honest players in matches on a real brix-server (10000) beside hostile clients of every kind (60). False
/// when an honest player lost anything, or the server did not stop cleanly.
bool runSiege(Amount players, Amount hostile);

} // namespace brix::bench
