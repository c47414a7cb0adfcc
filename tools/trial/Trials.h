#pragma once

#include "bench/Bench.h"

/// The benchmarks that play the whole game. Each returns false when a figure that must be zero is not.
namespace brix::bench {

/// Times the frames of every screen and popup of the tour, the switches and each table, at 1920 x 1080.
bool runFrames(Amount framesOfAiming);

/// Feeds damaged copies of honest inputs to every border of the game and the server, and has players of a
/// running server write as each other through its sockets. Nothing refused may change anything.
bool runHostile(Amount inputs);

/// Kills a game, and a server with several writers, as they save; cuts the power of their small disk, and
/// fills it. Everything acknowledged must be found afterwards, in a sound database.
bool runCrash(Amount kills);

/// Searches for the shots that pass each snooker task, up to the task with that number.
bool runTasks(Amount lastTask);

/// Two games play each other over an uneven network, and the replay is watched.
bool runMatches(Amount matches);

/// Presses, drags, types and cuts the network at random, for minutes of game time.
bool runMonkey(Amount minutes);

} // namespace brix::bench
