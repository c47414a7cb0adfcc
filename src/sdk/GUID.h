#pragma once

#include <QString>

namespace brix {

class Clock;
class Random;

namespace SHA1 {

/// 40 lower-case hex digits. Each character counts as one byte, its low eight bits.
QString hex_sha1(const QString& text);

} // namespace SHA1

namespace GUID {

/// A new id of 8-4-4-4-12 upper-case hex digits.
QString create(const Clock& clock, Random& random, const QString& salt = {});
QString sha1ToGUID(const QString& digest);

} // namespace GUID
} // namespace brix
