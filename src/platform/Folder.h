#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace brix {

/// The files below one directory, reached by relative names such as "records/r1.rc". A name that would
/// lead out of the directory names no file.
class Folder {
public:
    explicit Folder(QString root);

    const QString& root() const { return m_root; }
    /// The absolute path; empty for a name that leads outside.
    QString path(const QString& name) const;

    bool exists(const QString& name) const;
    std::optional<QByteArray> read(const QString& name) const;
    /// Replaces the file atomically with one that only the user can read, making its directories as
    /// needed. The new content is on the disk when it returns true. A failure is logged and leaves the old
    /// content.
    bool write(const QString& name, const QByteArray& content) const;
    /// Renames the file to "name.damaged", or a numbered name beside it, and logs where it went. False,
    /// and logged, when it cannot be moved.
    bool keepAside(const QString& name) const;
    bool remove(const QString& name) const;
    /// Deletes the directory with all that it holds.
    void removeAll() const;

private:
    QString m_root;
};

} // namespace brix
