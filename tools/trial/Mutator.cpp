/*
 * Makes damaged variants of honest data, either in the raw bytes or in the parsed values. text and
 * cbor mostly take the second way, so that the result still parses and the damage gets past the
 * parser.
 */
#include "Mutator.h"

#include "Pick.h"

namespace brix::bench {

std::string Mutator::bytes(std::string honest)
{
    static const std::vector<std::string> tokens = {
        "nan", "1e999", "-", "99999999999", ";", "../", "%", "'", "\"", "[", "\xff\xff\xff\xff", {'\0'}};
    for (int changes = 1 + m_random.below(3); changes > 0; --changes) {
        // May equal the size, which std::string accepts as a position: replace and insert then
        // append, and an empty input works too.
        const std::size_t at = m_random.below(static_cast<int>(honest.size()) + 1);
        switch (m_random.below(5)) {
        case 0: honest.replace(at, 1, 1, static_cast<char>(m_random.below(256))); break;
        case 1: honest.replace(at, 1, 1, static_cast<char>('0' + m_random.below(10))); break;
        case 2: honest.erase(at, m_random.below(40)); break;
        case 3: honest.insert(at, honest.substr(at, m_random.below(40))); break;
        default: honest.insert(at, pick(m_random, tokens));
        }
    }
    return honest;
}

Json Mutator::json(Json honest)
{
    for (int changes = 1 + m_random.below(4); changes > 0; --changes)
        damage(honest);
    return honest;
}

std::string Mutator::text(const std::string& honest)
{
    const Json parsed = parseJson(QByteArray::fromStdString(honest));
    return parsed.is_structured() && m_random.below(4) > 0 ? json(parsed).dump() : bytes(honest);
}

std::string Mutator::cbor(const std::string& honest)
{
    if (m_random.below(4) == 0)
        return bytes(honest);
    return toCbor(json(parseCbor(QByteArray::fromStdString(honest)))).toStdString();
}

// Walks down one random path and changes one spot. {"id": [7]} usually leads through the list to
// 7, which is replaced, but on the way each container may be replaced whole or lose the chosen
// member. Empty containers are replaced, so below() gets at least 1.
void Mutator::damage(Json& value)
{
    static const Json oddValues = Json::parse(
        R"([null, true, 0, -1, 7, 2147483647, -2147483648, 9007199254740993, 1e300, -1e300, 0.5,
            "", "0", "-1", "nan", "../../x", "<b>%1", [], [null], [-5, 99999], {}, {"id": []}])");
    if (!value.is_structured() || value.empty() || m_random.below(30) == 0) {
        value = m_random.below(40) == 0 ? Json(std::string(5000, 'W')) : pick(m_random, oddValues);
        return;
    }
    const auto member = std::next(value.begin(), m_random.below(static_cast<int>(value.size())));
    if (m_random.below(10) == 0)
        value.erase(member);
    else
        damage(*member);
}

} // namespace brix::bench
