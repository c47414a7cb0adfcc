#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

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
    if (m_authorization.isEmpty())
        m_authorization = "Bearer " + keptRandomHex(home, "installation-key", 32);
    return m_authorization;
}

QByteArray keptRandomHex(const Folder& folder, const QString& name, int bytes)
{
    QByteArray secret = QByteArray::fromHex(folder.read(name).value_or(""));
    if (secret.size() != bytes) {
        // Not the game's seedable generator: nobody may be able to work this out.
        secret.resize(bytes);
        for (char& byte : secret)
            byte = static_cast<char>(QRandomGenerator::system()->generate());
        folder.write(name, secret.toHex());
    }
    return secret.toHex();
}

} // namespace brix
