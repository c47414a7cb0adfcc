#pragma once

#include "profile/PlayerRecord.h"
#include "sdk/MothDataSaver.h"

namespace brix {

class ArchManager;
class DataEventManager;
class Setting;

/// A cue on loan.
struct TrialCue {
    int id = 0;
    /// Server time; 0 once the player has been told that the loan is over.
    double expiry = 0;
};

/// The local player's record and economy. Every change is saved on the device at once, with the
/// achievement and the event that belong to it. Until the record is loaded it reads as an empty one.
class GlobalDatas {
public:
    /// Relief gifts on offer each login day.
    static constexpr int maxDailyGifts = 3;

    GlobalDatas(Moth& moth, DataEventManager& events, Setting& setting, ArchManager& archs);

    /// Loads the record, creates, migrates or repairs it, and then calls `loaded`, whatever the back end
    /// does.
    void init(const QString& userID, const QString& userName, Callback loaded);
    const QString& playerID() const { return m_playerID; }
    const QString& playerName() const { return m_playerName; }

    /// The live record itself.
    Json& rData() const { return *m_record; }
    PlayerRecord record() const { return PlayerRecord(*m_record); }
    /// Saves the record on the device and marks it as changed.
    void setDC();
    /// Makes the changes at once, with one save when they are all made: a purchase's price and what it buys
    /// are on the device together or not at all, and the frame that makes them waits for the disk once.
    void changeTogether(const Callback& changes);
    /// Posts the record to the back end if it has changed since the last post.
    void submitData();

    /// The introduction is due.
    bool intro() const { return boolAt(rData(), "intro"); }
    void setIntro(bool due);
    /// The last back-end message opened; -1 while no record is loaded.
    int messageID() const { return isLoaded() ? record().get(Field::messageID) : -1; }
    void setMessageID(int id);
    /// Relief gifts taken on this login day.
    int daily() const { return record().get(Field::dailyGifts); }
    void countDailyGift();

    // Balances and consumables stay between 0 and the largest 32-bit value. A negative amount spends.

    int coin() const { return record().get(Field::coin); }
    int cash() const { return record().get(Field::cash); }
    int balance(Currency currency) const { return currency == Currency::Coin ? coin() : cash(); }
    void addMoney(Currency currency, int amount);
    void addCoin(int amount) { addMoney(Currency::Coin, amount); }
    void addCash(int amount) { addMoney(Currency::Cash, amount); }

    int aim() const { return record().get(Field::aim); }
    int unsnooker() const { return record().get(Field::unsnooker); }
    void addAim(int amount);
    void addUnSnooker(int amount);

    /// The owned cues in the order acquired; an expired trial cue is still among them.
    std::vector<int> cues() const { return record().ids(Field::cues); }
    /// The cue in use.
    int cc() const { return record().get(Field::cueInUse); }
    void setCc(int id);
    CueDef ccDef() const { return record().cue(cc()); }
    void addCue(int id);
    /// Owned, and not a trial cue whose time is up.
    bool validCue(int id) const;
    /// None before the loan and once that cue has been bought.
    std::optional<TrialCue> trial() const;
    /// Lends a cue that is not owned for three days and puts it in use.
    void addTrialCue(int id);

    int getCueLevel(int id, CueTrait trait) const;
    int cueUpgradeCost(int id, CueTrait trait) const;
    /// Raises the level by one. The caller keeps to the cue's top level and takes the coins.
    void upgradeCue(int id, CueTrait trait);

    /// The owned themes.
    std::vector<int> allTables(TableFamily family) const { return record().ids(Field::themes(family)); }
    /// The theme in use; 0 is the default cloth.
    int ct(TableFamily family) const { return record().get(Field::themeInUse(family)); }
    void setCt(TableFamily family, int id);
    void addTable(int id, TableFamily family);

    int level() const { return record().get(Field::level); }
    int exp() const { return record().get(Field::exp); }
    /// The highest mission unlocked. It only ever rises, and so does the best break.
    int trainingLevel() const { return record().get(Field::trainingLevel); }
    void setTrainingLevel(int level);
    int snookerbb() const { return record().get(Field::bestBreak); }
    void setSnookerbb(int points);

    /// The all-round privilege is running.
    bool superme() const;
    /// The one-day privilege, which is sold only once, has been bought.
    bool boughtSM1() const { return record().has({"superme1"}); }
    /// The privilege runs for `days` from now, in place of any time left.
    void buySuperme(int days);
    /// The two largest units of the time left, such as "2d 5h "; empty without a privilege.
    Text supermeLeft() const;

    bool hasVipLevel(int level) const { return record().holds(Field::vip, level); }
    bool isVip() const { return !record().ids(Field::vip).empty(); }
    int getBuddyCapacity() const;
    bool ads() const { return boolAt(rData(), "ads", true); }
    QString country() const { return textAt(rData(), "country", "US"); }

private:
    bool isLoaded() const { return m_record != &m_beforeLoad; }
    void prepareRecord();
    void endExpiredTrial();
    void save(const RecordField& field, int value);
    void addUses(const RecordField& field, int amount, void (DataEventManager::*changed)(), ArchId usage);

    Moth& m_moth;
    DataEventManager& m_events;
    Setting& m_setting;
    ArchManager& m_archs;
    MothDataSaver m_saver;

    QString m_playerID;
    QString m_playerName;
    Json m_beforeLoad = Json::object();
    Json* m_record = &m_beforeLoad;
    bool m_changed = false;
    /// Within `changeTogether`: how deep, and whether a save waits for the end.
    int m_together = 0;
    bool m_saveWaits = false;
};

} // namespace brix
