/*
 * Finds tables and cells from text positions and the reverse, measures cells, and edits or deletes
 * tables through host commands. A story index leads to the text frame that holds it, from there to
 * the cell's location, and so to its table and grid address. The fill and inset setters share one
 * route: they fill an attribute list, which is then applied to the cell's area in a single command
 * call. Lookups reset their outputs first, so a miss leaves defaults rather than old values.
 */
#include <type_traits>
#include <utility>

#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_table_utils_cells {

constexpr ClassID kLeftInset = 0xB62B, kTopInset = 0xB62C, kRightInset = 0xB62D, kBottomInset = 0xB62E;
constexpr ClassID kFillColor = 0xB63D, kFillTint = 0xB63E;
constexpr ClassID kLeftStroke = 0xB645, kRightStroke = 0xB646, kTopStroke = 0xB647, kBottomStroke = 0xB648;

// A null database, an invalid UID or a UID the database does not hold gives an empty pointer
// before anything is instantiated. Callers can therefore pass the result of a failed lookup and
// test only the pointer they get back.
template <class T> HostInterfacePtr<T> Query(const UIDRef &ref) {
    IDataBase *db = ref.GetDataBase();
    return HostInterfacePtr<T>(db && ref.GetUID() != kInvalidUID && db->IsValidUID(ref.GetUID())
                                   ? QueryInterfaceIntoPtr(db, ref.GetUID(), T::kDefaultIID)
                                   : nullptr);
}

// The cell whose text holds the index: its text object's place in the table.
HostInterfacePtr<ITableCellLocation> QueryCellAt(const UIDRef &story, int32_t index) {
    HostInterfacePtr<IStoryTextStore> model(Query<IStoryTextStore>(story));
    HostInterfacePtr<IStoryColumnEntry> text(model ? model->QueryFrameAt(index, 0, 0) : nullptr);
    return HostInterfacePtr<ITableCellLocation>(text ? QueryHostInterface(text.Get(), ITableCellLocation::kDefaultIID)
                                                     : nullptr);
}

// A new table attribute of the class with its value set through the value interface.
template <class Face, class Value> int32_t AddAttribute(AttributeBossList &list, ClassID cls, Value value) {
    HostInterfacePtr<Face> attribute(CreateHostObject(cls, Face::kDefaultIID));
    if (!attribute)
        return ZTErr::ALLOCERR;
    // The value's type must suit the interface: a UID for a resource attribute, a number for the
    // others. The branch is chosen at compile time because each interface has only its own setter
    // here.
    if constexpr (std::is_same_v<Face, IAttrTableResourceValue>)
        attribute->SetUIDValue(value);
    else
        attribute->SetRealValue(value);
    list.ApplyAttribute(cls, attribute.Get());
    return 0;
}

// Steps shared by the cell edits: the table of the cell at the index, then the attributes made by
// fill, applied to the cell's area.
template <class Fill> int32_t EditCellAt(const IxUIDRef &story, int32_t index, Fill fill) {
    const UIDRef ref = IxUIDRefToUIDRef(story);
    HostInterfacePtr<ITableCellLocation> cell(QueryCellAt(ref, index));
    const UIDRef table = cell ? cell->GetTable() : UIDRef();
    HostInterfacePtr<ITableCommandMaker> commands(Query<ITableCommandMaker>(table));
    HostInterfacePtr<ITableGridModel> model(Query<ITableGridModel>(table));
    // An index outside a table cell ends here with 0 and nothing is changed. Past this point the
    // cell pointer is set, since the table reference came from it.
    if (!commands || !model)
        return 0;
    AttributeBossList list;
    // An error from the fill step returns before the apply call, so a partly built list never
    // reaches the table.
    if (const int32_t rc = fill(ref.GetDataBase(), list))
        return rc;
    if (list.CountBosses() == 0)
        return 0;
    const GridArea area = model->GetCellArea(cell->GetCellAddress());
    // Whatever nonzero code the host gives is turned into the one table attribute error.
    return commands->ApplyCellAttributes(area, list) == 0 ? 0 : InErr::TABLE_ATTRIBUTES_FAILED;
}

} // namespace in_table_utils_cells

using namespace in_table_utils_cells;

// Answers 1 if at least one table is anchored in the range, else 0; the list is optional, so a
// caller can ask only whether there are tables. The range excludes its end: first 10 and length 5
// match anchors at 10 to 14.
int32_t InTableDocUtils::GetTables(const IxUIDRef &story, int32_t first, int32_t length, IxUIDRefList *tables) {
    // The caller's list is emptied from the back, even when the story turns out to have no tables.
    while (tables && tables->GetCount() > 0)
        tables->RemoveAt(tables->GetCount() - 1);
    const UIDRef ref = IxUIDRefToUIDRef(story);
    HostInterfacePtr<IStoryTextStore> model(Query<IStoryTextStore>(ref));
    HostInterfacePtr<IStoryTableRoster> list(model ? QueryHostInterface(model.Get(), IStoryTableRoster::kDefaultIID)
                                                   : nullptr);
    if (!list)
        return 0;
    int32_t found = 0;
    const int32_t count = list->GetTableCount();
    for (int32_t i = 0; i < count; ++i) {
        UID uid = kInvalidUID;
        list->GetTableUID(uid, i);
        HostInterfacePtr<ITableTextAnchor> anchor(Query<ITableTextAnchor>(UIDRef(ref.GetDataBase(), uid)));
        const int32_t at = anchor ? anchor->GetAnchorTextIndex() : -1;
        if (!anchor || at < first || at >= first + length)
            continue;
        found = 1;
        // A failed add stops the search but still answers 1, because a table was found; the list
        // then holds those added before it.
        if (tables && tables->Add(UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), uid))) != 0)
            return found;
    }
    return found;
}

// The result is the length of the table's text, and the two optional outputs give the story and
// the anchor index. A reference without a text anchor gives length 0, a null story and index -1.
int32_t InTableDocUtils::GetTableTextRange(const IxUIDRef &table, IxUIDRef *story, int32_t *first) {
    if (story)
        *story = IxUIDRef();
    if (first)
        *first = -1;
    HostInterfacePtr<ITableTextAnchor> anchor(Query<ITableTextAnchor>(IxUIDRefToUIDRef(table)));
    if (!anchor)
        return 0;
    if (first)
        *first = anchor->GetAnchorTextIndex();
    if (story) {
        const UIDRef holder = anchor->GetStory();
        if (holder.GetDataBase() && holder.GetUID() != kInvalidUID)
            UIDRefToIxUIDRef(*story, holder);
    }
    return anchor->GetTextLength();
}

// The return value is 0 on every path, so a null story is the sign that no cell text was found.
// The address must be the one where the cell begins; other addresses of a merged cell count as
// missing.
int32_t InTableDocUtils::GetCellTextRange(const IxUIDRef &table, int32_t column, int32_t row, IxUIDRef &story,
                                          int32_t &first, int32_t &last, int32_t &length) {
    story = IxUIDRef();
    first = last = length = 0;
    const UIDRef ref = IxUIDRefToUIDRef(table);
    HostInterfacePtr<ITableGridModel> model(Query<ITableGridModel>(ref));
    HostInterfacePtr<ITableTextAnchor> anchor(Query<ITableTextAnchor>(ref));
    if (!model || !anchor || !model->IsAnchor(GridAddress(row, column)))
        return 0;
    HostInterfacePtr<ITableCellContent> content(model->QueryCellContent(GridAddress(row, column)));
    HostInterfacePtr<ITableCellTextSpan> text(
        content ? QueryHostInterface(content.Get(), ITableCellTextSpan::kDefaultIID) : nullptr);
    if (!text)
        return 0;
    int32_t n = 0;
    const int32_t s = text->GetTextStart(&n);
    const UIDRef holder = anchor->GetStory();
    if (holder.GetDataBase() && holder.GetUID() != kInvalidUID)
        UIDRefToIxUIDRef(story, holder);
    first = s;
    length = n;
    // The last index is inclusive: start 20 and length 5 give 24. An empty text gives last equal
    // to first, so length must be used to tell it from a text of one character.
    last = n < 1 ? s : s + n - 1;
    return 0;
}

// Answers 1 with the table and cell address, or 0 with a null table and -1 for both numbers. Each
// output may be null when the caller does not need it.
int32_t InTableDocUtils::GetCellAtTextIndex(const IxUIDRef &story, int32_t index, IxUIDRef *table, int32_t *column,
                                            int32_t *row) {
    if (table)
        *table = IxUIDRef();
    if (column)
        *column = -1;
    if (row)
        *row = -1;
    HostInterfacePtr<ITableCellLocation> cell(QueryCellAt(IxUIDRefToUIDRef(story), index));
    const UIDRef found = cell ? cell->GetTable() : UIDRef();
    // This also covers the case of no cell, where the reference is empty and the query fails, so
    // the cell pointer is set in the lines below.
    if (!Query<ITableGridModel>(found))
        return 0;
    const GridAddress at = cell->GetCellAddress();
    if (column)
        *column = at.col;
    if (row)
        *row = at.row;
    if (table)
        UIDRefToIxUIDRef(*table, found);
    return 1;
}

// Takes the size of one column and one row and subtracts half of each border stroke, the half that
// lies inside the cell. A column 100 wide with a left stroke of 2 and a right stroke of 4 gives
// 100 - 1 - 2 = 97.
int32_t InTableDocUtils::GetCellInnerSize(const IxUIDRef &table, int32_t column, int32_t row, double &width,
                                          double &height) {
    width = height = 0;
    const UIDRef ref = IxUIDRefToUIDRef(table);
    if (HostInterfacePtr<ITableGridSizes> geometry = Query<ITableGridSizes>(ref)) {
        width = geometry->GetColWidths(ColRange(column, 1));
        height = geometry->GetRowHeights(RowRange(row, 1));
    }
    HostInterfacePtr<ITableAttributeAccess> attributes(Query<ITableAttributeAccess>(ref));
    if (!attributes)
        return 0;
    struct Edge {
        ClassID cls;
        double *size;
    };
    // Left and right strokes reduce the width, top and bottom the height; an edge without the
    // attribute takes nothing off.
    for (const Edge &e : {Edge{kLeftStroke, &width}, Edge{kTopStroke, &height}, Edge{kRightStroke, &width},
                          Edge{kBottomStroke, &height}}) {
        HostInterfacePtr<IAttrTableRealValue> weight(
            attributes->QueryCellAttribute(GridAddress(row, column), e.cls, IAttrTableRealValue::kDefaultIID, 0));
        if (weight)
            *e.size -= weight->GetRealValue() / 2;
    }
    return 0;
}

// The rectangle is measured from the table's top left corner, not from the page, and covers the
// whole span of a merged cell. It stays at its default value when the index is in no cell.
int32_t InTableDocUtils::GetCellBounds(const IxUIDRef &story, int32_t index, ZTRealRect &bounds) {
    bounds = ZTRealRect();
    IxUIDRef table;
    int32_t column = -1, row = -1, rows = 0, columns = 0;
    if (GetCellAtTextIndex(story, index, &table, &column, &row) != 1 ||
        GetCellArea(table, row, column, rows, columns) != 0)
        return InErr::UNKNOWN_ERROR;
    using namespace in_table_utils_cells;
    HostInterfacePtr<ITableGridSizes> sizes(Query<ITableGridSizes>(IxUIDRefToUIDRef(table)));
    if (!sizes)
        return InErr::UNKNOWN_ERROR;
    // The ranges are a start and a count. For a cell at column 2 spanning 2 columns, left is the
    // width of columns 0 and 1, and right adds columns 2 and 3. Column 0 needs no query.
    const double left = column > 0 ? sizes->GetColWidths(ColRange(0, column)) : 0.0;
    const double top = row > 0 ? sizes->GetRowHeights(RowRange(0, row)) : 0.0;
    bounds = ZTRealRect(left, top, left + sizes->GetColWidths(ColRange(column, columns)),
                        top + sizes->GetRowHeights(RowRange(row, rows)));
    return 0;
}

int32_t InTableDocUtils::DeleteTable(const IxUIDRef &table) {
    const UIDRef ref = IxUIDRefToUIDRef(table);
    HostInterfacePtr<ICommand> command;
    {
        // Given back before the command deletes the table.
        HostInterfacePtr<ITableCommandMaker> commands(Query<ITableCommandMaker>(ref));
        command.Reset(commands ? commands->CreateDeleteTableCommand(ref) : nullptr);
    }
    // Without a command maker or a command the answer is an error; otherwise it is the result of
    // running the command.
    return command ? InCmdRunner::Process(command.Get(), 0) : InErr::UNKNOWN_ERROR;
}

int32_t InTableDocUtils::SetCellFill(const IxUIDRef &story, int32_t index, const ZTWString &swatch, double tint) {
    return EditCellAt(story, index, [&](IDataBase *db, AttributeBossList &list) {
        const UID found = InDocUtils::FindSwatchByName(db, swatch, 0);
        // An unknown swatch name is no error: the fill colour is left out of the list and just the
        // tint is applied.
        if (found != kInvalidUID) {
            if (const int32_t rc = AddAttribute<IAttrTableResourceValue>(list, kFillColor, found))
                return rc;
        }
        // The tint comes in as a fraction and is stored as a percentage, so 0.5 becomes 50.
        return AddAttribute<IAttrTableRealValue>(list, kFillTint, tint * 100);
    });
}

// All four insets go into one list, so they are applied together or, if one attribute cannot be
// made, not at all.
int32_t InTableDocUtils::SetCellInsets(const IxUIDRef &story, int32_t index, const ZTRealRect &insets) {
    return EditCellAt(story, index, [&](IDataBase *, AttributeBossList &list) {
        const std::pair<ClassID, double> values[] = {{kLeftInset, insets.left},
                                                     {kTopInset, insets.top},
                                                     {kRightInset, insets.right},
                                                     {kBottomInset, insets.bottom}};
        for (const auto &[cls, value] : values) {
            if (const int32_t rc = AddAttribute<IAttrTableRealValue>(list, cls, value))
                return rc;
        }
        return 0;
    });
}
