// The tab-text conversion's side of generated tables: the aic table element joined from an
// object creator, and finished aic texts handed to a box.
#pragma once

#include <cstdint>

class ITabLineComposer;
class ITabTableEditor;
class IxTextTabArr;
class _DTabLineArr;
class ITabTxtSource;
class IVeskIxTabPlhHandler;
class IVeskIxTabTxtLEndDetect;
class IxBox;
class IxTabObjInImpl;
class TabObjDocData;
class IxUIDRef;
class _TDTxtRowArr3;
class TableObjCreator;
class ZTWString;
class ZTRealPolygon;
class ZTWriter;

class TabTxt {
public:
    // The table element (without document root) of the creator's rows, columns and cells; 0 or
    // the first failing step.
    [[nodiscard]] static int32_t BuildAicTable(const TableObjCreator &creator, ZTWString &text);
    // The box's story from aic story text that carries its document root.
    [[nodiscard]] static int32_t PutStoryText(const ZTWString &text, IxBox &box);
    // The box's table from aic table text.
    [[nodiscard]] static int32_t PutTableText(const ZTWString &text, IxBox &box);

    // Tab-text tables read back into rows (tables/tabtext/TabTxtReadTable.cpp).
    // 1 for carriage return and line feed.
    static int32_t IsLineEndChar(char16_t c);
    // The range [start, end) of the story cut into lines, each read into one row; the rows are
    // emptied first and again on any error, whose code is returned. Without a detector carriage
    // returns and line feeds end lines.
    [[nodiscard]] static int32_t ReadTabTextTable(ITabTxtSource &source, const IxUIDRef &document,
                                                  const IxUIDRef &story, int32_t start, int32_t end, int32_t textOnly,
                                                  _TDTxtRowArr3 &rows, IVeskIxTabTxtLEndDetect *endDetect,
                                                  int32_t crlfEnds, IVeskIxTabPlhHandler *plhHandler);

    // Table templates read from document tables (tables/tabtext/TabTxtReadTemplate.cpp).
    // The table value's table, rows, columns and cells as template texts; the template is
    // cleared on any error, whose code is returned.
    [[nodiscard]] static int32_t ReadTextTable(const IxTabObjInImpl &table, TabObjDocData &templ,
                                               IVeskIxTabPlhHandler *plhHandler);

    // Text table ranges made whole paragraphs (tables/tabtext/TabTxtNormalize.cpp).
    // Widens [start, end) to paragraph boundaries where no mark holds it, else inserts returns
    // at its ends, and moves the table mark (and a neighbouring table's) onto the new range. On
    // error start and end stay as given; what the editor already changed stays changed.
    [[nodiscard]] static int32_t NormalizeTableRange(ITabTableEditor &editor, const IxUIDRef &story, int32_t &start,
                                                     int32_t &end);

    // The same reads and edits on placed stories and tables through the host's facades
    // (tables/tabtext/TabTxtHostReads.cpp).
    [[nodiscard]] static int32_t ReadTabTextTable(const IxUIDRef &document, const IxUIDRef &story, int32_t start,
                                                  int32_t end, int32_t textOnly, _TDTxtRowArr3 &rows,
                                                  IVeskIxTabTxtLEndDetect *endDetect, int32_t crlfEnds,
                                                  IVeskIxTabPlhHandler *plhHandler);
    // The host table read into a table value, then as a template; a failed read clears the
    // template and gives its code.
    [[nodiscard]] static int32_t ReadTextTable(const IxUIDRef &table, TabObjDocData &templ,
                                               IVeskIxTabPlhHandler *plhHandler);
    // Inside the open command sequence, or in one of its own (one undo step) when none is open;
    // a failure aborts its own sequence, so nothing of it stays.
    [[nodiscard]] static int32_t NormalizeTableRange(const IxUIDRef &story, int32_t &start, int32_t &end);

    // Tab-line geometry on the composed story (tables/tabtext/TabTxtGeometry.cpp).
    // Brings the composition up to date; its failures are ignored. 0.
    static int32_t ComposeStory(ITabLineComposer &composer, const IxUIDRef &story);
    // One line per paragraph line of [start, end) with its tab stops, indents and tab fields;
    // the first error stops, the lines made so far stay.
    [[nodiscard]] static int32_t SplitTabLines(ITabLineComposer &composer, const IxUIDRef &story, int32_t start,
                                               int32_t end, _DTabLineArr &lines);
    // The width of the frame column holding the range, 0 when it is not in one column.
    static int32_t GetParcelWidth(ITabLineComposer &composer, const IxUIDRef &story, int32_t start, int32_t end,
                                  double &width);
    [[nodiscard]] static int32_t ApplyTabStops(ITabLineComposer &composer, const IxUIDRef &story, int32_t start,
                                               int32_t end, const IxTextTabArr &tabs);
    [[nodiscard]] static int32_t ApplyHorizontalScale(ITabLineComposer &composer, const IxUIDRef &story, int32_t start,
                                                      int32_t end, double scale);

    // The same on the document's host composer (tables/tabtext/TabTxtGeometryHost.cpp).
    static int32_t ComposeStory(const IxUIDRef &story);
    [[nodiscard]] static int32_t SplitTabLines(const IxUIDRef &story, int32_t start, int32_t end, _DTabLineArr &lines);
    static int32_t GetParcelWidth(const IxUIDRef &story, int32_t start, int32_t end, double &width);
    [[nodiscard]] static int32_t ApplyTabStops(const IxUIDRef &story, int32_t start, int32_t end,
                                               const IxTextTabArr &tabs);
    [[nodiscard]] static int32_t ApplyHorizontalScale(const IxUIDRef &story, int32_t start, int32_t end, double scale);

    // The outline of a placed page item, inside its groups or not, on the pasteboard
    // (tables/tabtext/TabTxtPageItemPolygon.cpp): PageItemToPolygon of the item's value with the
    // transformations of its enclosing groups. The output is emptied first and on failure.
    [[nodiscard]] static int32_t PageItemPolygon(const IxUIDRef &document, const IxUIDRef &item, ZTRealPolygon &polygon,
                                                 double tolerance, int32_t useClipping, ZTWriter *logger);
};
