#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace brix {

Platform::Platform(const QString& dataDirectory, const QString& cacheDirectory, std::uint64_t seed)
    : random(seed)
    , shipped(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/brix"))
    , home(dataDirectory)
    , documents(dataDirectory + "/documents")
    , cache(cacheDirectory)
    , stores(Folder(dataDirectory + "/stores"))
{}

const QByteArray& Platform::authorization()
{
    if (!m_authorization) {
        const std::optional<QByteArray> key = keptRandomHex(home, "installation-key", 32);
        m_authorization = key ? "Bearer " + *key : QByteArray();
    }
    return *m_authorization;
}

std::optional<QByteArray> keptRandomHex(const Folder& folder, const QString& name, int bytes)
{
    // Also a file on a drive that is not there now, or behind rights that this user lacks.
    if (const QFileInfo there(folder.path(name)); there.exists() || there.isSymLink()) {
        const std::optional<QByteArray> kept = folder.read(name);
        if (!kept) {
            qWarning().noquote() << folder.path(name) << "is there but cannot be read; it is left as it is";
            return std::nullopt;
        }
        const QByteArray digits = kept->trimmed().toLower();
        const bool wellFormed = digits.size() == 2 * bytes && std::ranges::all_of(digits, [](char digit) {
                                    return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
                                });
        if (wellFormed)
            return digits;
        if (!folder.keepAside(name))
            return std::nullopt;
    }
    // Not the game's seedable generator: nobody may be able to work this out.
    QByteArray secret(bytes, '\0');
    for (char& byte : secret)
        byte = static_cast<char>(QRandomGenerator::system()->generate());
    // One that is not kept would be lost at the next start, with all that it had done.
    if (!folder.write(name, secret.toHex()))
        return std::nullopt;
    return secret.toHex();
}

} // namespace brix
