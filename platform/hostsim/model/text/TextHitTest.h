// Text at a point of the pasteboard: the composed lines of a text frame's content (its child 0)
// read back from a point to a text index. The text hit test utility (0x1D317) answers with the
// story and the position in the frame's own lines; the content's 0xCA12 with the fractional
// index in the table cell under the point.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/PMPoint.h"

namespace hostsim {

class ImplementationTable;

class TextHitTest {
public:
    // The fractional text index under the pasteboard point among the lines of the frame that the
    // content belongs to: the lines of its columns (cells false) or of its tables' cells (cells
    // true). The whole part names the character, the fraction how far across it the point lies;
    // -1 when no such line holds the point.
    static double IndexAt(IDataBase *db, UID content, const PMPoint &pasteboardPoint, bool cells);
    // The other way: the pasteboard point halfway up the line of the frame that shows the text
    // index, at the left edge of its character (after the line's last one for the index that
    // ends the line); false when no composed column line of the frame shows it.
    static bool PointAt(IDataBase *db, UID frame, int32_t index, PMPoint &pasteboardPoint);
};

void RegisterTextHitImplementations(ImplementationTable &table);

} // namespace hostsim
