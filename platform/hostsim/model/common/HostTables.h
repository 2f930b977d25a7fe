// Tables anchored in stories, one grid each: body rows and columns with their heights and widths,
// merged areas, and a text per cell.
//
// A table sits in the primary thread of its story (or in a cell's text) as an owned item (kTableAnchorClass) followed
// by the characters it takes: one kTableAnchorChar per body row (header and footer rows take none). Each cell's text
// is a thread of the story, made after the story's other threads. The composer lays the anchor out as one line as high
// as the table and as wide as its columns, and composes each cell's thread in the cell's parcel: the cell's width, as
// many lines as the cell's height holds, its top left corner at 0; a table anchored in a cell's text is a line of that
// cell. The table frame (kTableFrameClass) is a child of the column that showed the anchor when the table was made, or
// of the frame of the table whose cell holds it; the parcel matrix takes a cell's parcel to the table frame's
// coordinates, whose origin is the table's top left corner.
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/TableTypes.h"

namespace hostsim {

class ImplementationTable;

inline constexpr ClassID kTableClass = hostid::kClass_B608;
inline constexpr ClassID kTableFrameClass = hostid::kClass_227;
inline constexpr ClassID kTableAnchorClass = hostid::kClass_B651;
inline constexpr ClassID kCellTextClass = hostid::kClass_7F1241;
inline constexpr char16_t kTableAnchorChar = 0x16;

// What a new table is made of. Merged areas cover more than one address and do not overlap; the
// texts are those of the cells that begin at an address (row by row), missing ones empty.
struct TableSpec {
    std::vector<double> rowHeights;
    // The first and the last rows; at least one body row stays between them.
    int32_t headerRows = 0;
    int32_t footerRows = 0;
    std::vector<double> colWidths;
    std::vector<GridArea> merged;
    std::vector<std::u16string> cellTexts;
};

// The line a table anchored at a position takes: its characters (0 when no table is anchored
// there), its height and its width.
struct TableLine {
    int32_t chars = 0;
    double height = 0;
    double width = 0;
};

class HostTables {
public:
    // The builder's edit, outside any command (no undo step): a table anchored before the position
    // of the story's primary thread, or of a cell's text of one of its tables (its frame then a
    // child of that table's frame). kInvalidUID when the story, the position or the spec is not
    // fit for one.
    static UID CreateTable(IDataBase *db, UID story, int32_t position, const TableSpec &spec);
    // The table whose cell's text holds the position (its terminator included); kInvalidUID for
    // none.
    static UID GetCellTable(IDataBase *db, UID story, int32_t position);
    // The tables anchored in the story, in text order.
    static std::vector<UID> GetTables(IDataBase *db, UID story);
    static UID GetTableFrame(IDataBase *db, UID table);
    // Where the table frame is drawn: the text frame whose column shows the anchor, and the table
    // frame's coordinates to that frame's inner ones; false while the table is not composed.
    static bool GetTableFramePlace(IDataBase *db, UID table, UID &frame, PMMatrix &toFrame);
    // The area of the cell that covers the address; empty outside the table.
    static GridArea GetCellArea(IDataBase *db, UID table, const GridAddress &at);

    // The text object of the cell whose thread holds the position (its terminator included),
    // counted, as interface 0x7F0723; null outside the story's cells.
    static IPMUnknown *QueryCellTextAt(IDataBase *db, UID story, int32_t position);

    // The cell style of every cell that begins in the area (the utility's edit); false outside.
    static bool SetCellStyle(IDataBase *db, UID table, const GridArea &area, UID style);

    // What the composer asks.
    static TableLine TableLineAt(IDataBase *db, UID story, int32_t position);
    // Adds the lines of the cells of the story's tables whose anchor line is among the lines.
    static void ComposeCells(IDataBase *db, UID story, const std::u16string &text,
                             std::vector<ComposedLineData> &lines);
};

void RegisterTableImplementations(ImplementationTable &table);

} // namespace hostsim
