/*
 * Keeps a list of clips with their actions and, given a point, runs the action of the first live
 * clip that it hits. The list holds weak pointers, so a clip may be destroyed while it is listed.
 */
#include "ui/widget/Taps.h"

#include "sound/SoundManager.h"

namespace brix {

Taps::Taps(Services& services)
    : m_services(services)
{}

void Taps::on(Clip& part, Callback action, TapSound sound)
{
    // Entries of destroyed clips are cleared here, as `run` is const and merely skips them.
    std::erase_if(m_targets, [](const Target& target) { return !target.part; });
    part.setControl();
    m_targets.push_back({&part, std::move(action), sound});
}

bool Taps::run(QPointF point) const
{
    const auto found = std::ranges::find_if(
        m_targets, [&](const Target& target) { return target.part && target.part->hit(point); });
    if (found == m_targets.end())
        return false;

    const Callback action = found->action; // A copy: the action may add targets.
    if (found->sound == TapSound::Button)
        m_services.sound.playButtonSound();
    action();
    return true;
}

} // namespace brix
