#pragma once

#include "engine/sim/SimType.h"
#include "stage/Clip.h"

// The small pieces by which many screens show a game or a player.

namespace brix {

class Label;
class PlayerData;
struct SystemInfo;

Text nameOf(SimType game);
/// As the game server knows it.
QString wordOf(SimType game);
/// The colour of the game's cards.
QColor colorOf(SimType game);
/// "Level 27".
Text levelText(int level);
/// The share in percent, cut after one decimal: "66.6%"; "0%" of nothing.
QString percentText(qint64 part, qint64 whole);

/// The ball that stands for the game, about its origin.
Clip& addGameBall(Clip& parent, SimType game, double radius);
/// The experience bar "expprog" with its text "exp", about their origin.
Clip& addExperience(Clip& parent, const PlayerData& player, double width);
/// "iconVip", shown for a VIP, for the corner of a picture.
Clip& addVipMark(Clip& parent, bool isVip, QPointF place, double size = 30);
/// The game's name in brass over its tagline, about its origin.
Clip& addLogo(Clip& parent, const SystemInfo& system);
/// Says in the middle of a list that it is empty.
Label& addEmptyNote(Clip& parent, const Text& words, QPointF place);

} // namespace brix
