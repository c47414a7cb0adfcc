#pragma once

#include "platform/Platform.h"
#include "support/Printers.h"
#include "support/RecordingAudio.h"

#include <QTemporaryDir>

#include <optional>

namespace brix::test {

/// Keeps every request and answers it a frame later from a script.
class ScriptedHttp final : public Http {
public:
    using Http::Http;

    /// Nothing, from either of these, leaves the request unanswered for good.
    using Script = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    /// Every request for `path`, such as "/getboard.php", gets `body`.
    void answer(const QString& path, const QByteArray& body);
    std::vector<HttpRequest> requestsFor(const QString& path) const;

    std::map<QString, Script> scriptsByPath;
    /// Serves the paths without a script. At first nobody is there.
    Script otherwise = [](const HttpRequest&) { return HttpResponse{}; };
    /// Sees every request first, and says whether it takes it upon itself to call `done`.
    std::function<bool(const HttpRequest&, const HttpCallback& done)> answerLater;
    std::vector<HttpRequest> requests;

private:
    void transfer(const HttpRequest& request, const QObject* context, HttpCallback done) override;
};

/// A network on which nobody listens, until the platform joins a `TestServer`.
class DeadSockets final : public Sockets {
public:
    explicit DeadSockets(Clock& clock)
        : m_clock(clock)
    {}

    Socket* open(const SocketAddress& address, const QByteArray& authorization, QObject* owner) override;
    void probe(const SocketAddress& address, const QObject* context, std::function<void(bool)> done) override;

private:
    Clock& m_clock;
};

/// A native extension that keeps its calls and gives prepared answers. Tests emit `status` themselves.
class ScriptedExtension final : public ExtensionContext {
public:
    /// The argument lists of the calls of that name, oldest first.
    Json callsOf(const QString& name) const;

    std::map<QString, Json> answers;
    std::vector<std::pair<QString, Json::array_t>> calls;

private:
    Json invoke(const QString& name, const Json::array_t& arguments) override;
};

class RecordingShell final : public Shell {
public:
    void openUrl(const QString& url) override { openedUrls << url; }
    void setKeepAwake(bool on) override { keepsAwake = on; }
    void quit() override { hasQuit = true; }
    std::vector<NetworkInterface> networkInterfaces() const override { return interfaces; }

    QStringList openedUrls;
    bool keepsAwake = false;
    bool hasQuit = false;
    std::vector<NetworkInterface> interfaces;
};

/// A file dialog in which the player picks `choice` a frame after it opens.
class ScriptedFileDialog final : public FileDialog {
public:
    explicit ScriptedFileDialog(Clock& clock)
        : m_clock(clock)
    {}

    void open(const FileRequest& request, const QObject* context, Chosen chosen) override;

    /// Empty: the player cancels.
    QString choice;
    std::vector<FileRequest> requests;

private:
    Clock& m_clock;
};

/// A photo library or a camera. Tests emit `picked` themselves.
class ScriptedPicker final : public MediaPicker {
public:
    void open() override { ++timesOpened; }

    int timesOpened = 0;
};

/// Which edition a test runs, and on what.
struct Device {
    QString manufacturer = "Linux";
    QString appId = linuxEdition().id;
    Language language = Language::English;
    /// What the native service gives as the device's address.
    QString address = "TEST-DEVICE-1";
    std::uint64_t seed = 1;
    /// The device's disk. Hand the same one to a second platform to restart the game.
    std::shared_ptr<QTemporaryDir> disk = std::make_shared<QTemporaryDir>();
    /// The device's clock at launch: 2026-03-05 12:00 UTC.
    qint64 time = 1'772'712'000'000;
};

/// A device whose clock is stepped by hand and whose network, shell and extensions are scripted.
class TestPlatform final : public Platform {
public:
    static constexpr auto backEndRoot = "http://brix.test";

    explicit TestPlatform(const Device& device = {});

    /// Packs an extension into the edition, or gives the one that is there. Comes before `Moth` is built.
    ScriptedExtension& extension(const QString& id);
    ScriptedExtension& native();
    ScriptedHttp& network() { return static_cast<ScriptedHttp&>(*http); }
    RecordingShell& desktop() { return static_cast<RecordingShell&>(*shell); }
    RecordingAudio& speakers() { return static_cast<RecordingAudio&>(*audio); }
    ScriptedFileDialog& files() { return static_cast<ScriptedFileDialog&>(*fileDialog); }

    QString diskPath() const { return m_disk->path(); }

    void runFrames(int count = 1);
    void runSeconds(double seconds);

private:
    std::shared_ptr<QTemporaryDir> m_disk;
};

} // namespace brix::test
