#pragma once

#include "Tour.h"

// Each chapter is one file, and is listed below.

namespace brix::tour {

void account(const Tour& tour);
void frame(const Tour& tour);
void gallery(const Tour& tour);
void lobby(const Tour& tour);
void match(const Tour& tour);
void table(const Tour& tour);
void training(const Tour& tour);
void menu(const Tour& tour);
void quickFire(const Tour& tour);
void shop(const Tour& tour);

struct Chapter {
    std::string_view name;
    void (*walk)(const Tour&);
};

/// Every chapter, in the order of a whole tour.
inline constexpr Chapter chapters[] = {
    {"account", account}, {"frame", frame},       {"gallery", gallery},      {"lobby", lobby},
    {"match", match},     {"menu", menu},         {"quick-fire", quickFire}, {"shop", shop},
    {"table", table},     {"training", training},
};

} // namespace brix::tour
