/*
 * Gathers the actions of one match, each with its run time and whose turn it was, and turns them
 * into a stored record. The constructor stamps the start, write adds entries while the match runs,
 * and close saves the whole and may post it. setValid has to come before close, or close drops
 * everything.
 */
#include "play/match/Recorder.h"

#include "online/Online.h"
#include "platform/Platform.h"
#include "profile/IMatchResult.h"
#include "profile/Profile.h"

#include <QDateTime>

namespace brix {

Recorder::Recorder(Services& services, SimType game)
    : m_services(services)
    , m_record{.type = game,
               .matchAt =
                   QDateTime::fromMSecsSinceEpoch(services.platform.clock.deviceTime()).toString(Qt::ISODate),
               .startAt = now()}
{}

double Recorder::now() const
{
    return static_cast<double>(m_services.platform.clock.runTime());
}

void Recorder::write(const SimAction& action, bool myTurn, BallColor ballOn)
{
    m_record.aclist.push_back({now(), myTurn, action, ballOn});
}

void Recorder::setValid(bool post)
{
    m_valid = true;
    // A break made with the full guide on every shot is no top match.
    m_post = post && !m_services.profile.datas.superme();
}

void Recorder::close(const IMatchResult& result)
{
    Setting& setting = m_services.profile.setting;
    if (!m_valid || !setting.recorder())
        return;
    m_record.endAt = now();
    m_record.meBreak = result.meBreak;
    m_record.meWin = result.meWin;
    m_record.pa = result.me.dat();
    m_record.pb = result.op.dat();

    const Json record = m_record.toJson();
    const int slot = setting.availableRecordID();
    // A slot below 1 or a failed write leaves the setting's list as it was, yet the record can
    // still be posted.
    if (slot >= 1 && m_services.platform.documents.write(Setting::slotFile(slot), toCbor(record)))
        setting.addRecord(slot);
    if (m_post)
        m_services.online.backEnd.saveMatchRecord(toJsonText(record));
}

} // namespace brix
