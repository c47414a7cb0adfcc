#pragma once

namespace brix {

enum class Currency { Coin, Cash };

} // namespace brix
