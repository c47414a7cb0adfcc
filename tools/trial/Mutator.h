#pragma once

#include "platform/Json.h"
#include "platform/Random.h"

namespace brix::bench {

/// Damages honest inputs a little, so that they get past the first check and test the later ones.
class Mutator {
public:
    explicit Mutator(Random& random)
        : m_random(random)
    {}

    std::string bytes(std::string honest);
    /// Some values, at any depth, go missing or become odd ones.
    Json json(Json honest);
    /// JSON text is mostly damaged in its values, anything else in its bytes.
    std::string text(const std::string& honest);
    /// Likewise for CBOR.
    std::string cbor(const std::string& honest);

private:
    void damage(Json& value);

    Random& m_random;
};

} // namespace brix::bench
