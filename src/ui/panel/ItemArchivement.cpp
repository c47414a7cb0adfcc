/*
 * Builds one achievement row and builds it again after a reward is claimed. fill reads the stage
 * from the profile's ArchManager, clears the row and adds its parts anew, and addProgress adds the
 * bar and the reward while the achievement is unfinished. The row keeps no copy of the stage, so a
 * claim shows only once fill has run again.
 */
#include "ui/panel/ItemArchivement.h"

#include "art/Emblems.h"
#include "art/Gauges.h"
#include "art/Panel.h"
#include "profile/Profile.h"
#include "ui/widget/Wares.h"

namespace brix {
namespace {

constexpr double textLeft = -236;
constexpr ButtonStyle buttonStyle{.width = 116, .height = 42};

} // namespace

ItemArchivement::ItemArchivement(Clip& parent, Services& services, Taps& taps, ArchId id)
    : Clip(parent)
    , m_services(services)
    , m_taps(taps)
    , m_id(id)
{
    fill();
}

void ItemArchivement::fill()
{
    ArchManager& archs = m_services.profile.archs;
    const ArchRow& row = archDefine(m_id);
    const int stage = archs.archStage(m_id);
    const bool finished = stage >= ArchManager::finishedStage;

    removeParts();
    add<Panel>({}, centredBox(712, 87), PanelLook::Row, 12);
    // The stage counts from 1 and is the one being worked on, so only stars below it are lit: at
    // stage 3, stars 1 and 2. The first three stand at x -329, -298 and -267, with star 2 raised.
    for (int star = 1; star <= ArchRow::stageCount; ++star) {
        add<Emblem>({}, star < stage ? EmblemKind::Star : EmblemKind::UnlitStar, 34)
            .at(-298 + (star - 2) * 31, star == 2 ? -10 : 8);
    }
    const Label& title =
        add<Label>("title", row.name, TextStyle{.size = 19, .bold = true, .align = Align::Left, .width = 290})
            .at(textLeft, -24);
    add<Label>("desc", finished ? Text{"All Completed!", "全部完成!"} : row.describe(stage),
               TextStyle{.size = 15, .color = palette::quiet, .align = Align::Left, .width = 370})
        .at(textLeft, finished ? 8 : 1);
    Button& button = add<Button>("opbtn", Text{"Claim", "领取"}, buttonStyle).at(286, 0);
    // A finished achievement gets no tap handler, and returning here keeps addProgress from
    // looking up a stage for it.
    if (finished) {
        button.setTone(Tone::Outline);
        button.setText({"Done", "已完成"});
        return;
    }

    if (m_id == ACH_DAILY_SNOOKER_WIN || m_id == ACH_DAILY_POOL_WIN)
        add<Badge>("iconnew", palette::warning)
            .at(textLeft + title.textWidth() + 32, -24)
            .setText({"Daily", "每日"});
    addProgress(stage);
    if (!archs.isClaimable(m_id)) {
        button.setTone(Tone::Dark);
        button.setEnabled(false);
    }
    // archs refers to the profile's own manager, so the capture still holds when the tap comes,
    // long after fill has returned.
    m_taps.on(button, [this, &archs] {
        archs.claimReward(m_id);
        fill();
    });
}

void ItemArchivement::addProgress(int stageNumber)
{
    const ArchStage& stage = archDefine(m_id).stage(stageNumber);
    // Capped at the need, so a count of 7 where 5 are needed reads 5/5 and the bar stops at its
    // end.
    const int value = std::min(m_services.profile.archs.archValue(m_id), stage.need);
    add<Bar>("progbar", 240, 14).at(textLeft + 120, 25).setProgress(value, stage.need);
    add<Label>("prog", QString("%1/%2").arg(value).arg(stage.need),
               TextStyle{.size = 14, .align = Align::Left, .width = 130})
        .at(textLeft + 250, 25);
    add<Icon>("reward_type", tokenOf(stage.reward_type), 30).at(180, -13);
    add<Label>("reward_amount", Text::number(stage.reward),
               TextStyle{.size = 17, .bold = true, .color = palette::brass, .width = 80})
        .at(180, 18);
}

} // namespace brix
