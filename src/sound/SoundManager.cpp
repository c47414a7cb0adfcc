/*
 * Turns requests for sounds into paths of shipped files and hands them to the platform's audio.
 * Effects pass through `playEffect`, which tests the setting, and then `open`, which does not;
 * chat clips and voice messages go through `speak`, which sees to it that a waiting caller is told
 * even when nothing plays. The channels kept as members show whether the ticking, the search sound
 * or a chat clip is still playing, and so hold back a second one.
 */
#include "sound/SoundManager.h"

#include "profile/Setting.h"
#include "sdk/Moth.h"

#include <QDir>

namespace brix {
namespace {

constexpr auto effectsFolder = "data/effects/";
constexpr int searchRepeats = 99'999;
constexpr int longestCombo = 5;

/// A tag comes from the opponent and becomes part of a path.
bool isClipTag(const QString& tag)
{
    // Qt counts letters and digits of every script, hence the limit to ASCII. A tag such as "../x"
    // fails on its dots and slash, so it cannot lead out of the clip folder.
    const auto isAllowed = [](QChar character) {
        return character < u'\x80' && character.isLetterOrNumber();
    };
    return !tag.isEmpty() && std::ranges::all_of(tag, isAllowed);
}

} // namespace

SoundManager::SoundManager(Moth& moth, const Setting& setting)
    : m_platform(moth.platform())
    , m_setting(setting)
    , m_music(moth, setting)
{
    QStringList effects;
    // `entryList` gives bare file names, so the folder is put in front of each.
    for (const QString& file : QDir(m_platform.shipped.path(effectsFolder)).entryList({"*.wav"}))
        effects << m_platform.shipped.path(effectsFolder + file);
    m_platform.audio->prepare(effects);
}

bool SoundManager::soundOn() const
{
    return m_setting.soundOn();
}

void SoundManager::playCombo(int pots)
{
    // Two pots play "score2x", and seven play "score5x", the highest there is.
    if (pots > 1)
        playEffect(QString("score%1x").arg(std::min(pots, longestCombo)));
}

void SoundManager::randomSign()
{
    playOneOf("sign", 3);
}

void SoundManager::randomApploud()
{
    playOneOf("aploud", 4);
}

void SoundManager::playClockSound()
{
    // With sound off the channel stays empty, so a later call tries again.
    if (!m_clockTick)
        m_clockTick = playEffect("timeup");
}

void SoundManager::playSearchingSound()
{
    if (!m_search)
        m_search = playEffect("searching", 1, searchRepeats);
}

void SoundManager::playVChat(const QString& tag, const QObject* context, Callback ended)
{
    if (!m_setting.soundOn() || m_chatClip || !isClipTag(tag)) {
        runIfSet(ended);
        return;
    }
    // The clip itself is tied to this manager; `context` only guards the callback.
    m_chatClip = speak({.path = m_platform.shipped.path("data/sfx/" + tag + ".mp3")}, this,
                       whileAlive(context, [ended = std::move(ended)] { runIfSet(ended); }));
}

void SoundManager::playVoice(const QByteArray& mp3, const QObject* context, Callback ended)
{
    // The channel is not kept, so a voice message does not count as a chat clip in `vChatPlaying`.
    speak({.bytes = mp3}, context, ended);
}

SoundChannel SoundManager::playEffect(const QString& name, double volume, int repeats)
{
    return m_setting.soundOn() ? open(name, volume, repeats) : SoundChannel();
}

SoundChannel SoundManager::open(const QString& name, double volume, int repeats)
{
    const QString path = m_platform.shipped.path(effectsFolder + name + ".wav");
    return m_platform.audio->play({.path = path, .volume = volume, .repeats = repeats}, this);
}

void SoundManager::playOneOf(const QString& group, int count)
{
    playEffect(group + QString::number(1 + m_platform.random.below(count)));
}

SoundChannel SoundManager::speak(Sound voice, const QObject* context, const Callback& ended)
{
    voice.kind = Sound::Kind::Voice;
    const SoundChannel channel =
        m_platform.audio->play(std::move(voice), context, [ended](bool) { runIfSet(ended); });
    // Without a channel nothing will play to an end, so the caller is told here.
    if (!channel)
        runIfSet(ended);
    return channel;
}

} // namespace brix
