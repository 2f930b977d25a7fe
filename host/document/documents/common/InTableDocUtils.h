// The members of InTableUtils whose bodies need this library: they cannot sit below it.
#pragma once

#include "host/core/InTableUtils.h"

class InTableDocUtils : public InTableUtils {
public:
    // Queries and cell edits (host/document/tables/InTableDocUtilsCells.cpp).
    // 1 when a table is anchored in [first, first + length) of the story, else 0; the list, when
    // given, is emptied and receives those tables in the story's order.
    static int32_t GetTables(const IxUIDRef &story, int32_t first, int32_t length, IxUIDRefList *tables);
    // The number of the table's characters in its story, with the story and the anchor's index
    // (empty and -1 without an anchor). Either output may be null.
    static int32_t GetTableTextRange(const IxUIDRef &table, IxUIDRef *story, int32_t *first);
    // The text of the cell that begins at (row, column): story, first and last index and length;
    // all 0 and empty at an address where no cell begins. Always 0.
    static int32_t GetCellTextRange(const IxUIDRef &table, int32_t column, int32_t row, IxUIDRef &story, int32_t &first,
                                    int32_t &last, int32_t &length);
    // 1 when the index lies in a table cell's text, with the table and the cell's column and row
    // (else the empty table and -1); any output may be null.
    static int32_t GetCellAtTextIndex(const IxUIDRef &story, int32_t index, IxUIDRef *table, int32_t *column,
                                      int32_t *row);
    // The space inside the cell's strokes (centred on the grid lines), in points. Always 0.
    static int32_t GetCellInnerSize(const IxUIDRef &table, int32_t column, int32_t row, double &width, double &height);
    // One undoable host command; 0x90002 when the table cannot make it.
    [[nodiscard]] static int32_t DeleteTable(const IxUIDRef &table);
    // The fill of the cell holding the index: the swatch of that name, when the document has it,
    // and the tint in percent. 0 and no change outside a cell; 0x9000B when the table refuses.
    [[nodiscard]] static int32_t SetCellFill(const IxUIDRef &story, int32_t index, const ZTWString &swatch,
                                             double tint);
    // The text insets of the cell holding the index; as SetCellFill otherwise.
    [[nodiscard]] static int32_t SetCellInsets(const IxUIDRef &story, int32_t index, const ZTRealRect &insets);

    // Reading host tables (host/document/tables/InTableDocUtilsRead.cpp). The value is emptied, then
    // takes the table's rows with their kinds, heights and widths, the table and cell styles by
    // name (escaped), the attributes the table, its rows, columns and cells carry (those equal to
    // the style's left out), every cell's span and text, and the plug-in's records on the table.
    // The options go to the story reader. 0, also with the value empty for an object that is no
    // table; else the first error met (what was read stays).
    [[nodiscard]] static int32_t ReadTable(const UIDRef &table, IxTabObjInImpl &value, int32_t options);
    [[nodiscard]] static int32_t GetTableObj(const IxUIDRef &table, IxTabObjInImpl &value, int32_t options);

    // Colour usage of a table (body in host/document/tables/InTableDocUtilsColors.cpp): 2 when its
    // attributes or cell texts use a colour outside the names, 1 when only colours inside them,
    // else 0; the walk stops at 2. 0, or the first failure of a check.
    [[nodiscard]] static int32_t ScanTableAttributes(const IxUIDRef &table, const LBArray2 &names, int32_t &status);

    // Putting tables into stories (host/document/tables/InTableDocUtilsPut.cpp).
    // The interchange table made at the index of the story: a compacted copy's rows, columns,
    // merges, table and cell styles, attributes, cell texts and the plug-in's records; mark ends
    // at the index stay there. 0 with the new table in the output (the empty reference when the
    // story has no document or workspace); else the first error, the output left as it was and
    // what was made before kept.
    [[nodiscard]] static int32_t PutTableIntoStory(const IxTabObjInImpl &table, const UIDRef &story, int32_t index,
                                                   IxLayObjErrHandler *errors, UIDRef &out);
    // The host's create command: the new table, or the empty reference when the host makes none.
    static UIDRef CreateTable(const UIDRef &story, int32_t index, int32_t bodyRows, int32_t columns, double width,
                              double height, int32_t headerRows, int32_t footerRows);
    // 0, or 0x90009 (0x9000A) when the table takes no such height (width).
    [[nodiscard]] static int32_t SetRowHeight(const UIDRef &table, int32_t row, double height);
    [[nodiscard]] static int32_t SetColumnWidth(const UIDRef &table, int32_t column, double width);

    // Cells for the table facades (host/document/tables/InTableDocUtilsCellArea.cpp). The span of the
    // cell that begins at (row, column): 0, else 0x90002 with both 0 for no table or where no cell
    // begins.
    [[nodiscard]] static int32_t GetCellArea(const IxUIDRef &table, int32_t row, int32_t column, int32_t &rowSpan,
                                             int32_t &columnSpan);
    // The rectangle of the cell holding the text index, merged cells whole, in points from the
    // table's top left corner: 0, else 0x90002 with an empty rectangle outside every cell.
    [[nodiscard]] static int32_t GetCellBounds(const IxUIDRef &story, int32_t index, ZTRealRect &bounds);
    // That cell's text with its runs and marks into the story value (replacing its thread), the
    // options as the story reader takes them. 0x90002 where no cell begins, else the reader's result.
    [[nodiscard]] static int32_t ReadCellStory(const IxUIDRef &table, int32_t row, int32_t column, InStory &story,
                                               int32_t options);
};
