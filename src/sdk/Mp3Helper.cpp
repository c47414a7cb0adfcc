/*
 * Passes recording orders to the extension and reports the finished file; the stored callback
 * doubles as the flag for a running recording.
 */
#include "sdk/Mp3Helper.h"

#include "sdk/Moth.h"

namespace brix {

Mp3Helper::Mp3Helper(Moth& moth)
    : m_moth(moth)
{
    if (const ExtensionContext* recorder = moth.extensions().media_mp3)
        connect(recorder, &ExtensionContext::status, this, &Mp3Helper::onStatus);
}

void Mp3Helper::StartRecord(const QObject* context, Recorded recorded)
{
    if (m_recorded)
        return;
    if (ExtensionContext* recorder = m_moth.extensions().media_mp3) {
        m_recorded = whileAlive(context, std::move(recorded));
        recorder->call("StartRecord");
    } else {
        recorded("");
    }
}

void Mp3Helper::StopRecord()
{
    // A set callback implies that the extension is present. It stays set until the extension
    // reports the end.
    if (m_recorded)
        m_moth.extensions().media_mp3->call("StopRecord");
}

void Mp3Helper::onStatus(const QString& code, const QString& level)
{
    if (code == "RECORD_FINISHED" && m_recorded)
        std::exchange(m_recorded, {})(level);
}

} // namespace brix
