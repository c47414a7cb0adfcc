#pragma once

#include "Tour.h"

// Each chapter is one file, and is listed in main.cpp.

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

} // namespace brix::tour
