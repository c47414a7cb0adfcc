#pragma once

#include "platform/Json.h"

#include <QStringList>

#include <vector>

namespace brix {

class Moth;
class Store;

/// One of the six places for the player's own replays.
struct RecordSlot {
    int id = 0;
    /// When the replay was saved: milliseconds since the epoch by the device's clock.
    double at = 0;
    /// A locked slot is never chosen for a new replay.
    bool locked = false;
};

/// A downloaded top match.
struct RemoteRecord {
    QString filename;
    /// The twelve-digit time stamp at the end of the file's name.
    QString createAt;
    Json record;
};

/// What one player has chosen on this device, and the registers of the replays kept for them.
class Setting {
public:
    enum class Toggle { MusicOn, SoundOn, Igmusic, Tunning, Recorder, Vchat, Commented };

    /// Below the documents folder. Every file in it holds one CBOR object.
    static constexpr auto MATCH_RECORDS_PATH = "records/";
    static constexpr int slotCount = 6;
    static constexpr int maxRemoteRecords = 30;

    explicit Setting(Moth& moth);

    /// Opens the player's store. Until then every toggle reads true and nothing is kept.
    void init(const QString& playerID);

    bool isOn(Toggle toggle) const;
    void set(Toggle toggle, bool on);

    bool musicOn() const { return isOn(Toggle::MusicOn); }
    bool soundOn() const { return isOn(Toggle::SoundOn); }
    /// Music during play.
    bool igmusic() const { return isOn(Toggle::Igmusic); }
    /// The fine-aim buttons.
    bool tunning() const { return isOn(Toggle::Tunning); }
    /// Replays of online matches are saved.
    bool recorder() const { return isOn(Toggle::Recorder); }
    bool vchat() const { return isOn(Toggle::Vchat); }
    /// The player has had the gift for rating or sharing the game.
    bool commented() const { return isOn(Toggle::Commented); }

    /// The last message opened, where earlier builds kept it.
    int messageID() const;

    /// The slot's file below the documents folder, such as "records/r1.rc".
    static QString slotFile(int slot);
    /// The first free slot, else the oldest unlocked one, else -1.
    int availableRecordID() const;
    /// The slots in use, newest first.
    std::vector<RecordSlot> records() const;
    void addRecord(int slot);
    /// Flips the lock of a slot in use.
    void lockRecord(int slot);
    /// Frees the slot and leaves its file.
    void removeLocalRecord(int slot);

    bool hasDownload(const QString& url) const;
    /// Keeps a download, the Base64 of a JSON object, under its address's file name. The oldest one makes
    /// room for it. A bad name or content is passed over.
    void saveRemoteRecord(const QString& url, const QString& content);
    /// Newest first. Read from the disk once, and again after a download.
    const std::vector<RemoteRecord>& allRemoteRecords();

private:
    const Json& stored(std::string_view key) const;
    /// A null value removes the key.
    void store(const std::string& key, Json value);
    void scheduleReminders() const;
    std::optional<RecordSlot> slotEntry(int slot) const;
    void storeSlot(const RecordSlot& slot);
    QStringList remoteNames() const;

    Moth& m_moth;
    Store* m_store = nullptr;
    std::vector<RemoteRecord> m_remoteRecords;
    bool m_remoteRecordsStale = true;
};

} // namespace brix
