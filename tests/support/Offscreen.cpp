/*
 * Sets up a headless QApplication for tests and drains its event queue on request.
 */
#include "support/Offscreen.h"

namespace brix::test {

Offscreen::Offscreen()
{
    // These come before the QApplication, which picks its platform plugin while it is being built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    qputenv("SDL_AUDIODRIVER", "dummy");
    m_application = std::make_unique<QApplication>(m_argc, m_argv);
}

void runPendingEvents()
{
    // processEvents does not deliver deleteLater requests by itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace brix::test
