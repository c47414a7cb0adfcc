/*
 * Keeps the local player's live record: loads it, brings it into its present shape, and offers
 * methods that pair a change with its event, its achievement and a save. `m_record` points at an
 * empty placeholder until `init` has fetched the data, and then at the saver's own object. Changes
 * end in `setDC`, which saves on the device at once or, inside `changeTogether`, when the
 * outermost call ends. `submitData` posts the record to the back end if it has changed since the
 * last post. `init` has to come first, because `setDC` does nothing before the record is loaded.
 */
#include "profile/GlobalDatas.h"

#include "profile/ArchManager.h"
#include "profile/DataEventManager.h"
#include "profile/Migration.h"
#include "profile/Setting.h"
#include "sdk/Moth.h"

#include <QScopeGuard>

namespace brix {
namespace {

constexpr double dayMs = 86'400'000;
constexpr double trialMs = 3 * dayMs;

/// The edition whose new players get no adverts and a purse to start with.
constexpr auto giftEditionId = "cn.fernwick.brix";
constexpr int giftCoins = 25000;
constexpr int giftCash = 10;

} // namespace

GlobalDatas::GlobalDatas(Moth& moth, DataEventManager& events, Setting& setting, ArchManager& archs)
    : m_moth(moth)
    , m_events(events)
    , m_setting(setting)
    , m_archs(archs)
    , m_saver(moth)
{}

void GlobalDatas::init(const QString& userID, const QString& userName, Callback loaded)
{
    m_playerID = userID;
    m_playerName = userName;
    m_saver.setUid(userID);
    m_setting.init(userID);
    // The callback keeps `this`, so the object must outlive the load. The order inside matters:
    // the record has to be in its present shape before `m_archs` reads it, and storing the
    // experience again yields the levels gained by it, which `addLevels` then counts.
    m_saver.getData([this, loaded = std::move(loaded)] {
        m_record = &m_saver.data();
        prepareRecord();
        m_archs.init(m_moth.ServerTime());
        m_archs.addLevels(record().setExp(exp()));
        endExpiredTrial();
        runIfSet(loaded);
    });
}

void GlobalDatas::prepareRecord()
{
    Json& data = rData();
    const QString country = m_moth.native().countryCode();
    const QString device = m_moth.native().macAddress();
    const bool isNew = !record().has(Field::prevLogin);

    data["name"] = m_playerName;
    if (isNew) {
        // These are version-1 keys, because a record without a version goes through `migrate`
        // below: "device" becomes "dev", and a purse of 25000 and 10 is carried over under "coin"
        // and "cash".
        data.update({{"id", m_playerID}, {"country", country}, {"device", device}, {"ads", true}});
        if (m_moth.AppID() == giftEditionId)
            data.update({{"ads", false}, {"coin", giftCoins}, {"cash", giftCash}});
    }
    if (intAt(data, "v") != PlayerRecord::version)
        m_saver.reset(migrate(data, device));
    // Set after the migration, which carries neither key over and would drop them.
    if (isNew)
        data.update({{"msdID", 0}, {"intro", true}});

    data["country"] = country;
    data["id"] = m_playerID;
    if (!record().has({"dev"}))
        data["dev"] = device;
    if (!record().has(Field::messageID.path))
        record().set(Field::messageID, m_setting.messageID());
}

void GlobalDatas::endExpiredTrial()
{
    const auto loan = trial();
    if (!loan || loan->expiry > m_moth.ServerTime())
        return;
    // Done even if the player was told at an earlier login. The cue stays in the owned list, where
    // `validCue` turns it down.
    if (cc() == loan->id)
        record().set(Field::cueInUse, 0);
    // The 0 stored here marks the notice as given, so it does not come back at the next login.
    if (loan->expiry > 0) {
        record().put({"trial", "t"}, 0);
        setDC();
        emit m_events.notice({"Expired", "到期"}, {"Trial cue expired!", "试用球杆已到期！"});
    }
}

void GlobalDatas::setDC()
{
    if (!isLoaded())
        return;
    m_changed = true;
    if (m_together > 0)
        m_saveWaits = true;
    else
        m_saver.flush();
}

void GlobalDatas::changeTogether(const Callback& changes)
{
    ++m_together;
    // The guard also runs if `changes` throws. With two nested calls, the inner end takes the
    // depth from 2 to 1 and leaves `m_saveWaits` alone; the outer end reaches 0 and saves once.
    const auto saved = qScopeGuard([this] {
        if (--m_together == 0 && std::exchange(m_saveWaits, false))
            m_saver.flush();
    });
    changes();
}

void GlobalDatas::submitData()
{
    if (std::exchange(m_changed, false))
        m_saver.flush(true);
}

void GlobalDatas::save(const RecordField& field, int value)
{
    record().set(field, value);
    setDC();
}

void GlobalDatas::setIntro(bool due)
{
    rData()["intro"] = due;
    setDC();
}

void GlobalDatas::setMessageID(int id)
{
    save(Field::messageID, id);
}

void GlobalDatas::countDailyGift()
{
    record().add(Field::dailyGifts, 1);
    setDC();
}

void GlobalDatas::addMoney(Currency currency, int amount)
{
    if (amount == 0)
        return;
    const bool coins = currency == Currency::Coin;
    if (amount < 0) {
        // Counts only what the balance can cover, so it must be read before the record changes:
        // with 30 coins, an amount of -50 gives max(-50, -30) = -30 and 30 spent.
        const int spent = -std::max(amount, -balance(currency));
        m_archs.addArchByValue(coins ? ACH_USE_COIN : ACH_USE_CASH, spent);
        emit m_events.moneyPaid();
    } else {
        emit m_events.moneyReceived();
    }
    record().add(coins ? Field::coin : Field::cash, amount);
    if (coins)
        emit m_events.coinChanged();
    else
        emit m_events.cashChanged();
    setDC();
}

void GlobalDatas::addAim(int amount)
{
    addUses(Field::aim, amount, &DataEventManager::aimChanged, ACH_USE_AIM);
}

void GlobalDatas::addUnSnooker(int amount)
{
    addUses(Field::unsnooker, amount, &DataEventManager::unsnookerChanged, ACH_USE_UNSNOOKER);
}

void GlobalDatas::addUses(const RecordField& field, int amount, void (DataEventManager::*changed)(),
                          ArchId usage)
{
    if (amount == 0)
        return;
    record().add(field, amount);
    emit(m_events.*changed)();
    // Exactly -1 is one use; larger deductions and top-ups do not move the achievement.
    if (amount == -1)
        m_archs.addArchByValue(usage, 1);
    setDC();
}

void GlobalDatas::setCc(int id)
{
    save(Field::cueInUse, id);
    emit m_events.cueChanged();
}

void GlobalDatas::addCue(int id)
{
    // Buying the cue on loan ends the loan: "done" is no object, so `trial` finds none from then
    // on. The id has to leave the list first, or `addId` below would refuse it as already owned.
    if (const auto loan = trial(); loan && loan->id == id) {
        record().put(Field::trial, "done");
        record().removeId(Field::cues, id);
    }
    if (!record().addId(Field::cues, id))
        return;
    m_archs.setArchByValue(ACH_BUY_CUE, static_cast<int>(cues().size()));
    emit m_events.cueChanged();
    setDC();
}

bool GlobalDatas::validCue(int id) const
{
    const auto loan = trial();
    const bool expired = loan && loan->id == id && loan->expiry <= m_moth.ServerTime();
    return record().holds(Field::cues, id) && !expired;
}

std::optional<TrialCue> GlobalDatas::trial() const
{
    const Json& loan = record().at(Field::trial);
    if (!loan.is_object())
        return std::nullopt;
    return TrialCue{intAt(loan, "c"), record().time({"trial", "t"})};
}

void GlobalDatas::addTrialCue(int id)
{
    if (!record().addId(Field::cues, id))
        return;
    // Stored before `setCc`, whose save then covers the loan as well. A cue whose loan has expired
    // is still in the list, so it cannot be lent again.
    record().put(Field::trial, {{"c", id}, {"t", m_moth.ServerTime() + trialMs}});
    setCc(id);
}

int GlobalDatas::getCueLevel(int id, CueTrait trait) const
{
    const CueDef cue = record().cue(id);
    return trait == CueTrait::Aim ? cue.a : cue.p;
}

int GlobalDatas::cueUpgradeCost(int id, CueTrait trait) const
{
    // The prefix is needed because this method hides the free function of the same name.
    return brix::cueUpgradeCost(trait, getCueLevel(id, trait));
}

void GlobalDatas::upgradeCue(int id, CueTrait trait)
{
    record().upgradeCue(id, trait);
    setDC();
}

void GlobalDatas::setCt(TableFamily family, int id)
{
    save(Field::themeInUse(family), id);
}

void GlobalDatas::addTable(int id, TableFamily family)
{
    if (!record().addId(Field::themes(family), id))
        return;
    // The achievement follows both families together: 2 snooker themes and 3 pool themes count as
    // 5.
    const auto owned = allTables(TableFamily::Snooker).size() + allTables(TableFamily::Pool).size();
    m_archs.setArchByValue(ACH_BUY_TABLE, static_cast<int>(owned));
    emit m_events.tableChanged();
    setDC();
}

void GlobalDatas::setTrainingLevel(int level)
{
    if (level <= trainingLevel())
        return;
    record().set(Field::trainingLevel, level);
    m_archs.setArchByValue(ACH_TRAINNING, level);
    setDC();
}

void GlobalDatas::setSnookerbb(int points)
{
    if (points > snookerbb())
        save(Field::bestBreak, points);
}

bool GlobalDatas::superme() const
{
    return record().time(Field::superme) > m_moth.ServerTime();
}

void GlobalDatas::buySuperme(int days)
{
    if (days == 1)
        rData()["superme1"] = true;
    record().put(Field::superme, m_moth.ServerTime() + days * dayMs);
    setDC();
    emit m_events.supermeChanged();
}

Text GlobalDatas::supermeLeft() const
{
    if (!superme())
        return {};
    // Whole seconds, rounded down. 3605 seconds give "1h ", as the 0 minutes are left out; under
    // one second the text is empty though the privilege still runs.
    const auto seconds = static_cast<qint64>((record().time(Field::superme) - m_moth.ServerTime()) / 1000);
    const auto piece = [](qint64 count, const Text& unit) {
        return count > 0 ? Text::number(count) + unit : Text();
    };
    const Text d = piece(seconds / 86400, {"d ", "天"});
    const Text h = piece(seconds / 3600 % 24, {"h ", "小时"});
    const Text m = piece(seconds / 60 % 60, {"m ", "分钟"});
    const Text s = piece(seconds % 60, {"s ", "秒"});
    return seconds >= 86400 ? d + h : seconds >= 3600 ? h + m : m + s;
}

int GlobalDatas::getBuddyCapacity() const
{
    constexpr int capacityByVipLevel[] = {10, 30, 50, 100};
    // The level is the index, so it must stay within 0 (no VIP) to 3.
    return capacityByVipLevel[record().vipLevel()];
}

} // namespace brix
