#pragma once

#include "engine/sim/BaseSimulator.h"
#include "stage/Clip.h"

namespace brix {

class AdjustButtons;
class BallLayer;
class CueMessage;
class CueView;
class GuideView;
class InHandView;
class SoundManager;
class TableSkin;

/// Shows and sounds a simulator, in table pixels about the middle of the playing area.
///
/// It follows the simulator by itself on every frame and tells it where the pointer is. Presses and
/// releases pass through it to the play session, but for a press on a fine-adjust button.
/// Either may be destroyed first, as long as no frame runs with only one of the two.
class TableView final : public Clip, private TableObserver {
public:
    TableView(Clip& parent, ISimulator& table, SoundManager& sound);

    /// The simulator's `update`, shown in the same frame. A play session calls this in its place.
    void step();
    /// The messages on show, oldest first.
    QStringList messages() const;

private:
    void feedPointer();
    void mirror();
    void playContacts();

    void onCueHit(double volume) override;
    void onBallHit(double volume) override;
    void onCushionHit(double volume) override;
    void onPocketHit(bool objectBall) override;
    void onPocketEffect(Vec2 pocket) override;
    void onRack() override;
    void onCueMessage(const std::string& text) override;

    ISimulator& m_table;
    SoundManager& m_sound;
    /// The contacts of one frame sound as one: a break's dozens would add up to a crackle.
    double m_ballVolume = 0;
    double m_cushionVolume = 0;

    Clip& m_graphic;
    TableSkin& m_skin;
    Clip& m_areas;
    GuideView& m_guide;
    BallLayer& m_balls;
    CueView& m_cue;
    InHandView& m_inHand;
    Clip& m_effects;
    CueMessage& m_messages;
    AdjustButtons& m_adjust;
};

} // namespace brix
