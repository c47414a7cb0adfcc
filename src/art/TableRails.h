#pragma once

#include "art/Tables.h"

namespace brix {

/// The frame of a table with its finish, sights and pocket plates. It spills onto the bed, which is
/// painted over it.
void drawRails(QPainter& painter, const TableShape& shape, const TableDesign& design);

} // namespace brix
