#pragma once

#include <QTemporaryDir>

#include <string>

namespace brix::bench {

/// A small file system of its own, so that it can fill up. Best an ext4 image on a loop device, whose
/// image holds only what has reached the disk; else a tmpfs; else, where nothing may be mounted, a folder.
/// Make it before any thread starts.
class SmallDisk {
public:
    enum class Kind { Image, Memory, Folder };

    explicit SmallDisk(int megabytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    Kind kind() const { return m_kind; }
    const char* description() const;
    QString path() const { return m_work.filePath("mounted"); }

    /// As after a power cut: only what has reached the disk is left, and the rest is gone. Does nothing
    /// but on an image.
    void cutPower();
    /// Writes a file until no byte more fits; false where it cannot.
    bool fill();
    void empty();

private:
    bool mountImage();
    void unmount();

    QTemporaryDir m_work;
    bool m_workInMemory = false;
    Kind m_kind = Kind::Folder;
};

} // namespace brix::bench
