/*
 * Reads a host table into an interchange table, the reverse of putting one into a story.
 * GetTableObj converts the reference and hands over to ReadTable, which sizes the value from the
 * grid and then fills it in order: table style and attributes, rows, columns, cells with their
 * text, and stored records. CopyAttributes serves all four levels and drops what a style already
 * supplies, so that mainly local overrides are kept. The first error ends the read and leaves the
 * value partly filled.
 */
#include <new>

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/InHostInterface.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/text/InTableCell.h"
#include "host/values/text/InTableCol.h"
#include "host/values/text/InTableRow.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/objects/IxAttribute.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/sys/Memory.h"

namespace in_table_utils_read {

// Gives null for a null database or an unknown UID, which lets ReadTable chain its queries without
// testing each UID.
template <class T> HostInterfacePtr<T> Query(IDataBase *db, UID uid) {
    return HostInterfacePtr<T>(
        db && uid != kInvalidUID && db->IsValidUID(uid) ? QueryInterfaceIntoPtr(db, uid, T::kDefaultIID) : nullptr);
}

// The style's own attributes; null without them.
const AttributeBossList *StyleList(IDataBase *db, UID style, HostInterfacePtr<ITableStyleAttributes> &holder) {
    // The returned list belongs to the style's interface, so the caller's holder must live as long
    // as the list is used.
    holder = Query<ITableStyleAttributes>(db, style);
    return holder ? holder->GetAttributeList() : nullptr;
}

// The list's attributes into the target, those equal to the style's value of their class left
// out; the first reader error or failed add ends it.
int32_t CopyAttributes(IDataBase *db, const AttributeBossList &list, const AttributeBossList *style,
                       IxAttributeArr &target) {
    // Attributes added before an error stay in the target. With a null style nothing is compared,
    // and each attribute that could be read is kept.
    for (int32_t n = 0; n < list.CountBosses(); ++n) {
        const ClassID cls = list.GetClassN(n);
        IxAttribute *own = nullptr;
        int32_t paragraph = 0;
        // The reader hands back an object this function then owns, or leaves the pointer null when
        // it has nothing for the class.
        if (const int32_t rc = InTextDocUtils::ReadTextAttributes(cls, list, db, own, paragraph, nullptr); rc != 0)
            return rc;
        IxAttribute *styled = nullptr;
        if (style) {
            // Reads the same class from the style. If the style has no value for it, styled stays
            // null and the table's own attribute is kept.
            if (const int32_t rc = InTextDocUtils::ReadTextAttributes(cls, *style, db, styled, paragraph, nullptr);
                rc != 0) {
                psys::Delete(own);
                return rc;
            }
        }
        // If the style says 12 and the object says 12, the attribute is dropped; if the object
        // says 14, it is kept as an override.
        const bool keep = own && (!styled || own->Compare(*styled) != 0);
        psys::Delete(styled);
        if (!keep) {
            psys::Delete(own);
            continue;
        }
        // A successful Add passes ownership to the target. After a failed one the attribute is
        // still owned here and has to be deleted.
        if (const int32_t rc = target.Add(own); rc != 0) {
            psys::Delete(own);
            return rc;
        }
    }
    return 0;
}

// Half-open: a range with start 0 and count 2 holds rows 0 and 1 but not 2. A count of 0 holds no
// row.
bool InRange(const RowRange &range, int32_t row) {
    return row >= range.start && row < range.start + range.count;
}

} // namespace in_table_utils_read

int32_t InTableDocUtils::ReadTable(const UIDRef &table, IxTabObjInImpl &value, int32_t options) {
    (void)value.Clear();
    IDataBase *db = table.GetDataBase();
    const UID uid = table.GetUID();
    HostInterfacePtr<ITableGridModel> model(in_table_utils_read::Query<ITableGridModel>(db, uid));
    HostInterfacePtr<ITableGridSizes> geometry(model ? in_table_utils_read::Query<ITableGridSizes>(db, uid)
                                                     : HostInterfacePtr<ITableGridSizes>());
    HostInterfacePtr<ITableAttributeAccess> access(geometry ? in_table_utils_read::Query<ITableAttributeAccess>(db, uid)
                                                            : HostInterfacePtr<ITableAttributeAccess>());
    HostInterfacePtr<ITableTextAnchor> anchor(access ? in_table_utils_read::Query<ITableTextAnchor>(db, uid)
                                                     : HostInterfacePtr<ITableTextAnchor>());
    // Each interface is asked for only when the one before it answered, so a non-null anchor
    // proves that model, geometry and access are there too. Otherwise the result is 0 with a
    // cleared value, so 0 alone does not mean a table was read.
    if (!anchor)
        return 0;
    const UIDRef story = anchor->GetStory();
    const ColRange cols = model->GetTotalCols();
    const RowRange rows = model->GetTotalRows();
    const RowRange header = model->GetHeaderRows();
    const RowRange footer = model->GetFooterRows();
    // Create takes columns before rows. The default sizes are placeholders until the row and
    // column loops set the measured ones.
    if (const int32_t rc =
            value.Create(cols.count, rows.count, IxTabObjInImpl::kDefaultSize, IxTabObjInImpl::kDefaultSize);
        rc != 0)
        return rc;

    // Declared outside the style test because styleList points into it and is still needed when
    // the table's attributes are compared.
    HostInterfacePtr<ITableStyleAttributes> tableStyle;
    const UID styleUID = access->GetTableStyle();
    const AttributeBossList *styleList = nullptr;
    if (styleUID != kInvalidUID) {
        styleList = in_table_utils_read::StyleList(db, styleUID, tableStyle);
        // Style names travel escaped, as the table writer and the style readers take them.
        const ZTWString name = InStyleUtils::GetStyleName(UIDRef(db, styleUID), 0);
        if (name.GetLength() > 0) {
            if (const int32_t rc = value.SetStyleName(InTextUtils::EscapeText(name)); rc != 0)
                return rc;
        }
    }
    if (const AttributeBossList *own = access->GetTableAttributes()) {
        if (const int32_t rc = in_table_utils_read::CopyAttributes(db, *own, styleList, value.attributes); rc != 0)
            return rc;
    }

    for (int32_t i = 0; i < rows.count; ++i) {
        InTableRow *row = value.rows.GetAt(i);
        if (!row)
            continue;
        // Kind 1 is a header row, 2 a footer row and 0 a body row; PutTableIntoStory counts kinds
        // 1 and 2 to create the same sections. With 5 rows, header {0, 1} and footer {4, 1}, the
        // kinds are 1, 0, 0, 0, 2.
        row->SetRowKind(in_table_utils_read::InRange(header, i) ? 1 : in_table_utils_read::InRange(footer, i) ? 2 : 0);
        if (const AttributeBossList *own = access->GetRowAttributes(i, 0)) {
            // No style list is passed for rows, or for columns further on, so nothing is filtered
            // out there.
            if (const int32_t rc = in_table_utils_read::CopyAttributes(db, *own, nullptr, row->attributes); rc != 0)
                return rc;
        }
        (void)row->SetHeight(geometry->GetRowHeights(RowRange(i, 1)));
    }
    for (int32_t j = 0; j < cols.count; ++j) {
        InTableCol *col = value.columns.GetAt(j);
        if (!col)
            continue;
        if (const AttributeBossList *own = access->GetColAttributes(j, 0)) {
            if (const int32_t rc = in_table_utils_read::CopyAttributes(db, *own, nullptr, col->attributes); rc != 0)
                return rc;
        }
        (void)col->SetWidth(geometry->GetColWidths(ColRange(j, 1)));
    }

    for (int32_t r = 0; r < rows.count; ++r) {
        for (int32_t c = 0; c < cols.count; ++c) {
            InTableCell *cell = value.GetCellAt(c, r);
            if (!cell)
                continue;
            const GridAddress at(r, c);
            // Lives for one cell only, which is long enough for the comparison with that cell's
            // own attributes.
            HostInterfacePtr<ITableStyleAttributes> cellStyle;
            const AttributeBossList *cellStyleList = nullptr;
            if (const UID style = access->GetCellStyle(at, 0); style != kInvalidUID) {
                cellStyleList = in_table_utils_read::StyleList(db, style, cellStyle);
                const ZTWString name = InStyleUtils::GetStyleName(UIDRef(db, style), 0);
                if (name.GetLength() > 0) {
                    if (const int32_t rc = cell->SetCellStyleName(InTextUtils::EscapeText(name)); rc != 0)
                        return rc;
                }
            }
            if (const AttributeBossList *own = access->GetCellAttributes(at, 0)) {
                if (const int32_t rc = in_table_utils_read::CopyAttributes(db, *own, cellStyleList, cell->attributes);
                    rc != 0)
                    return rc;
            }
            // Style name and attributes are read for each address, span and text only for anchors.
            // Other addresses keep the span and thread they were created with, so the text of a
            // merged area is not read again for the addresses it covers.
            if (!model->IsAnchor(at))
                continue;
            const GridSpan span = model->GetCellSpan(at);
            cell->rowSpan = span.rowSpan;
            cell->columnSpan = span.colSpan;
            HostInterfacePtr<ITableCellContent> content(model->QueryCellContent(at));
            HostInterfacePtr<ITableCellTextSpan> text(
                content ? QueryHostInterface(content.Get(), ITableCellTextSpan::kDefaultIID) : nullptr);
            if (!text)
                continue;
            int32_t length = 0;
            // GetTextStart also fills in the length, and the two together bound the part of the
            // story that goes into this cell's thread.
            const int32_t start = text->GetTextStart(&length);
            if (const int32_t rc = InStoryDocUtils::ReadStoryRuns(story, cell->thread, start, length, options, nullptr);
                rc != 0)
                return rc;
        }
    }

    // A table without stored records leaves this chain null, and the loop does not run.
    HostInterfacePtr<IInMultyStorageItem> storage(in_table_utils_read::Query<IInMultyStorageItem>(db, uid));
    HostInterfacePtr<IInMultyStorageData> records(storage ? storage->QueryStorageData() : nullptr);
    for (int32_t i = 0; records && i < records->GetCount(); ++i) {
        const ZTBuffer *stored = records->GetAt(i);
        // The table object deletes its buffers with delete.
        auto *copy = new (std::nothrow) ZTBuffer();
        if (!copy)
            return ZTErr::ALLOCERR;
        // A null record still adds an empty buffer, which keeps the number and order of records
        // the same as in the host.
        if (stored)
            copy->Assign(*stored);
        // On success the table object owns the buffer; on failure it is still owned here and must
        // be deleted.
        if (const int32_t rc = value.AddSlugBuffer(copy); rc != 0) {
            delete copy;
            return rc;
        }
    }
    return 0;
}

// The options matter only for cell text: ReadTable passes them on to ReadStoryRuns and uses them
// nowhere else.
int32_t InTableDocUtils::GetTableObj(const IxUIDRef &table, IxTabObjInImpl &value, int32_t options) {
    (void)value.Clear();
    return ReadTable(IxUIDRefToUIDRef(table), value, options);
}
