/*
 * Walks a host table and replays it as calls on the target: row and column counts, slugs, table
 * attributes, rows, columns and last the cells, row by row. ReadTable drives the walk, and the
 * first non-zero result skips the remaining steps up to EndDocument. For the text of a cell,
 * GetStoryDriver sets up a nested InStoryReadDriver over the target's story driver, ReadThread
 * sends the cell's thread through it, and ReleaseStoryDriver ends it before the next cell.
 */
#include "interchange/drivers/InTableReadDriver.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/text/InTableAttributes.h"
#include "host/values/text/InTableCell.h"
#include "host/values/text/InTableCol.h"
#include "host/values/text/InTableRow.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/drivers/InNestedDriver.h"
#include "interchange/drivers/InStoryReadDriver.h"
#include "ix/objects/IxAttributeIdName.h"
#include "platform/sys/Memory.h"

#include <vector>

InTableReadDriver::InTableReadDriver(IInTableDriver *target, int32_t documentFlag)
    : InTableDriverForwarder(target), m_documentFlag(documentFlag) {}

InTableReadDriver::~InTableReadDriver() {
    psys::Delete(m_storyReader);
}

int32_t InTableReadDriver::GetStoryDriver(IInStoryDriver *&driver) {
    return InWrapNestedDriver(m_storyReader, driver, m_target, &IInTableDriver::GetStoryDriver, 0);
}

int32_t InTableReadDriver::ReleaseStoryDriver() {
    return InReleaseNestedDriver(m_storyReader, m_target, &IInTableDriver::ReleaseStoryDriver);
}

// Sends a list in stored order and stops at the first failure. The style name has a call of its
// own, SetTablestyle, so it is kept from SendAttribute; when empty or stored as another type, it
// is skipped.
int32_t InTableReadDriver::SendAttributes(const IxAttributeArr &list) {
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const IxAttribute &attribute = *list.GetAttribute(i);
        int32_t rc = 0;
        if (attribute.GetId() == IxTabObjInImpl::kStyleNameAttribute) {
            if (attribute.GetType() == IxAttributeType::IdName) {
                const ZTWString &name = static_cast<const IxAttributeIdName &>(attribute).GetName();
                if (!name.IsEmpty())
                    rc = SetTablestyle(name);
            }
        } else {
            rc = SendAttribute(attribute);
        }
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t InTableReadDriver::ReadTable(const IxTabObjInImpl &table) {
    int32_t rc = BeginDocument(m_documentFlag);
    const int32_t columns = table.columns.GetCount();
    const int32_t rows = table.rows.GetCount();
    if (rc == 0) {
        // Rows of neither kind 1 nor kind 2 count as body rows: 5 rows with one of each give
        // BeginTable 3, 1 and 1.
        int32_t header = 0, footer = 0;
        for (int32_t i = 0; i < rows; ++i) {
            const int16_t kind = table.rows.GetAt(i)->GetRowKind();
            header += kind == 1;
            footer += kind == 2;
        }
        rc = BeginTable(columns, rows - header - footer, header, footer);
    }
    for (int32_t i = 0; rc == 0 && i < table.GetSlugCount(); ++i) {
        IxStorageData slug(0);
        slug.GetBuffer().Assign(*table.GetSlugAt(i));
        if ((rc = slug.Read()) == 0)
            rc = SetSlug(slug);
    }
    if (rc == 0 && (rc = BeginTableAttr()) == 0 && (rc = SendAttributes(table.attributes)) == 0)
        rc = EndTableAttr();
    if (rc == 0)
        rc = BeginRowAttr();
    // A height or width the table was built with is a member only, not an attribute: one that is
    // not the default is sent on its own, or the reader's table gets the default.
    for (int32_t i = 0; rc == 0 && i < rows; ++i) {
        const InTableRow &row = *table.rows.GetAt(i);
        // If the list holds the height, SendAttributes delivers it below, and sending the member
        // as well would set it twice.
        if ((rc = BeginRow(i)) == 0 && row.height != InTableRow::kDefaultHeight &&
            !InTableAttributes::Find(row.attributes, InTableRow::kHeightAttribute))
            rc = SetTrwheight(row.height);
        if (rc == 0 && (rc = SendAttributes(row.attributes)) == 0)
            rc = EndRow();
    }
    if (rc == 0)
        rc = EndRowAttr();
    if (rc == 0)
        rc = BeginColumnAttr();
    for (int32_t i = 0; rc == 0 && i < columns; ++i) {
        const InTableCol &column = *table.columns.GetAt(i);
        if ((rc = BeginColumn(i)) == 0 && column.width != InTableCol::kDefaultWidth &&
            !InTableAttributes::Find(column.attributes, InTableCol::kWidthAttribute))
            rc = SetTclwidth(column.width);
        if (rc == 0 && (rc = SendAttributes(column.attributes)) == 0)
            rc = EndColumn();
    }
    if (rc == 0)
        rc = EndColumnAttr();

    // A position under another cell's span, or without a cell, holds no anchor.
    std::vector<bool> covered(static_cast<size_t>(columns) * static_cast<size_t>(rows > 0 ? rows : 0), false);
    for (int32_t r = 0; rc == 0 && r < rows; ++r) {
        bool rowBegun = false;
        for (int32_t c = 0; rc == 0 && c < columns; ++c) {
            const size_t at = static_cast<size_t>(r) * columns + c;
            const InTableCell *cell = table.GetCellAt(c, r);
            if (covered[at] || !cell)
                continue;
            // Marks the cell's own position and those it spans, cut off at the table's edge. With
            // 3 columns and at least 2 rows, a cell at column 1, row 0 spanning 2 by 2 marks
            // indexes 1, 2, 4 and 5, which the loop then skips.
            for (int32_t rr = r; rr < r + cell->rowSpan && rr < rows; ++rr)
                for (int32_t cc = c; cc < c + cell->columnSpan && cc < columns; ++cc)
                    covered[static_cast<size_t>(rr) * columns + cc] = true;
            // Begun only at the first cell found, so a row with no anchor sends neither
            // BeginCellRow nor EndCellRow.
            if (!rowBegun) {
                if ((rc = BeginCellRow(r)) != 0)
                    break;
                rowBegun = true;
            }
            if ((rc = BeginCell(c, r, cell->columnSpan, cell->rowSpan)) != 0)
                break;
            const ZTWString style = cell->GetCellStyleName();
            if (!style.IsEmpty() && (rc = SetCellstyle(style)) != 0)
                break;
            if ((rc = SendAttributes(cell->attributes)) != 0)
                break;
            IInStoryDriver *story = nullptr;
            if ((rc = GetStoryDriver(story)) != 0)
                break;
            // With no story driver from the target, the cell is sent without its text but still
            // ended.
            if (story) {
                rc = m_storyReader->ReadThread(cell->thread);
                // Released even after a failed read, to balance GetStoryDriver; the read's error
                // takes precedence.
                const int32_t released = ReleaseStoryDriver();
                if (rc == 0)
                    rc = released;
            }
            if (rc == 0)
                rc = EndCell();
        }
        if (rc == 0 && rowBegun)
            rc = EndCellRow();
    }
    if (rc == 0)
        rc = EndTable();
    // Sent after a failure too, although the inner End calls are skipped then. The earlier error
    // still reaches the caller.
    const int32_t ended = EndDocument(m_documentFlag);
    return rc ? rc : ended;
}
