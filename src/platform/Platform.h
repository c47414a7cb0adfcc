#pragma once

#include "platform/AppSettings.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/ExtensionContext.h"
#include "platform/Folder.h"
#include "platform/GlobalVolume.h"
#include "platform/Http.h"
#include "platform/Lifecycle.h"
#include "platform/Pickers.h"
#include "platform/Random.h"
#include "platform/Shell.h"
#include "platform/Sockets.h"
#include "platform/Stores.h"
#include "platform/SystemInfo.h"

#include <optional>

namespace brix {

/// Everything that one device supplies to one game. `DesktopPlatform` fills it with the real things,
/// a test with its own.
class Platform {
public:
    Platform(const QString& dataDirectory, const QString& cacheDirectory, std::uint64_t seed);
    virtual ~Platform() = default;

    /// The value of the `Authorization` header by which the back end and the game server know this
    /// installation. Its random key is made at the first use and kept in a private file. Empty while a
    /// key that is there cannot be read: that one is left alone, for only it can act for the player. Empty
    /// too when a new key cannot be kept.
    const QByteArray& authorization();

    SystemInfo system;
    AppSettings settings;

    Clock clock;
    Random random;
    Lifecycle lifecycle;
    GlobalVolume volume;

    /// Holds "data/", the files that come with the game.
    Folder shipped;
    /// The installation's own directory, with the documents and the stores in it.
    Folder home;
    Folder documents;
    Folder cache;
    Stores stores;

    std::unique_ptr<Http> http;
    std::unique_ptr<Sockets> sockets;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<FileDialog> fileDialog;
    /// Null on a device without one.
    std::unique_ptr<MediaPicker> photoLibrary;
    std::unique_ptr<MediaPicker> camera;
    /// The native extensions that this edition carries, by id.
    std::map<QString, std::unique_ptr<ExtensionContext>> extensions;

private:
    std::optional<QByteArray> m_authorization;
};

/// The secret of `bytes` random bytes, as lower-case hex digits, that is kept in the file `name`. It is
/// made when the file is missing, and when the file holds something else, which is kept aside first.
/// Nothing, and a warning, when the file is there but cannot be read or moved aside, and when a new one
/// cannot be written.
std::optional<QByteArray> keptRandomHex(const Folder& folder, const QString& name, int bytes);

} // namespace brix
