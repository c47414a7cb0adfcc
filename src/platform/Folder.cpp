#include "platform/Folder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>

namespace brix {

Folder::Folder(QString root)
    : m_root(std::move(root))
{}

QString Folder::path(const QString& name) const
{
    const bool leadsOutside = name.isEmpty() || QDir::isAbsolutePath(name) || name.contains('\\') ||
                              name.contains(QChar::Null) || name.split('/').contains("..");
    return leadsOutside ? QString() : m_root + '/' + name;
}

bool Folder::exists(const QString& name) const
{
    return QFileInfo(path(name)).isFile();
}

std::optional<QByteArray> Folder::read(const QString& name) const
{
    QFile file(path(name));
    if (!exists(name) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// QSaveFile would wait for the disk, and saves happen in the middle of a frame.
bool Folder::write(const QString& name, const QByteArray& content) const
{
    const auto fail = [&](const QString& reason) {
        qWarning().noquote() << "Cannot write" << name << "in" << m_root << "-" << reason;
        return false;
    };
    const QString target = path(name);
    if (target.isEmpty())
        return fail("the name leads outside");

    const QString directory = QFileInfo(target).path();
    QDir().mkpath(directory);
    QTemporaryFile draft(directory + "/.draft-XXXXXX");
    if (!draft.open() || draft.write(content) != content.size() || !draft.flush())
        return fail(draft.errorString());

    std::error_code error;
    std::filesystem::rename(draft.fileName().toStdU16String(), target.toStdU16String(), error);
    if (error)
        return fail(QString::fromStdString(error.message()));
    draft.setAutoRemove(false);
    return true;
}

bool Folder::remove(const QString& name) const
{
    return exists(name) && QFile::remove(path(name));
}

void Folder::removeAll() const
{
    QDir(m_root).removeRecursively();
}

} // namespace brix
