#include "support/TestPlatform.h"

#include "platform/desktop/DesktopNative.h"
#include "support/Offscreen.h"

#include <cmath>

namespace brix::test {

void ScriptedHttp::answer(const QString& path, const QByteArray& body)
{
    // Replaces an earlier script for the same path. The body is copied into the script, so it may
    // be served many times.
    scriptsByPath[path] = [body](const HttpRequest&) { return HttpResponse{200, body}; };
}

std::vector<HttpRequest> ScriptedHttp::requestsFor(const QString& path) const
{
    std::vector<HttpRequest> found;
    // Compares the path alone, so requests that differ in host or query are found together.
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [&](const HttpRequest& request) { return QUrl(request.url).path() == path; });
    return found;
}

void ScriptedHttp::transfer(const HttpRequest& request, const QObject* context, HttpCallback done)
{
    requests.push_back(request);
    // Once answerLater takes a request, neither the path's script nor otherwise sees it.
    if (answerLater && answerLater(request, done))
        return;
    const auto script = scriptsByPath.find(QUrl(request.url).path());
    // The script runs now, and only its answer waits for the clock. A script that changes state
    // therefore does so at the time of the request.
    if (const auto response = (script == scriptsByPath.end() ? otherwise : script->second)(request))
        clock().post(context, [done = std::move(done), response] { done(*response); });
}

Socket* DeadSockets::open(const SocketAddress&, const QByteArray&, QObject* owner)
{
    struct Refused final : Socket {
        using Socket::Socket;
        void send(const QByteArray&) override {}
        void close() override
        {
            // The refusal may still be on its way when the owner closes the socket; blocking
            // signals keeps closed() from being heard after that.
            blockSignals(true);
            deleteLater();
        }
    };
    Socket* socket = new Refused(owner);
    // Posted, so that the caller has the socket and can connect to closed() before it fires.
    m_clock.post(socket, [socket] { emit socket->closed(); });
    return socket;
}

void DeadSockets::probe(const SocketAddress&, const QObject* context, std::function<void(bool)> done)
{
    m_clock.post(context, [done = std::move(done)] { done(false); });
}

Json ScriptedExtension::callsOf(const QString& name) const
{
    Json found = Json::array();
    for (const auto& [calledName, arguments] : calls) {
        if (calledName == name)
            found.push_back(arguments);
    }
    return found;
}

Json ScriptedExtension::invoke(const QString& name, const Json::array_t& arguments)
{
    calls.emplace_back(name, arguments);
    // A name without a prepared answer gets a null Json, which is also stored in answers.
    return answers[name];
}

void ScriptedFileDialog::open(const FileRequest& request, const QObject* context, Chosen chosen)
{
    requests.push_back(request);
    if (!choice.isEmpty())
        m_clock.post(context, [chosen = std::move(chosen), path = choice] { chosen(path); });
}

TestPlatform::TestPlatform(const Device& device)
    : Platform(device.disk->filePath("data"), device.disk->filePath("cache"), device.seed)
    , m_disk(device.disk)
{
    // One language choice sets the system language and the native country code, so the two agree.
    const bool chinese = device.language == Language::Chinese;
    const QString language = chinese ? "zh-CN" : "en-GB";
    system = {.manufacturer = device.manufacturer,
              .languages = {language},
              .language = language,
              .descriptor = linuxEdition()};
    system.descriptor.id = device.appId;
    settings.backEndRoot = backEndRoot;
    clock.setDeviceTime(device.time);

    http = std::make_unique<ScriptedHttp>(clock);
    sockets = std::make_unique<DeadSockets>(clock);
    shell = std::make_unique<RecordingShell>();
    audio = std::make_unique<RecordingAudio>(volume, clock);
    fileDialog = std::make_unique<ScriptedFileDialog>(clock);
    native().answers = {{"MacAddress", device.address}, {"CountryCode", chinese ? "CN" : "GB"}};
}

ScriptedExtension& TestPlatform::extension(const QString& id)
{
    // The first request for an id creates the extension; later ones give the same object, with its
    // calls and answers.
    auto& context = extensions[id];
    if (!context)
        context = std::make_unique<ScriptedExtension>();
    return static_cast<ScriptedExtension&>(*context);
}

ScriptedExtension& TestPlatform::native()
{
    return extension(DesktopNative::id);
}

void TestPlatform::runFrames(int count)
{
    // The clock goes first, so that events and deletions caused by a tick are handled within the
    // same frame.
    for (int frame = 0; frame < count; ++frame) {
        clock.tick();
        runPendingEvents();
    }
}

void TestPlatform::runSeconds(double seconds)
{
    // Rounds to the nearest whole frame, so a product just below a whole number does not lose one.
    runFrames(static_cast<int>(std::lround(seconds * Clock::frameRate)));
}

} // namespace brix::test
