/*
 * Shows the downloaded top matches as pages of cards from which a replay can be started. A fresh
 * list goes straight to showRecords(); otherwise adoptList() queues the addresses from the
 * server's answer and downloadNext() works through them one at a time, calling itself after each
 * response. The records are kept in the profile's settings, where addCard() looks them up by
 * index.
 */
#include "ui/screen/MatchesView.h"

#include "art/Button.h"
#include "online/Online.h"
#include "platform/Archive.h"
#include "platform/Platform.h"
#include "profile/Profile.h"
#include "ui/Navigator.h"
#include "ui/RunMemory.h"
#include "ui/panel/ItemMatch.h"

namespace brix {
namespace {

constexpr qint64 largestRecordBytes = 4 << 20;

} // namespace

MatchesView::MatchesView(Services& services)
    : PagedScreen(services, {"Top matches", "精彩对局"}, 3, 2, {343, 262})
{
    addPageDots();
    if (services.memory.topMatches.isFresh(clock()) && !services.profile.setting.allRemoteRecords().empty()) {
        showRecords();
        return;
    }
    m_loading.show();
    // Set again only when downloadNext() has emptied the queue, so a failed list doesn't renew it.
    services.memory.topMatches = {};
    services.online.backEnd.getMatchRecord(this, std::bind_front(&MatchesView::adoptList, this));
}

void MatchesView::adoptList(const QByteArray& answer)
{
    const Json parsed = parseJson(answer);
    const Json& addresses = memberOf(parsed, "records");
    if (!addresses.is_array()) {
        // Records from earlier visits are still shown when the new list can't be read.
        sayFetchFailed();
        return showRecords();
    }
    for (const Json& address : addresses) {
        if (address.is_string() && m_toDownload.size() < Setting::maxRemoteRecords)
            m_toDownload << textOf(address);
    }
    downloadNext();
}

void MatchesView::downloadNext()
{
    Setting& setting = services().profile.setting;
    // Each is looked up only in its turn: a download may push a later one out of a full store.
    while (!m_toDownload.isEmpty() && setting.hasDownload(m_toDownload.front()))
        m_toDownload.removeFirst();
    if (m_toDownload.isEmpty()) {
        services().memory.topMatches.keep(true, clock());
        return showRecords();
    }
    const QString address = m_toDownload.takeFirst();
    services().platform.http->get(address, this, [this, &setting, address](const HttpResponse& response) {
        // A response without a usable zip entry is passed over. Its address has already left the
        // queue, so the chain goes on and comes to an end.
        if (const auto content = firstEntryOfZip(response.body, largestRecordBytes))
            setting.saveRemoteRecord(address, QString::fromUtf8(*content));
        downloadNext();
    });
}

void MatchesView::showRecords()
{
    showList(
        static_cast<int>(services().profile.setting.allRemoteRecords().size()),
        {"No top matches yet. Make a 147, or clear a pool table in one visit, and yours will be the first.",
         "还没有精彩对局。\n打出满分 147 或一杆清台，你的比赛就会出现在这里。"});
}

Clip& MatchesView::addCard(Clip& page, int index)
{
    const RemoteRecord& remote = services().profile.setting.allRemoteRecords().at(index);
    ItemMatch& card = page.add<ItemMatch>({}, services(), remote.record, "20" + remote.createAt, 244);
    // The lambda holds its own copy of the path and doesn't need `remote` to be there when the
    // button is pressed.
    const auto play = [this, file = QString(Setting::MATCH_RECORDS_PATH + remote.filename)] {
        deleteMe();
        services().navigator.startReplay(file);
    };
    taps().on(card.playBtn(), play, TapSound::None);
    return card;
}

} // namespace brix
