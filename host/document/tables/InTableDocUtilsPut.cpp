/*
 * Builds a host table in a story from an interchange table. PutTableIntoStory is the way in: it
 * notes the mark ends at the insertion index, compacts a copy of the table, has CreateTable run
 * the host command, lets Fill load the result and finally moves the mark ends back. Fill goes from
 * the table as a whole to rows, columns, cells and stored records, with PutCell doing one cell,
 * and the interfaces they share travel in a Put. Status codes are 0 for success, and the first
 * other code ends the work.
 */
#include <vector>

#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTWString.h"
#include "host/values/InPlugInIds.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTableCell.h"
#include "host/values/text/InTableCol.h"
#include "host/values/text/InTableRow.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/TableTypes.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_table_utils_put {

// Replaces a width or height of exactly 0.0, for the table as a whole as well as for single rows
// and columns.
constexpr double kDefaultSize = 20.0;
constexpr ClassID kCreateTableCmd = hostid::kClass_B60E;
constexpr ClassID kNewTableClass = hostid::kClass_B665;
constexpr ClassID kOwnedItemStrand = hostid::kClass_208;

using HostCommand = HostInterfacePtr<ICommand>;

// A null database, kInvalidUID or a UID the database does not know gives a null pointer, tested in
// that order so that IsValidUID is not called through a null database. Callers can chain queries
// and test the result alone.
template <class T> HostInterfacePtr<T> Query(IDataBase *db, UID uid) {
    return HostInterfacePtr<T>(
        db && uid != kInvalidUID && db->IsValidUID(uid) ? QueryInterfaceIntoPtr(db, uid, T::kDefaultIID) : nullptr);
}

// Compares with 0.0 exactly: 0.0 becomes 20.0, while 0.5 or a negative size goes through
// unchanged.
double OrDefault(double size) {
    return size == 0.0 ? kDefaultSize : size;
}

// The partner of an item that answers both the owned-item and the partner interfaces.
UID PartnerOf(IDataBase *db, UID item) {
    // An item that fails either query gives kInvalidUID, so callers need a single test.
    HostInterfacePtr<IOwnedItem> owned(Query<IOwnedItem>(db, item));
    HostInterfacePtr<IPartnerUIDData> partner(owned ? Query<IPartnerUIDData>(db, item)
                                                    : HostInterfacePtr<IPartnerUIDData>());
    return partner ? partner->Get() : kInvalidUID;
}

// The mark end items at the index. The partner interface of an end item names its start, so the
// end's own UID is its partner's partner: remembering the partner would move the start instead.
std::vector<UID> CollectMarkEnds(IDataBase *db, const UIDRef &story, int32_t index) {
    // Has to run before the table goes in, while the ends still sit at the index. A story without
    // the text store or the strand gives an empty list, and PutMarkEndsBack then has nothing to
    // do.
    std::vector<UID> ends;
    HostInterfacePtr<IStoryTextStore> model(Query<IStoryTextStore>(db, story.GetUID()));
    HostInterfacePtr<IOwnedItemRuns> strand(model ? model->QueryStrand(kOwnedItemStrand, IOwnedItemRuns::kDefaultIID)
                                                  : nullptr);
    if (!strand)
        return ends;
    OwnedItemList items;
    strand->GetOwnedItems(index, 1, items);
    for (const OwnedItemInfo &o : items) {
        // Both bounds belong to the range, so an item of class kClassMarkEndFirst or
        // kClassMarkEndLast is taken too.
        if (o.cls < inid::kClassMarkEndFirst || o.cls > inid::kClassMarkEndLast)
            continue;
        // Two hops: for an end with UID 70 whose start is 69, PartnerOf(70) gives 69 and
        // PartnerOf(69) gives 70, the UID to remember. If either hop fails, the item is left out.
        const UID start = PartnerOf(db, o.uid);
        const UID end = start != kInvalidUID ? PartnerOf(db, start) : kInvalidUID;
        if (end != kInvalidUID)
            ends.push_back(end);
    }
    return ends;
}

// The remembered end items taken from where the table pushed them and put back at the index.
int32_t PutMarkEndsBack(IDataBase *db, const UIDRef &story, int32_t index, const std::vector<UID> &ends) {
    // One end is moved per pass. The first InsertItem that fails stops the loop, and the ends
    // after it stay where they are.
    for (UID end : ends) {
        HostInterfacePtr<IOwnedItem> owned(Query<IOwnedItem>(db, end));
        HostInterfacePtr<IPartnerUIDData> partner(owned ? Query<IPartnerUIDData>(db, end)
                                                        : HostInterfacePtr<IPartnerUIDData>());
        // The partner is queried only when the owned item answered, so this test also covers the
        // owned pointer used next.
        if (!partner)
            continue;
        // Read afresh for each end, since the table and the moves before this one can have shifted
        // its position.
        const int32_t now = owned->GetTextIndex();
        const ClassID cls = db->GetClass(end);
        // The order matters: the call with an invalid UID deals with the end's present position,
        // and only after it succeeds does the second call name the existing end at the wanted
        // index.
        int32_t rc = InMarkTextCmdUtils::InsertItem(story, now, cls, UIDRef(db, kInvalidUID), false);
        if (rc == 0)
            rc = InMarkTextCmdUtils::InsertItem(story, index, cls, UIDRef(db, end), false);
        if (rc != 0)
            return rc;
    }
    return 0;
}

// What filling the table needs: the story's database and workspace, the error handler and the new
// table's interfaces.
struct Put {
    // The pointers are borrowed: those to interfaces belong to smart pointers local to
    // PutTableIntoStory and the error handler to its caller, so a Put must not be kept beyond that
    // call.
    IDataBase *db;
    IStyleTablesHolder *prefs;
    IxLayObjErrHandler *errors;
    UIDRef table;
    ITableCommandMaker *commands;
    ITableGridModel *model;
};

// The interchange attributes as a host list handed to apply; an empty list makes no host call.
template <class Apply> int32_t ApplyAttributes(const Put &put, const IxAttributeArr &attributes, Apply apply) {
    if (attributes.GetCount() == 0)
        return 0;
    AttributeBossList list;
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        const IxAttribute *attribute = attributes.GetAttribute(i);
        if (!attribute)
            continue;
        // Attributes gather in one list, so the host gets a single apply call for them. A
        // conversion error is returned as it came, before anything from this list is applied.
        if (const int32_t rc =
                InTextDocUtils::ApplyTextAttributes(list, *attribute, put.db, put.prefs, put.errors, nullptr);
            rc != 0)
            return rc;
    }
    // Interchange attributes the host has no class for (a row's height) leave the list empty,
    // which the host refuses: nothing to hand over then.
    if (list.CountBosses() == 0)
        return 0;
    // The host's own code is replaced by TABLE_ATTRIBUTES_FAILED, whether the target was the
    // table, a row, a column or a cell.
    return apply(list) != 0 ? InErr::TABLE_ATTRIBUTES_FAILED : 0;
}

int32_t PutCell(const Put &put, const UIDRef &story, const InTableCell &cell, int32_t r, int32_t c) {
    // A cell at r 1, c 0 with rowSpan 2 and columnSpan 3 merges rows 1 to 2 and columns 0 to 2. A
    // 1 by 1 cell needs no call.
    if (cell.rowSpan > 1 || cell.columnSpan > 1) {
        if (put.commands->MergeCells(GridArea(GridAddress(r, c), GridSpan(cell.rowSpan, cell.columnSpan))) != 0)
            return InErr::TABLE_CELLSMERGE_FAILED;
    }
    // The last two bounds are exclusive: r 1, c 0 gives GridArea(1, 0, 2, 1), the cell's own
    // address, also when it was merged over more.
    const GridArea own(r, c, r + 1, c + 1);
    if (const ZTWString name = cell.GetCellStyleName(); name.GetLength() > 0) {
        // Names travel escaped and the lookup takes them plain. A name the document does not have
        // is passed over without an error; only a style that was found but cannot be applied
        // fails.
        const UID style = InStyleUtils::FindCellStyleInDatabase(put.db, InTextUtils::UnescapeText(name), 1);
        if (style != kInvalidUID) {
            HostInterfacePtr<ICellStyleRoutines> utility(UtilsBoss::QueryUtils(ICellStyleRoutines::kDefaultIID));
            if (!utility || utility->ApplyCellStyle(UIDRef(put.db, style), put.table, own, 0, 1) != 0)
                return InErr::CELL_STYLE_FAILED;
        }
    }
    // Comes after the style, so that the cell's own values are laid over it.
    if (const int32_t rc = ApplyAttributes(
            put, cell.attributes,
            [&](const AttributeBossList &list) { return put.commands->ApplyCellAttributes(own, list); });
        rc != 0)
        return rc;
    // A thread equal to a default-constructed one carries nothing, and the cell stays as the host
    // made it.
    if (cell.thread == InStoryThread())
        return 0;
    HostInterfacePtr<ITableCellContent> content(put.model->QueryCellContent(GridAddress(r, c)));
    HostInterfacePtr<ITableCellTextSpan> text(
        content ? QueryHostInterface(content.Get(), ITableCellTextSpan::kDefaultIID) : nullptr);
    if (!text)
        return 0;
    // The start is asked for only now, because text put into earlier cells goes into the same
    // story and can move it.
    return InStoryDocUtils::PutIntoDoc(cell.thread, story, text->GetTextStart(nullptr), put.errors, nullptr, nullptr);
}

// The new table given what the compacted copy carries: style, attributes, sizes, cells and records.
int32_t Fill(const Put &put, const UIDRef &story, IxTabObjInImpl &copy) {
    if (const ZTWString name = copy.GetStyleName(); name.GetLength() > 0) {
        const UID style = InStyleUtils::FindTableStyleInDatabase(put.db, InTextUtils::UnescapeText(name), 1);
        if (style != kInvalidUID && put.commands->ApplyTableStyle(UIDRef(put.db, style)) != 0)
            return InErr::TABLE_STYLE_FAILED;
    }
    if (const int32_t rc =
            ApplyAttributes(put, copy.attributes,
                            [&](const AttributeBossList &list) { return put.commands->ApplyTableAttributes(list); });
        rc != 0)
        return rc;
    for (int32_t i = 0; i < copy.rows.GetCount(); ++i) {
        const InTableRow *row = copy.rows.GetAt(i);
        if (!row)
            continue;
        // CreateTable was given one height for the whole table; this sets each row to its own,
        // with 0.0 turned into 20.0.
        if (const int32_t rc = InTableDocUtils::SetRowHeight(put.table, i, OrDefault(row->GetHeight())); rc != 0)
            return rc;
        if (const int32_t rc = ApplyAttributes(
                put, row->attributes,
                [&](const AttributeBossList &list) { return put.commands->ApplyRowAttributes(RowRange(i, 1), list); });
            rc != 0)
            return rc;
    }
    for (int32_t j = 0; j < copy.columns.GetCount(); ++j) {
        const InTableCol *col = copy.columns.GetAt(j);
        if (!col)
            continue;
        if (const int32_t rc = InTableDocUtils::SetColumnWidth(put.table, j, OrDefault(col->GetWidth())); rc != 0)
            return rc;
        if (const int32_t rc = ApplyAttributes(
                put, col->attributes,
                [&](const AttributeBossList &list) { return put.commands->ApplyColAttributes(ColRange(j, 1), list); });
            rc != 0)
            return rc;
    }
    // GetCellAt takes the column first, while PutCell and GridAddress take the row first; swapping
    // them would transpose the table.
    for (int32_t r = 0; r < copy.rows.GetCount(); ++r) {
        for (int32_t c = 0; c < copy.columns.GetCount(); ++c) {
            const InTableCell *cell = copy.GetCellAt(c, r);
            if (!cell)
                continue;
            if (const int32_t rc = PutCell(put, story, *cell, r, c); rc != 0)
                return rc;
        }
    }
    // A table that does not answer this interface gets no records, and that is not treated as an
    // error.
    HostInterfacePtr<IInMultyStorageItem> storage(Query<IInMultyStorageItem>(put.db, put.table.GetUID()));
    for (int32_t i = 0; storage && i < copy.GetSlugCount(); ++i) {
        const ZTBuffer *buffer = copy.GetSlugAt(i);
        if (!buffer)
            continue;
        HostCommand store(storage->CreateAddCmd(*buffer));
        if (const int32_t rc = InCmdRunner::Process(store.Get(), 0); rc != 0)
            return rc;
    }
    return 0;
}

} // namespace in_table_utils_put

int32_t InTableDocUtils::PutTableIntoStory(const IxTabObjInImpl &table, const UIDRef &story, int32_t index,
                                           IxLayObjErrHandler *errors, UIDRef &out) {
    using namespace in_table_utils_put;
    IDataBase *db = story.GetDataBase();
    HostInterfacePtr<IDocumentState> document(db ? Query<IDocumentState>(db, db->GetRootUID())
                                                 : HostInterfacePtr<IDocumentState>());
    HostInterfacePtr<IStyleTablesHolder> prefs(
        document ? InstantiateInterface(document->GetDocumentRef(), IStyleTablesHolder::kDefaultIID) : nullptr);
    // Without the document's style tables nothing is inserted, yet the result is 0. A caller has
    // to look at the UIDRef as well as the code to know whether a table was made.
    if (!prefs) {
        out = UIDRef(nullptr, kInvalidUID);
        return 0;
    }
    // Taken before CreateTable, since inserting the table pushes the ends away from the index and
    // they could no longer be found there.
    const std::vector<UID> markEnds = CollectMarkEnds(db, story, index);

    // The copy is compacted from a copy of its own, so the caller's table is only read.
    IxTabObjInImpl source(table);
    IxTabObjInImpl copy;
    if (const int32_t rc = copy.CopyCompacted(source); rc != 0)
        return rc;
    const double width = OrDefault(copy.GetWidth());
    const double height = OrDefault(copy.GetHeight());
    const int32_t headerRows = copy.CountRowsOfKind(1);
    const int32_t footerRows = copy.CountRowsOfKind(2);
    const int32_t rows = copy.GetRowCount(), columns = copy.GetColumnCount();
    // With 5 rows, 1 of kind 1 and 1 of kind 2, the body has 3. With 2 rows both of kind 1 it has
    // 0, and the call fails before the story is touched.
    const int32_t bodyRows = rows - headerRows - footerRows;
    if (rows == 0 || columns == 0 || bodyRows <= 0)
        return InErr::TABLE_CREATE_FAILED;

    const UIDRef made = CreateTable(story, index, bodyRows, columns, width, height, headerRows, footerRows);
    if (!made.GetDataBase() || made.GetUID() == kInvalidUID)
        return InErr::TABLE_CREATE_FAILED;
    HostInterfacePtr<ITableCommandMaker> commands(Query<ITableCommandMaker>(made.GetDataBase(), made.GetUID()));
    HostInterfacePtr<ITableGridModel> model(Query<ITableGridModel>(made.GetDataBase(), made.GetUID()));
    // A table the host made but cannot be given its contents is no success.
    if (!commands || !model)
        return InErr::TABLE_CREATE_FAILED;
    const Put put{db, prefs.Get(), errors, made, commands.Get(), model.Get()};
    if (const int32_t rc = Fill(put, story, copy); rc != 0)
        return rc;
    if (const int32_t rc = PutMarkEndsBack(db, story, index, markEnds); rc != 0)
        return rc;
    // Set only after the last step, so an error return leaves the caller's value as it was.
    out = made;
    return 0;
}

UIDRef InTableDocUtils::CreateTable(const UIDRef &story, int32_t index, int32_t bodyRows, int32_t columns, double width,
                                    double height, int32_t headerRows, int32_t footerRows) {
    using namespace in_table_utils_put;
    HostCommand command(CmdUtils::CreateCommand(kCreateTableCmd));
    HostInterfacePtr<ITableCreateCmdData> data(
        command ? QueryHostInterface(command.Get(), ITableCreateCmdData::kDefaultIID) : nullptr);
    if (!data)
        return UIDRef(nullptr, kInvalidUID);
    // The data interface sits on the command, so it has to be filled before Process runs.
    data->Set(story.GetDataBase(), story.GetUID(), index, headerRows, bodyRows, footerRows, columns, &width, &height,
              kNewTableClass, 0);
    if (InCmdRunner::Process(command.Get(), 0) != 0)
        return UIDRef(nullptr, kInvalidUID);
    // The new table is read from the processed command's item list. The list is held by reference,
    // so the command must stay alive until the UIDRef has been copied out.
    const UIDList &items = command->GetItemListReference(0);
    return items.Length() > 0 ? items.GetRef(0) : UIDRef(nullptr, kInvalidUID);
}

// Queries the command maker anew on each call, so it works for a table from any source. A table
// without that interface gives the same code as a refused height.
int32_t InTableDocUtils::SetRowHeight(const UIDRef &table, int32_t row, double height) {
    using namespace in_table_utils_put;
    HostInterfacePtr<ITableCommandMaker> commands(Query<ITableCommandMaker>(table.GetDataBase(), table.GetUID()));
    return commands && commands->SetRowHeights(RowRange(row, 1), height) == 0 ? 0 : InErr::TABLE_ROWSIZE_FAILED;
}

int32_t InTableDocUtils::SetColumnWidth(const UIDRef &table, int32_t column, double width) {
    using namespace in_table_utils_put;
    HostInterfacePtr<ITableCommandMaker> commands(Query<ITableCommandMaker>(table.GetDataBase(), table.GetUID()));
    return commands && commands->SetColWidths(ColRange(column, 1), width) == 0 ? 0 : InErr::TABLE_COLUMNSIZE_FAILED;
}
