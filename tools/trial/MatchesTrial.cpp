/*
 * Plays whole matches between the two members of a Club and counts where their tables, payouts or
 * the replay differ. runMatches numbers the matches from 1, and playMatch seeds both its Random
 * and its Club from that number. Both Sides step in one frame loop and note tables as strings,
 * which are compared once the loop ends. Payouts must be checked before the replay, since
 * replaysAlike leaves the result screen that isPaidRightly reads.
 */
#include "Trials.h"
#include "driver/Club.h"
#include "play/replay/Player.h"
#include "support/Offscreen.h"
#include "ui/screen/MainMenu.h"
#include "ui/screen/PvpMatchEnd.h"

#include <iostream>

namespace brix::bench {
namespace {

using namespace test;

constexpr double longestMatchSeconds = 4 * 3600;

struct Faults {
    int disagreements = 0;
    int stalls = 0;
    int replayMismatches = 0;
    int wrongPayouts = 0;

    int total() const { return disagreements + stalls + replayMismatches + wrongPayouts; }
};

/// One side of a match: plays it, with the odd lapse, and notes what its table looked like.
class Side {
public:
    Side(Member& member, bool first, Random& random)
        : member(member)
        , m_first(first)
        , m_random(random)
    {
        member.cueist.choose = [&random](const ISimulator& table) {
            Shot shot = pottingShot(table, random);
            if (random.below(3) == 0)
                shot.spin = {random.between(-25, 25), random.between(-25, 25)};
            return shot;
        };
    }

    // A table is noted in two steps: lastSeen is taken when the state turns to setting power, and
    // joins beforeShots when it turns to in turn. Once won is set, the early return keeps lastSeen
    // at the final table, which the later checks rely on.
    void step()
    {
        const BasePvpGame* match = member.match();
        if (!match || won)
            return;
        const SimState& turn = member.table().state();
        if (const bool isNew = std::exchange(m_state, turn.state) != turn.state; isNew) {
            if (turn.isSettingPower())
                lastSeen = describe();
            else if (turn.isInturn() && !match->withRobot())
                beforeShots.push_back(lastSeen);
        }
        if (match->matchState().isMatchOver()) {
            won = match->stats().result().meWin;
            lastSeen = describe();
            return;
        }
        // Drawn once as a turn begins, so a lapse lasts for that whole turn; drawn in each frame,
        // it would be over almost at once.
        if (const bool myTurn = member.cueist.isMyTurn(); std::exchange(m_myTurn, myTurn) != myTurn)
            m_asleep = myTurn && m_random.below(40) == 0;
        if (!m_asleep)
            member.cueist.step();
    }

    Member& member;
    std::vector<std::string> beforeShots;
    std::string lastSeen;
    std::optional<bool> won;

private:
    std::string describe() const { return describeMatch(member.table(), member.match()->stats(), m_first); }

    bool m_first;
    Random& m_random;
    TurnState m_state = TurnState::TurnOver;
    bool m_myTurn = false;
    bool m_asleep = false;
};

// Compares shot by shot as far as both lists go. The final check adds one at most, however many of
// its parts fail: 12 shots against 11, with one differing pair, give 2.
int countDisagreements(const Side& ann, const Side& bob, bool bothStayed)
{
    const std::size_t common = std::min(ann.beforeShots.size(), bob.beforeShots.size());
    int count = 0;
    for (std::size_t shot = 0; shot < common; ++shot)
        count += ann.beforeShots[shot] != bob.beforeShots[shot];
    if (bothStayed)
        count += ann.beforeShots.size() != bob.beforeShots.size() || ann.lastSeen != bob.lastSeen ||
                 ann.won == bob.won;
    return count;
}

/// The stake is gone, and the winner has the pot that the result screen shows.
bool isPaidRightly(const Side& side, PvpMode mode)
{
    Game& game = side.member.game;
    game.waitFor<PvpMatchEnd>();
    // Text that is no number becomes 0 and fails the first test. With a cost of 100 and a pot of
    // 180, a winner must hold startingCoins + 80, a loser startingCoins - 100.
    const int pot = game.text("cointotal").remove(',').toInt();
    return pot > matchCost(mode) &&
           game.record().coin() == Club::startingCoins - matchCost(mode) + (*side.won ? pot : 0);
}

/// True as well for a match that left no record, as one lost on time does.
bool replaysAlike(const Side& side)
{
    Game& game = side.member.game;
    if (game.services().profile.setting.records().empty())
        return true;
    game.runUntil([&] {
        if (game.services().view.topPopUp())
            game.tap(QPointF(5, 630));
        return game.has("btnBack");
    });
    game.settle().tap("btnBack").waitFor<MainMenu>();
    const Player& replay = game.settle().tap("a4").settle().tap("m1.playBtn").waitFor<Player>();
    game.runUntil([&] { return game.services().view.topPopUp() != nullptr; }, longestMatchSeconds);
    return describeMatch(replay.getSimulator(), replay.stats(), true) == side.lastSeen;
}

void playMatch(int number, Faults& faults)
{
    // Declared before club, as the cueists in there keep a reference to it in choose.
    Random random(static_cast<std::uint64_t>(number));
    // Mode and type cycle with periods 5 and 3, so 15 matches in a row cover each pairing; number
    // 7 gives mode 3 and type 1.
    Club club(static_cast<PvpMode>(1 + number % 5), static_cast<std::uint64_t>(number));
    club.server->maxDelayMs = random.between(0, 400);
    club.startMatch(static_cast<SimType>(number % 3));
    Side ann(club.ann, true, random);
    Side bob(club.bob, false, random);

    // With -1 bob stays: the countdown starts below 0 and so never meets it.
    int framesUntilBobLeaves = random.below(5) == 0 ? random.below(60 * Clock::frameRate) : -1;
    bool bobLeft = false;
    club.ann.game.runUntil(
        [&] {
            if (framesUntilBobLeaves-- == 0 && !bob.won) {
                club.server->dropConnection(club.bob.game.platform());
                bobLeft = true;
            }
            ann.step();
            bob.step();
            return ann.won && (bob.won || bobLeft);
        },
        longestMatchSeconds);

    faults.disagreements += countDisagreements(ann, bob, !bobLeft);
    faults.wrongPayouts += !isPaidRightly(ann, club.mode) + (!bobLeft && !isPaidRightly(bob, club.mode));
    faults.replayMismatches += !replaysAlike(ann);
}

} // namespace

bool runMatches(Amount matches)
{
    const Offscreen application;
    Faults faults;
    int played = 0;
    while (played < matches.value_or(30)) {
        const int before = faults.total();
        try {
            // Counted before it is played, so a match that throws is not tried again, and the
            // faults it had already added stay.
            playMatch(++played, faults);
        } catch (const std::runtime_error& error) {
            std::cerr << error.what() << '\n';
            ++faults.stalls;
        }
        if (faults.total() > before)
            std::cerr << "match " << played << " went wrong\n";
    }
    report("matches", played);
    report("disagreements", faults.disagreements);
    report("stalls", faults.stalls);
    report("replay_mismatches", faults.replayMismatches);
    report("wrong_payouts", faults.wrongPayouts);
    return faults.total() == 0;
}

} // namespace brix::bench
