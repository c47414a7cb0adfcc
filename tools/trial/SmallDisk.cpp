#include "SmallDisk.h"

#include <QDir>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace brix::bench {
namespace {

bool run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string quoted(const QString& path)
{
    return '\'' + path.toStdString() + '\'';
}

} // namespace

SmallDisk::SmallDisk(int megabytes)
{
    // In a mount namespace of its own, whatever is mounted goes when the trial does, even if it is killed;
    // a loop device that `mount` has set up goes with it. The image lives in memory mounted there too, so
    // that a killed trial leaves no file of it behind; it and its copy at a power cut must fit.
    const bool ownMounts = geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
                           mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    m_workInMemory = ownMounts && run("mount -t tmpfs -o size=" + std::to_string(3 * megabytes) + "m tmpfs " +
                                      quoted(m_work.path()));
    QDir().mkpath(path());
    const QString image = m_work.filePath("image");
    if (ownMounts && run("truncate -s " + std::to_string(megabytes) + "M " + quoted(image)) &&
        run("mkfs.ext4 -q -F " + quoted(image)) && mountImage()) {
        m_kind = Kind::Image;
    } else if (ownMounts &&
               run("mount -t tmpfs -o size=" + std::to_string(megabytes) + "m tmpfs " + quoted(path()))) {
        m_kind = Kind::Memory;
    }
}

SmallDisk::~SmallDisk()
{
    unmount();
    if (m_workInMemory)
        run("umount " + quoted(m_work.path()));
}

const char* SmallDisk::description() const
{
    switch (m_kind) {
    case Kind::Image: return "an ext4 image on a loop device, cut off as by a power cut after each kill";
    case Kind::Memory: return "a tmpfs: no loop device here, so no power cut is played";
    default:
        return "a plain folder: nothing can be mounted here, so no disk fills up and no power cut is played";
    }
}

bool SmallDisk::mountImage()
{
    // Journal commits a minute apart: what is not waited for stays off the disk for the whole round.
    return run("mount -o loop,commit=60 " + quoted(m_work.filePath("image")) + ' ' + quoted(path()));
}

void SmallDisk::unmount()
{
    if (m_kind != Kind::Folder)
        run("umount " + quoted(path()));
}

void SmallDisk::cutPower()
{
    if (m_kind != Kind::Image)
        return;
    // The image file holds what the device was given; the file system's own cache is dropped with it.
    const std::filesystem::path image = m_work.filePath("image").toStdString();
    std::filesystem::copy_file(image, image.string() + ".after",
                               std::filesystem::copy_options::overwrite_existing);
    unmount();
    std::filesystem::rename(image.string() + ".after", image);
    if (!mountImage())
        throw std::runtime_error("the disk image cannot be mounted after the power cut");
}

bool SmallDisk::fill()
{
    if (m_kind == Kind::Folder)
        return false;
    const int file =
        open(QFile::encodeName(path() + "/ballast").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::vector<char> block(1 << 16, 'b');
    while (file >= 0 && write(file, block.data(), block.size()) > 0) {
    }
    // Smaller pieces fill the last blocks.
    for (char byte = 'b'; file >= 0 && write(file, &byte, 1) == 1;) {
    }
    if (file >= 0)
        close(file);
    return file >= 0;
}

void SmallDisk::empty()
{
    QFile::remove(path() + "/ballast");
}

} // namespace brix::bench
