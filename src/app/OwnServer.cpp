#include "app/OwnServer.h"

#include "platform/Platform.h"

#include <QDebug>

namespace brix {

std::unique_ptr<server::Server> startOwnServer(Platform& platform)
{
    if (!platform.settings.backEndRoot.isEmpty())
        return nullptr;
    try {
        // Nobody else can come, so a robot need not keep the player waiting.
        auto own = std::make_unique<server::Server>(server::ServerOptions{
            .dataFolder = platform.home.path("server").toStdString(), .robotAfter = std::chrono::seconds(3)});
        platform.settings.backEndRoot = QString("http://127.0.0.1:%1").arg(own->httpPort());
        platform.settings.gameHost = "127.0.0.1";
        return own;
    } catch (const std::exception& error) {
        qWarning() << "The game's own server cannot start:" << error.what();
        return nullptr;
    }
}

} // namespace brix
