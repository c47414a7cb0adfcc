/*
 * Makes ids by hashing the device time plus a random fraction, with the salt appended, and cutting
 * the hex digest into groups.
 */
#include "sdk/GUID.h"

#include "platform/Clock.h"
#include "platform/Random.h"

#include <QCryptographicHash>
#include <QLocale>

namespace brix {

QString SHA1::hex_sha1(const QString& text)
{
    // U+0141, for example, is reduced to the byte 0x41, the same as "A".
    QByteArray bytes;
    for (const QChar character : text)
        bytes += static_cast<char>(character.cell());
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QString GUID::create(const Clock& clock, Random& random, const QString& salt)
{
    const double seed = static_cast<double>(clock.deviceTime()) + random.real();
    const QString text = QString::number(seed, 'f', QLocale::FloatingPointShortest) + salt;
    return sha1ToGUID(SHA1::hex_sha1(text)).toUpper();
}

QString GUID::sha1ToGUID(const QString& digest)
{
    // The groups take 32 of the 40 digits; the last eight are dropped.
    return QStringList{digest.mid(0, 8), digest.mid(8, 4), digest.mid(12, 4), digest.mid(16, 4),
                       digest.mid(20, 12)}
        .join('-');
}

} // namespace brix
