/*
 * Starts a whole game and ends it. The constructor sets the server address, connects the services'
 * signals, lays down a background and then starts the SDK, whose completion callback replaces the
 * starting logo with the splash screen. The window is shown separately, by showWindow.
 */
#include "app/Snooker.h"

#include "ui/frame/Background.h"
#include "ui/screen/Splash.h"
#include "ui/widget/PlayerParts.h"

namespace brix {
namespace {

// The picture files are numbered from 1, hence the added 1 where the name is made.
constexpr int backgroundCount = 6;

} // namespace

// The stage's size and language come from m_moth, which works because the header declares m_moth
// before m_stage.
Snooker::Snooker(Platform& platform, QSizeF fullScreenSize)
    : m_platform(platform)
    , m_stage(platform.clock, isFullScreenEdition() ? fullScreenSize : Stage::designSize, m_moth.language())
{
    m_platform.stores.preventBackup();
    m_moth.server().setServerRoot(m_platform.settings.backEndRoot);
    m_window.setWindowTitle(m_moth.AppName());
    connectServices();
    showBackground();
    startSdk();
}

Snooker::~Snooker()
{
    // Both steps need members that are still alive: the placement reads the window, and the
    // screens are cleared before the services they use are destroyed.
    m_placement.remember();
    m_view.clear();
}

void Snooker::showWindow()
{
    if (isFullScreenEdition())
        m_window.showFullScreen();
    else
        m_placement.show();
}

bool Snooker::isFullScreenEdition() const
{
    return m_moth.isSupported() || m_moth.AppID() == Moth::macEditionId ||
           m_moth.AppID() == Moth::windowsEditionId;
}

QString Snooker::distributionChannel() const
{
    // The edition is asked before the platform, so a Windows build with another id falls through
    // to the last line and gets the develop channel.
    if (m_moth.IsWindows() && m_moth.AppID() == Moth::windowsEditionId)
        return Moth::CHANNEL_STEAM;
    if (m_moth.IsIOS() || m_moth.AppID() == Moth::macEditionId)
        return Moth::CHANNEL_APPSTORE;
    return m_moth.IsAndroid() ? Moth::CHANNEL_GOOGLE : Moth::CHANNEL_DEVELOP;
}

void Snooker::connectServices()
{
    const DataEventManager* events = &m_profile.events;
    connect(events, &DataEventManager::moneyPaid, &m_sound, &SoundManager::playCoinMove);
    connect(events, &DataEventManager::moneyReceived, &m_sound, &SoundManager::playCoinAdd);
    connect(events, &DataEventManager::notice, &m_notify, &PanelNotify::show);
    connect(&m_online.backEnd, &ServerHandler::networkLost, &m_netIcon, &PanelNetIcon::show);
    connect(&m_online.buddies, &BuddyManager::E_BUDDY_ONLINE, this, [this](const QString& name) {
        m_notify.show({"Buddy Online", "好友上线"}, name);
    });
}

void Snooker::showBackground()
{
    const QString file = QString("data/bg%1.jpg").arg(m_platform.random.below(backgroundCount) + 1);
    m_view.bgLayer().add<Background>({}, m_stage.size(), m_platform.shipped.read(file).value_or(""));
}

void Snooker::showStartingLogo()
{
    // Where the splash has it.
    const double scale = m_view.ui_scale();
    // Centres the scaled design height. On a screen 1000 high, a design 600 high at scale 1.5
    // takes 900 and leaves `top` at 50.
    const double top = (m_view.screen_height() - Stage::designSize.height() * scale) / 2;
    Clip& logo = addLogo(m_view.uiLayer(), m_platform.system);
    logo.setPos(m_view.centre().x(), top + Splash::logoY * scale);
    logo.setScale(scale);
    logo.setZValue(1);
    m_startingLogo = &logo;
}

void Snooker::startSdk()
{
    m_starting.show();
    showStartingLogo();
    m_tips.show();
    // The channel and the message callback are set before Init, so that they are in place while it
    // runs.
    m_moth.channel = distributionChannel();
    m_moth.messageCallBack = std::bind_front(&PopUpConfirm::alert, &m_confirm);
    m_moth.Init([this] {
        m_starting.hide();
        // The pointer is a QPointer and turns null if the logo has already been deleted with its
        // layer.
        if (m_startingLogo)
            m_startingLogo->remove();
        m_services.open<Splash>();
    });
}

} // namespace brix
