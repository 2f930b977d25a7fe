// Painting of one text mark over the laid-out lines of its range: one rectangle per line (one per
// glyph on lines whose glyphs are placed one by one), enlarged by the record's outsets and stroked
// in the record's shape and colour.
#pragma once

#include <cstdint>

class IDataBase;
class IGraphicsPort;
class ILineIteratorSource;
class IxMarkDrawData;
class PMMatrix;

// Paints the mark over [start, start + length) of the story whose wax strand is given.
void PaintMarkText(IDataBase *db, ILineIteratorSource *wax, int32_t start, int32_t length, IGraphicsPort *port,
                   const PMMatrix &matrix, const IxMarkDrawData &data);
