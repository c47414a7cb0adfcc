#include "platform/Folder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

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
    // A read that fails half-way, as on a failing drive, is not the file's content.
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

namespace {

/// Waits until what was written to the file, or to the directory's list of names, is on the disk.
bool reachesDisk(const QString& path, int handle = -1)
{
    const int own = handle < 0 ? ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC) : -1;
    const bool synced = (handle < 0 ? own : handle) >= 0 && ::fsync(handle < 0 ? own : handle) == 0;
    if (own >= 0)
        ::close(own);
    return synced;
}

} // namespace

// Without the waits for the disk, a power cut after the rename could leave an empty file, or the old one,
// in place of what was reported saved: the player's key among them.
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
    if (!reachesDisk(draft.fileName(), draft.handle()))
        return fail("the disk does not keep it");

    std::error_code error;
    std::filesystem::rename(draft.fileName().toStdU16String(), target.toStdU16String(), error);
    if (error)
        return fail(QString::fromStdString(error.message()));
    draft.setAutoRemove(false);
    if (!reachesDisk(directory))
        return fail("the disk does not keep the new name");
    return true;
}

bool Folder::remove(const QString& name) const
{
    return exists(name) && QFile::remove(path(name));
}

bool Folder::keepAside(const QString& name) const
{
    QString aside = name + ".damaged";
    for (int number = 2; QFileInfo::exists(path(aside)) || QFileInfo(path(aside)).isSymLink(); ++number)
        aside = name + ".damaged-" + QString::number(number);
    if (!QFile::rename(path(name), path(aside))) {
        qWarning().noquote() << "An unreadable file cannot be moved aside, and is left as" << path(name);
        return false;
    }
    qWarning().noquote() << "An unreadable file was kept as" << path(aside);
    return true;
}

void Folder::removeAll() const
{
    QDir(m_root).removeRecursively();
}

} // namespace brix
