#pragma once

#include "art/TableDesigns.h"

/// The pictures that the themes print on their cloth.
namespace brix::prints {

void orange(QPainter& painter, const Inks& inks);
void rose(QPainter& painter, const Inks& inks);
void diamond(QPainter& painter, const Inks& inks);
void soccer(QPainter& painter, const Inks& inks);
void skull(QPainter& painter, const Inks& inks);
void skullAndGuns(QPainter& painter, const Inks& inks);
void horse(QPainter& painter, const Inks& inks);
void unicorn(QPainter& painter, const Inks& inks);
void dragon(QPainter& painter, const Inks& inks);
void phoenix(QPainter& painter, const Inks& inks);
void stars(QPainter& painter, const Inks& inks);
void swords(QPainter& painter, const Inks& inks);
void showman(QPainter& painter, const Inks& inks);
void champion(QPainter& painter, const Inks& inks);
void porcelain(QPainter& painter, const Inks& inks);
void leopard(QPainter& painter, const Inks& inks);
void waves(QPainter& painter, const Inks& inks);
void leaves(QPainter& painter, const Inks& inks);
void crystals(QPainter& painter, const Inks& inks);

} // namespace brix::prints
