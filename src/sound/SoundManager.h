#pragma once

#include "sound/MusicPlayer.h"

namespace brix {

/// Every sound of the game. Turning `soundOn` off refuses new effects and clips, but stops none.
class SoundManager final : public QObject {
public:
    SoundManager(Moth& moth, const Setting& setting);

    bool soundOn() const;

    void playButtonSound() { playEffect("button"); }
    void playAlertSound() { playEffect("alert"); }
    void playWinSound() { playEffect("win"); }
    void playTurnRing() { playEffect("turnring"); }
    void playCueHitSound(double volume) { playEffect("cueHit", volume); }
    void playPocketHitSound() { playEffect("pocketHit"); }
    void playRackSound() { playEffect("rack"); }
    void playMatchFound() { playEffect("matchfound"); }
    void playEffectSound() { playEffect("tooleffect"); }
    void playCoinMove() { playEffect("coin"); }
    void playCoinAdd() { playEffect("coinDrop"); }
    void playTimeup() { playEffect("countdown"); }
    void playTween() { playEffect("tweeneff"); }
    void playMultiplier() { playEffect("multiplier"); }
    void playLevelUp() { playEffect("levelup"); }
    void playPhewSound() { playEffect("swoosh"); }
    /// For that many pots in a row; nothing below two.
    void playCombo(int pots);
    void randomSign();
    void randomApploud();

    /// May be called on every frame: the ticking starts again only when it has ended.
    void playClockSound();
    void playSearchingSound();
    void stopSearchingSound() { m_search.stop(); }

    // These two play whatever `soundOn` says: their caller tests it. A volume given here holds from the
    // first sample, where one set on the channel may come too late for the click.
    SoundChannel playBallHitSound(double volume = 1) { return open("ballHit", volume); }
    SoundChannel playCushionSound(double volume = 1) { return open("cushionHit", volume); }

    bool vChatPlaying() const { return static_cast<bool>(m_chatClip); }
    /// Plays a shipped chat clip such as "cough3". `ended` runs exactly once: at once when sound is off,
    /// another clip plays or the tag is not letters and digits.
    void playVChat(const QString& tag, const QObject* context, Callback ended = {});
    /// Plays an opponent's voice message, whatever `soundOn` says, until its end or that of `context`.
    /// `ended` also runs when the bytes cannot be played.
    void playVoice(const QByteArray& mp3, const QObject* context, Callback ended = {});

    /// Starts the music side, once the player's record has loaded. Only the first call counts.
    void init() { m_music.init(); }
    /// Starts a song unless one plays, and fades it in.
    void playMusic() { m_music.play(); }
    void stopMusic() { m_music.stop(); }
    /// Fades to the level for play, or back to that for the menus.
    void setMusicIngame(bool ingame) { m_music.setIngame(ingame); }

private:
    SoundChannel playEffect(const QString& name, double volume = 1, int repeats = 0);
    SoundChannel open(const QString& name, double volume, int repeats = 0);
    void playOneOf(const QString& group, int count);
    SoundChannel speak(Sound voice, const QObject* context, const Callback& ended);

    Platform& m_platform;
    const Setting& m_setting;
    MusicPlayer m_music;
    SoundChannel m_clockTick;
    SoundChannel m_search;
    SoundChannel m_chatClip;
};

} // namespace brix
