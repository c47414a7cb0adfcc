/*
 * Keeps each named store as one JSON file. A store is loaded when first opened and then changes
 * only in memory until `flush` writes it whole.
 */
#include "platform/Stores.h"

#include <QCryptographicHash>
#include <QUrl>

namespace brix {
namespace {

QString fileNameOf(const QString& storeName)
{
    constexpr int maxLength = 200; // File systems allow 255 bytes.
    const QByteArray escaped = QUrl::toPercentEncoding(storeName);
    if (escaped.size() <= maxLength)
        return escaped + ".json";
    // A Chinese character escapes to nine, so 23 of them make 207 and the name becomes a hash.
    return QCryptographicHash::hash(escaped, QCryptographicHash::Sha256).toHex() + ".json";
}

} // namespace

Store::Store(Folder folder, const QString& name)
    : m_folder(std::move(folder))
    , m_fileName(fileNameOf(name))
{
    if (!m_folder.exists(m_fileName))
        return;
    // Valid JSON that is no object, such as a list, is kept aside too.
    if (Json stored = parseJson(m_folder.read(m_fileName).value_or("")); stored.is_object())
        m_data = std::move(stored);
    else
        m_folder.keepAside(m_fileName);
}

bool Store::flush() const
{
    return m_folder.write(m_fileName, toJsonText(m_data));
}

Stores::Stores(Folder folder)
    : m_folder(std::move(folder))
{}

Store& Stores::open(const QString& name)
{
    // Map nodes never move, so earlier references stay valid as stores are added.
    return m_open.try_emplace(name, m_folder, name).first->second;
}

void Stores::preventBackup() const
{
    if (!m_folder.exists(".nobackup"))
        m_folder.write(".nobackup", {});
}

} // namespace brix
