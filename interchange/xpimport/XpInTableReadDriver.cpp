/*
 * Replays a parsed table as an ordered run of driver calls: slugs, row heights, column widths,
 * then the cells row by row with their borders, fill and content. Both entry points end in
 * ReadTable, which brackets the run between BeginDocument and EndDocument. Cell text and pictures
 * go through a nested story driver that is opened and released again for each cell that needs one.
 * An error from a call on the table itself ends the run at once, while an error in a cell's story
 * is reported and remembered and the run goes on.
 */
#include "interchange/xpimport/XpInTableReadDriver.h"

#include "interchange/drivers/InNestedDriver.h"
#include "base/core/stream/ZTBufPtrArr.h"
#include "base/core/stream/ZTBufPtrArr2.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/tables/XpTable.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "interchange/xp/tables/XpTableCol.h"
#include "interchange/xp/tables/XpTableGrid.h"
#include "interchange/xp/tables/XpTableGridArr.h"
#include "interchange/xp/tables/XpTableRow.h"
#include "interchange/xpimport/IXpImportReport.h"
#include "interchange/xpimport/XpInStoryReadDriver.h"
#include "interchange/xpimport/XpValueMapping.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

#include <vector>

namespace xp_in_table_read_driver {

// Reads an attribute as a number whatever its storage type; an IdName gives its number, not its
// name. Other types yield 0.0, which a caller cannot tell from a stored zero.
double Num(const IxAttribute &a) {
    switch (a.GetType()) {
    case IxAttributeType::Char:
        return static_cast<const IxAttributeChar &>(a).GetValue();
    case IxAttributeType::Short:
        return static_cast<const IxAttributeShort &>(a).GetValue();
    case IxAttributeType::Double:
        return static_cast<const IxAttributeDouble &>(a).GetValue();
    case IxAttributeType::IdName:
        return static_cast<const IxAttributeIdName &>(a).GetNumber();
    default:
        return 0.0;
    }
}

// The result of the mapping is dropped because it only says whether a colour definition was
// parsed, and no definitions are passed here. An attribute that is not an IdName has no name to
// offer and enters the mapping as an empty string.
ZTWString Mapped(const IxAttribute &a) {
    ZTWString name;
    if (a.GetType() == IxAttributeType::IdName)
        name = static_cast<const IxAttributeIdName &>(a).GetName();
    (void)XpMapColorName(name);
    return name;
}

// The two overloads hide the different accessors of the slug arrays, so that ReadTable can be one
// template for both.
const ZTBuffer *SlugAt(const ZTBufPtrArr &slugs, int32_t i) {
    return slugs.At(i);
}
const ZTBuffer *SlugAt(const ZTBufPtrArr2 &slugs, int32_t i) {
    return slugs.GetBuffer(i);
}

// The first story whose box list holds the cell's ref.
const XpStory *StoryOf(const XpStoryArr &stories, const IxUIDRef &ref) {
    for (int32_t i = 0; i < stories.GetCount(); ++i)
        if (stories.GetItem(i)->GetFrames().Find(ref) >= 0)
            return stories.GetItem(i);
    // A text cell whose ref no story lists stays empty: ReadTable still begins and ends it, with
    // neither an error nor a warning.
    return nullptr;
}

} // namespace xp_in_table_read_driver

using namespace xp_in_table_read_driver;

XpInTableReadDriver::XpInTableReadDriver(IInTableDriver *target, int32_t documentFlag)
    : InTableDriverForwarder(target), m_documentFlag(documentFlag) {}

XpInTableReadDriver::~XpInTableReadDriver() {
    psys::Delete(m_story);
}

// The context can be handed down only after the wrapping, which is what fills m_story. SetContext
// on this driver therefore has to come before a story is opened; a later call does not reach the
// story already open.
int32_t XpInTableReadDriver::GetStoryDriver(IInStoryDriver *&driver) {
    const int32_t rc = InWrapNestedDriver(m_story, driver, m_target, &IInTableDriver::GetStoryDriver, 0);
    if (driver) {
        m_story->SetContext(m_context);
    }
    return rc;
}

int32_t XpInTableReadDriver::ReleaseStoryDriver() {
    return InReleaseNestedDriver(m_story, m_target, &IInTableDriver::ReleaseStoryDriver);
}

void XpInTableReadDriver::Warn(const char16_t *text) {
    if (m_context.report)
        m_context.report->ReportWarning(ZTWString(text));
}

// The slugs belong to the box itself, but the stories its cells refer to are looked up in the
// layout object.
int32_t XpInTableReadDriver::ReadBoxTable(const XpTable &table, const XpBox &box, const IxLayObjXpImpl &layObj) {
    return ReadTable(table, box.GetSlugs(), layObj.GetStories());
}

int32_t XpInTableReadDriver::ReadInlineTable(const IxTabObjXpImpl &object) {
    return ReadTable(object.GetTable(), object.GetSlugs(), object.GetStories());
}

// Returns the first error of a table call if there is one, else the first error of a cell's
// content, else the result of EndDocument. A table call that fails leaves the body without sending
// the closing calls for whatever row or cell is open; only EndDocument still follows.
template <class Slugs>
int32_t XpInTableReadDriver::ReadTable(const XpTable &table, const Slugs &slugs, const XpStoryArr &stories) {
    const int32_t columns = table.GetColumnCount();
    const int32_t rows = table.GetRowCount();
    const XpTableGridArr &rowGrids = table.GetRowGrids();
    const XpTableGridArr &columnGrids = table.GetColumnGrids();
    // Grid line i lies before row or column i, so a full set has one line more than there are rows
    // or columns. An index outside the array gives null, which counts as width 0 and sends no
    // border.
    auto grid = [](const XpTableGridArr &grids, int32_t i) -> const XpTableGrid * {
        return i >= 0 && i < grids.GetCount() ? grids.GetItem(i) : nullptr;
    };
    auto width = [](const XpTableGrid *g) { return g ? g->GetWidth() : 0.0; };
    int32_t firstContentError = 0;
    auto body = [&]() -> int32_t {
        if (int32_t rc = BeginTable(columns, rows, 0, 0))
            return rc;
        for (int32_t i = 0; i < slugs.GetCount(); ++i) {
            IxStorageData slug(0);
            slug.GetBuffer().Assign(*SlugAt(slugs, i));
            if (int32_t rc = slug.Read())
                return rc;
            if (int32_t rc = SetSlug(slug))
                return rc;
        }
        if (int32_t rc = BeginRowAttr())
            return rc;
        for (int32_t i = 0; i < rows; ++i) {
            // Each row takes in the line above it, and the last row also the line below, so that
            // the heights add up to the full table. Rows of 20 and 30 with lines of 1, 1 and 2
            // become 21 and 33, in total 54.
            double h = table.GetRow(i)->GetHeight() + width(grid(rowGrids, i));
            if (i == rows - 1)
                h += width(grid(rowGrids, i + 1));
            int32_t rc = BeginRow(i);
            if (rc == 0)
                rc = SetTrwheight(h);
            if (rc == 0)
                rc = SetTrwgrow(0);
            if (rc == 0)
                rc = EndRow();
            if (rc)
                return rc;
        }
        if (int32_t rc = EndRowAttr())
            return rc;
        if (int32_t rc = BeginColumnAttr())
            return rc;
        for (int32_t j = 0; j < columns; ++j) {
            // Columns share out their lines in the same way: widths 50 and 60 with three lines of
            // 1 become 51 and 62.
            double w = table.GetColumn(j)->GetWidth() + width(grid(columnGrids, j));
            if (j == columns - 1)
                w += width(grid(columnGrids, j + 1));
            int32_t rc = BeginColumn(j);
            if (rc == 0)
                rc = SetTclwidth(w);
            if (rc == 0)
                rc = EndColumn();
            if (rc)
                return rc;
        }
        if (int32_t rc = EndColumnAttr())
            return rc;
        // A position under the span of a cell above or to the left starts no cell.
        std::vector<char> covered(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
        for (int32_t i = 0; i < rows; ++i) {
            bool rowOpen = false;
            for (int32_t j = 0; j < columns; ++j) {
                if (covered[static_cast<size_t>(i) * columns + j])
                    continue;
                const XpTableCell *cell = table.GetCellAt(j, i);
                if (!cell)
                    continue;
                // A span of zero or less counts as one, so that a cell covers at least its own
                // position.
                const int32_t spanX = cell->GetWidth() > 0 ? cell->GetWidth() : 1;
                const int32_t spanY = cell->GetHeight() > 0 ? cell->GetHeight() : 1;
                // The flags are stored row by row, and the span is clipped at the table's edge to
                // stay inside the vector. With 3 columns, a 2 by 2 cell at column 1, row 0 marks
                // the indexes 1, 2, 4 and 5.
                for (int32_t y = i; y < i + spanY && y < rows; ++y)
                    for (int32_t x = j; x < j + spanX && x < columns; ++x)
                        covered[static_cast<size_t>(y) * columns + x] = 1;
                // The row is opened by the first cell that starts in it. A row wholly covered by
                // spans from above gets neither BeginCellRow nor EndCellRow.
                if (!rowOpen) {
                    if (int32_t rc = BeginCellRow(i))
                        return rc;
                    rowOpen = true;
                }
                if (int32_t rc = BeginCell(j, i, spanX, spanY))
                    return rc;
                if (int32_t rc =
                        SetCellBorders(cell->GetAttributes().GetList(), grid(columnGrids, j), grid(rowGrids, i),
                                       grid(columnGrids, j + spanX), grid(rowGrids, i + spanY)))
                    return rc;
                // A failing content does not stop the table, but its first error is the cell's
                // result (EndCell does not replace it) and the table's, and is named in a warning.
                int32_t content = 0;
                // A picture cell gets all four insets set to zero before its story is opened; the
                // chain stops at the first call that fails.
                if (cell->GetType() == 2) {
                    if ((content = SetTcli(0.0)) == 0 && (content = SetTcti(0.0)) == 0 && (content = SetTcri(0.0)) == 0)
                        content = SetTcbi(0.0);
                    if (content)
                        return content; // a call on the table itself
                    IInStoryDriver *driver = nullptr;
                    content = GetStoryDriver(driver);
                    if (content == 0 && driver) {
                        content = m_story->ReadCellPictureStory(*cell, table.GetColumn(j)->GetWidth(),
                                                                table.GetRow(i)->GetHeight());
                        // The driver is released even when reading failed, so that the next cell
                        // can open its own. The reading error comes first; the release error
                        // counts only if there was none.
                        const int32_t released = ReleaseStoryDriver();
                        if (content == 0)
                            content = released;
                    }
                } else if (cell->GetType() == 1) {
                    if (const XpStory *story = StoryOf(stories, cell->GetRef())) {
                        IInStoryDriver *driver = nullptr;
                        content = GetStoryDriver(driver);
                        if (content == 0 && driver) {
                            content = m_story->ReadStory(*story);
                            const int32_t released = ReleaseStoryDriver();
                            if (content == 0)
                                content = released;
                        }
                    }
                }
                // Without a report sink the warning is dropped, but the error is still kept for
                // the result below.
                if (content && m_context.report) {
                    ZTWString text;
                    text.Format(u"Table cell %d/%d could not be converted (error 0x%X).", static_cast<int>(j),
                                static_cast<int>(i), static_cast<unsigned>(content));
                    m_context.report->ReportWarning(text);
                }
                if (content && firstContentError == 0)
                    firstContentError = content;
                // Reached after failed content too, which keeps BeginCell and EndCell paired for
                // the cells that follow.
                if (int32_t rc = EndCell())
                    return rc;
            }
            if (rowOpen)
                if (int32_t rc = EndCellRow())
                    return rc;
        }
        return EndTable();
    };
    int32_t rc = BeginDocument(m_documentFlag);
    if (rc == 0)
        rc = body();
    // Sent even if BeginDocument or the body failed. Its own error is returned last: with a body
    // result of 0, a content error of 5 and an end result of 7, the caller gets 5.
    const int32_t end = EndDocument(m_documentFlag);
    if (rc == 0)
        rc = firstContentError;
    return rc ? rc : end;
}

// Sends the attributes of one grid line to one side of the current cell: 0 left, 1 top, 2 right,
// anything else bottom. The numbers must agree with the order of the lines array in
// SetCellBorders. A null line sends nothing, and the first failing call stops the rest.
int32_t XpInTableReadDriver::SendGrid(const XpTableGrid *line, int32_t side) {
    if (!line)
        return 0;
    const IxAttributeArr &list = line->GetAttributes().GetList();
    for (int32_t k = 0; k < list.GetCount(); ++k) {
        const IxAttribute &a = *list.GetAttribute(k);
        const double v = Num(a);
        int32_t rc = 0;
        switch (a.GetId()) {
        case 1:
            rc = side == 0   ? SetTclsweight(v)
                 : side == 1 ? SetTctsweight(v)
                 : side == 2 ? SetTcrsweight(v)
                             : SetTcbsweight(v);
            break;
        case 2:
            // The stored value is scaled by 100 here and for id 4, so 0.25 is sent as 25.
            rc = side == 0   ? SetTclst(v * 100)
                 : side == 1 ? SetTctst(v * 100)
                 : side == 2 ? SetTcrst(v * 100)
                             : SetTcbst(v * 100);
            break;
        case 4:
            rc = side == 0   ? SetClsgt(v * 100)
                 : side == 1 ? SetCtsgt(v * 100)
                 : side == 2 ? SetCrsgt(v * 100)
                             : SetCbsgt(v * 100);
            break;
        case 6: {
            int32_t type = 0;
            // A style for which the mapping returns false sends no stroke type at all. That
            // includes style 3, although the mapping fills in a type for it.
            if (XpMapFrameStyle(static_cast<int32_t>(v), type))
                rc = side == 0   ? SetTclstype(type)
                     : side == 1 ? SetTctstype(type)
                     : side == 2 ? SetTcrstype(type)
                                 : SetTcbstype(type);
            break;
        }
        case 7: {
            const ZTWString c = Mapped(a);
            rc = side == 0   ? SetTclsclr(c, -1.0)
                 : side == 1 ? SetTctsclr(c, -1.0)
                 : side == 2 ? SetTcrsclr(c, -1.0)
                             : SetTcbsclr(c, -1.0);
            break;
        }
        case 8: {
            const ZTWString c = Mapped(a);
            rc = side == 0   ? SetClsgc(c, -1.0)
                 : side == 1 ? SetCtsgc(c, -1.0)
                 : side == 2 ? SetCrsgc(c, -1.0)
                             : SetCbsgc(c, -1.0);
            break;
        }
        default:
            break;
        }
        if (rc)
            return rc;
    }
    return 0;
}

// Must be called between BeginCell and EndCell, as the calls it makes name no cell. The lines go
// first, then the cell's own fill attributes; ids not listed are ignored.
int32_t XpInTableReadDriver::SetCellBorders(const IxAttributeArr &cell, const XpTableGrid *left, const XpTableGrid *top,
                                            const XpTableGrid *right, const XpTableGrid *bottom) {
    const XpTableGrid *lines[] = {left, top, right, bottom};
    for (int32_t side = 0; side < 4; ++side)
        if (int32_t rc = SendGrid(lines[side], side))
            return rc;
    for (int32_t k = 0; k < cell.GetCount(); ++k) {
        const IxAttribute &a = *cell.GetAttribute(k);
        int32_t rc = 0;
        switch (a.GetId()) {
        case 53:
            // Only the value 1 switches this on; every other number, and an attribute without a
            // number, sends 0.
            rc = SetTcfop(Num(a) == 1 ? 1 : 0);
            break;
        case 58:
            rc = SetTcfclr(Mapped(a), -1.0);
            break;
        case 59:
            rc = SetTcftint(Num(a) * 100);
            break;
        case 61:
            // A blend is not converted: a nonzero value only raises a warning, and the table goes
            // on.
            if (Num(a) != 0)
                Warn(u"Unsupported blend colors of XPress box.");
            break;
        default:
            break;
        }
        if (rc)
            return rc;
    }
    return 0;
}
