/*
 * Keeps one player's switches, six replay slots and list of downloaded replays in a store that
 * init opens for that player. Reads go through stored and later writes through store, which
 * flushes at once; before init the first finds nothing and the second does nothing. The store
 * holds only registers, while the replays are files in the documents folder, and names from
 * addresses or from the store pass downloadName before they become paths. allRemoteRecords caches
 * the parsed downloads until init or a new download marks them stale.
 */
#include "profile/Setting.h"

#include "catalog/Localization.h"
#include "profile/UrlFileName.h"
#include "sdk/Base64Util.h"
#include "sdk/Moth.h"

#include <algorithm>

namespace brix {
namespace {

/// In the order of `Setting::Toggle`.
constexpr struct {
    const char* key;
    bool atFirst;
} toggles[] = {{"musicOn", true},  {"soundOn", true}, {"igmusic", true},   {"tunning", true},
               {"recorder", true}, {"vchat", true},   {"commented", false}};

constexpr auto remoteRecordsKey = "remote_records";
constexpr int reminderRepeatCode = 2;
constexpr qint64 dayMs = 86'400'000;

/// The next time that the clock shows `time`. The present minute still counts as today.
QDateTime customDate(const QDateTime& now, QTime time)
{
    const QDateTime today(now.date(), time);
    // Seconds are left out of the comparison: at 12:30:45 a 12:30 reminder is still today's, at
    // 12:31 it is tomorrow's.
    return QTime(now.time().hour(), now.time().minute()) > time ? today.addMSecs(dayMs) : today;
}

std::string slotKey(int slot)
{
    return 'r' + std::to_string(slot);
}

QString recordFile(const QString& name)
{
    return Setting::MATCH_RECORDS_PATH + name;
}

/// The name under which a download is kept; never that of one of the player's own replays.
std::optional<QString> downloadName(const QString& url)
{
    const auto name = urlFileName(url);
    for (int slot = 1; name && slot <= Setting::slotCount; ++slot) {
        // Case is ignored because some file systems take R1.rc and r1.rc for the same file.
        if (recordFile(*name).compare(Setting::slotFile(slot), Qt::CaseInsensitive) == 0)
            return std::nullopt;
    }
    return name;
}

QString timeStampIn(const QString& fileName)
{
    constexpr int stampLength = 12;
    constexpr int endingLength = 3;
    // "m-123456789012.rc" loses its last three characters and then gives "123456789012".
    return fileName.left(std::max<qsizetype>(0, fileName.size() - endingLength)).right(stampLength);
}

} // namespace

Setting::Setting(Moth& moth)
    : m_moth(moth)
{}

void Setting::init(const QString& playerID)
{
    m_store = &m_moth.platform().stores.open(Base64Util::encode(playerID));
    m_remoteRecordsStale = true;

    if (stored("firstplay").is_null()) {
        m_store->data()["firstplay"] = true;
        scheduleReminders();
    }
    // Every toggle is written back as a plain bool. isOn falls back to true, so without this a
    // missing "commented" would read as true instead of false.
    for (const auto& [key, atFirst] : toggles)
        m_store->data()[key] = boolOf(stored(key), atFirst);
    m_store->flush();
}

bool Setting::isOn(Toggle toggle) const
{
    return boolOf(stored(toggles[static_cast<int>(toggle)].key), true);
}

void Setting::set(Toggle toggle, bool on)
{
    store(toggles[static_cast<int>(toggle)].key, on);
}

int Setting::messageID() const
{
    return intOf(stored("messageID"));
}

QString Setting::slotFile(int slot)
{
    return recordFile(QString("r%1.rc").arg(slot));
}

int Setting::availableRecordID() const
{
    std::optional<RecordSlot> oldest;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const auto entry = slotEntry(slot);
        if (!entry)
            return slot;
        // The strict comparison lets the lower slot win when two are equally old.
        if (!entry->locked && (!oldest || entry->at < oldest->at))
            oldest = entry;
    }
    return oldest ? oldest->id : -1;
}

std::vector<RecordSlot> Setting::records() const
{
    std::vector<RecordSlot> entries;
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (const auto entry = slotEntry(slot))
            entries.push_back(*entry);
    }
    std::ranges::stable_sort(entries, std::greater(), &RecordSlot::at);
    return entries;
}

void Setting::addRecord(int slot)
{
    // The new entry replaces the old one and is unlocked. Only the register changes here, not the
    // slot's file.
    storeSlot({.id = slot, .at = static_cast<double>(m_moth.platform().clock.deviceTime())});
}

void Setting::lockRecord(int slot)
{
    if (const auto entry = slotEntry(slot))
        storeSlot({.id = slot, .at = entry->at, .locked = !entry->locked});
}

void Setting::removeLocalRecord(int slot)
{
    store(slotKey(slot), nullptr);
}

bool Setting::hasDownload(const QString& url) const
{
    const auto name = downloadName(url);
    return name && remoteNames().contains(*name);
}

void Setting::saveRemoteRecord(const QString& url, const QString& content)
{
    const Folder& documents = m_moth.platform().documents;
    const auto name = downloadName(url);
    const Json record = parseJson(Base64Util::decodeBytes(content));
    // The write comes last in the test, so only a JSON object under an accepted name reaches the
    // disk, and a failed write leaves the register alone.
    if (!name || !record.is_object() || !documents.write(recordFile(*name), toCbor(record)))
        return;

    QStringList names = remoteNames();
    // A name downloaded again moves to the end, so it counts as newest and pushes nothing out. A
    // new name after 30 others makes 31, and the first one's file is deleted.
    names.removeAll(*name);
    names << *name;
    while (names.size() > maxRemoteRecords)
        documents.remove(recordFile(names.takeFirst()));
    store(remoteRecordsKey, names);
    m_remoteRecordsStale = true;
}

const std::vector<RemoteRecord>& Setting::allRemoteRecords()
{
    if (!std::exchange(m_remoteRecordsStale, false))
        return m_remoteRecords;

    m_remoteRecords.clear();
    const QStringList names = remoteNames();
    QStringList readable;
    for (const QString& name : names) {
        Json record = parseCbor(m_moth.platform().documents.read(recordFile(name)).value_or(QByteArray()));
        if (!record.is_object())
            continue;
        readable << name;
        m_remoteRecords.push_back({name, timeStampIn(name), std::move(record)});
    }
    if (readable != names)
        store(remoteRecordsKey, readable);

    // A stamp that is not a number counts as 0 and so sorts last.
    std::ranges::stable_sort(m_remoteRecords, std::greater(),
                             [](const RemoteRecord& remote) { return remote.createAt.toLongLong(); });
    return m_remoteRecords;
}

const Json& Setting::stored(std::string_view key) const
{
    static const Json nothing;
    return m_store ? memberOf(m_store->data(), key) : nothing;
}

void Setting::store(const std::string& key, Json value)
{
    if (!m_store)
        return;
    if (value.is_null())
        m_store->data().erase(key);
    else
        m_store->data()[key] = std::move(value);
    m_store->flush();
}

void Setting::scheduleReminders() const
{
    Platform& platform = m_moth.platform();
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(platform.clock.deviceTime());
    m_moth.native().cancelAllNote();
    for (const QTime time : {QTime(12, 30), QTime(20, 0)}) {
        const Text invitation = Localization::str_invite(platform.random);
        m_moth.native().nativeNote(invitation.in(m_moth.language()), customDate(now, time),
                                   reminderRepeatCode);
    }
}

std::optional<RecordSlot> Setting::slotEntry(int slot) const
{
    const Json& entry = stored(slotKey(slot));
    if (!entry.is_object())
        return std::nullopt;
    // The id comes from the slot asked for, not from the entry. A missing time reads as 0, which
    // makes an unlocked slot the first to be replaced once none is free.
    return RecordSlot{slot, numberOf(memberOf(entry, "at")).value_or(0), boolAt(entry, "locked")};
}

void Setting::storeSlot(const RecordSlot& slot)
{
    store(slotKey(slot.id), {{"locked", slot.locked}, {"at", slot.at}, {"id", slot.id}});
}

QStringList Setting::remoteNames() const
{
    QStringList names;
    for (const Json& entry : stored(remoteRecordsKey)) {
        // Stored names are checked again because they are joined to paths that are read and
        // deleted; a slot's own file is refused here too.
        if (const auto name = downloadName(textOf(entry)))
            names << *name;
    }
    names.removeDuplicates();
    return names;
}

} // namespace brix
