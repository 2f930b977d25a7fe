// Page layouts read from what the layout artist placed on a template document's current page or
// spread, and the openers of the page-layout editor for reading, re-reading, editing and
// duplicating: each prepares the editor's data, shows the editor and runs its command on OK.
#include "modules/raster/ModRaster.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/hirData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/RasterPageRead.h"
#include "modules/raster/commands/CmdDuplicateRasterPage.h"
#include "modules/raster/commands/CmdReadRasterPageFromDoc.h"
#include "modules/raster/editing/RasterPageEdit.h"
#include "modules/raster/model/DocRasterElement.h"
#include "modules/raster/model/RasterOrderings.h"
#include "modules/raster/model/RasterScanners.h"
#include "modules/templates/UniqueName.h"

#include <new>
#include <set>

namespace mod_raster_page_read {

// These are values of rastyps. kSeparate is offered for a new read only and makes
// StoreRasterPageRead run its command once per side instead of once.
constexpr int16_t kLeft = 0, kRight = 1, kCombined = 2, kAny = 3, kSeparate = 4;

// Keeps the list free of duplicates: a type that is already there stays at its place, even when
// front asks for the first one.
int32_t AddType(ZTKeyArr &types, int16_t type, bool front = false) {
    for (int32_t i = 0; i < types.GetCount(); ++i)
        if (types.GetAt(i) == type)
            return 0;
    return front ? types.InsertAt(0, type) : types.Add(type);
}

// The fields of one side (or all for side -1) with their places among the editor's fields; a
// side's fields move to side 0.
int32_t FieldsOfSide(const ZTObjArr &all, int32_t side, ZTObjArr &rows, ZTKeyArr &positions) {
    // Both outputs are emptied first, so a caller can't mix two sides. Each place in positions
    // belongs to the row at the same index in rows. With fields on sides 0, 1, 1 and side 1 asked
    // for, rows gets two fields and positions gets 1 and 2.
    rows.Reset(0);
    while (positions.GetCount() > 0)
        positions.RemoveAt(positions.GetCount() - 1);
    for (int32_t i = 0; i < all.GetCount(); ++i) {
        const auto *row = dynamic_cast<const rfpData *>(all.GetAt(i));
        if (!row || (side >= 0 && row->rfpsnrs != side))
            continue;
        // The side is changed on a copy because the editor's own rows are still needed: storing
        // separate pages goes through them again for side 1 after side 0 is done.
        rfpData copy = *row;
        if (side >= 0)
            copy.rfpsnrs = 0;
        if (const int32_t rc = rows.Add(copy))
            return rc;
        if (const int32_t rc = positions.Add(i))
            return rc;
    }
    return 0;
}

bool HasSide(const ZTObjArr &all, int32_t side) {
    for (int32_t i = 0; i < all.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const rfpData *>(all.GetAt(i)))
            if (row->rfpsnrs == side)
                return true;
    return false;
}

} // namespace mod_raster_page_read

// A key of 0 prepares a new page layout, any other key a re-read of that stored one. A return of 0
// does not yet mean there is something to show: without a current page the result is 0 and found
// stays 0, so callers have to test both before they open the editor.
int32_t ModRaster::PrepareRasterPageRead(const IxUIDRef &document, const rasKeyObj &key, RasterPageRead &read,
                                         int32_t &found) {
    using namespace mod_raster_page_read;
    found = 0;
    vgbKeyObj docTemplate;
    if (!DocumentTemplate(document, docTemplate))
        return VESKNGERR_VGB_NOTFOUND;
    read.m_template = docTemplate;
    read.m_updating = key.raskeyi != 0 ? 1 : 0;
    if (const int32_t rc = OtherPageLayoutTitles(read.m_template, key, read.m_titles))
        return rc;
    rasData row;
    // A new page layout needs only its template here. A re-read replaces the whole row with the
    // stored one, so its title and other values reach the editor unchanged, apart from the type
    // set further down.
    row.rasvgbkeyi = docTemplate.vgbkeyi;
    if (read.m_updating) {
        LRasterPage *stored = RasterMgr(GetFactory()).GetRasterPage(key, 1);
        if (!stored)
            return VESKNGERR_RAS_NOTFOUND;
        ZTDiscard(row = stored->GetData(), "a row copy cannot fail");
    }

    IxUIDRef current;
    ZTDiscard(IxDocUtils::GetCurrentPage(current), "no current page is no read");
    if (!current.IsValid())
        return 0;
    IxUIDRef spread;
    if (const int32_t rc = IxPageUtils::GetSpreadOfPage(spread, current))
        return rc;
    IxLayObjInfo currentInfo;
    if (const int32_t rc = IxLayObjUtils::GetPageInfo(current, currentInfo))
        return rc;
    const int32_t index = IxUIDRefUtils::GetItemRelation(current);
    const int32_t count = IxUIDRefUtils::GetGeometryValue(spread);

    // The pages to read and the type they suggest.
    IxUIDRef first = current, second;
    int16_t proposed = kLeft;
    ZTKeyArr &types = read.m_types;
    // Two pages can be stored as one double page or as two page layouts. The second choice is left
    // out of a re-read, which has just one stored key to write to.
    const auto offerDouble = [&]() -> int32_t {
        if (const int32_t rc = AddType(types, kCombined))
            return rc;
        return read.m_updating ? 0 : AddType(types, kSeparate);
    };
    // At most two pages are read, the first two of the spread. On page 0 of two, the current page
    // and its neighbour are read. On page 1, child 0 becomes first and the current page second,
    // with kRight proposed. On page 2 of three, neither branch sets second, so the current page is
    // read alone, again as kRight.
    if (index == 0) {
        if (count > 1) {
            if (const int32_t rc = offerDouble())
                return rc;
            IxUIDRefUtils::GetGeometryChild(second, spread, 1);
        }
    } else {
        proposed = kRight;
        if (index == 1) {
            if (const int32_t rc = offerDouble())
                return rc;
            IxUIDRefUtils::GetGeometryChild(first, spread, 0);
            second = current;
        }
    }
    read.m_currentFirst = first == current ? 1 : 0;
    read.m_pagesRead = second.IsValid() ? 2 : 1;
    read.m_spread = spread;

    // The element layouts placed on the spread, by the page they start on.
    std::set<int32_t> numbers;
    IxLayObjInfo firstInfo;
    if (const int32_t rc = IxLayObjUtils::GetPageInfo(first, firstInfo))
        return rc;
    // Page numbers, not places in the spread, because the scanned elements are matched by the page
    // number they start on. An element reaching over both pages is therefore taken once.
    numbers.insert(firstInfo.GetPageNum());
    if (second.IsValid()) {
        IxLayObjInfo secondInfo;
        if (const int32_t rc = IxLayObjUtils::GetPageInfo(second, secondInfo))
            return rc;
        numbers.insert(secondInfo.GetPageNum());
    }
    ZTObjHashTable table;
    RasterElementScanner scan(GetFactory(), table);
    const int32_t spreadIndex = IxUIDRefUtils::GetSpreadIndex(spread);
    // The scan is given the whole spread, which can hold more pages than are read. The loop below
    // drops elements that start elsewhere, for example on the third page of a spread while the
    // first two are read.
    if (const int32_t rc = IxBoxScaner::Scan(scan, document, spreadIndex, spreadIndex, 0, 0, 1, 1, 0))
        return rc;
    ZTPtrArr sorted, elements;
    if (const int32_t rc = table.SelectObjects(RasterElementOrderSelector(), sorted, 1))
        return rc;
    // Becomes true only for an element that starts on the current page; one that starts on the
    // neighbouring page and reaches over does not count.
    bool onCurrent = false;
    for (int32_t i = 0; i < sorted.GetCount(); ++i) {
        const auto *element = static_cast<const DocRasterElement *>(sorted.GetAt(i));
        if (!element || !numbers.count(element->m_lowestPage))
            continue;
        if (element->m_lowestPage == currentInfo.GetPageNum())
            onCurrent = true;
        if (const int32_t rc = elements.Add(sorted.GetAt(i)))
            return rc;
    }
    // Any page is offered for what was found on the current page while nothing is selected.
    IxUIDRefList selected;
    if (proposed != kCombined && onCurrent && IxDocUtils::GetSelectedItems(selected) == 0)
        if (const int32_t rc = AddType(types, kAny))
            return rc;

    ZTObjArr fields, layouts;
    ZTKeyArr sides;
    // Sides are counted from the first page read, hence its page index as the base. m_instances
    // has to stay parallel to fields: StoreRasterPageRead looks instances up by a field's place in
    // the editor's list.
    if (const int32_t rc = CollectRasterFields(document, firstInfo.GetPageIndex(), key, elements, fields, layouts,
                                               sides, &read.m_instances))
        return rc;
    // Sides found: the first page read is a left page when it opens its spread.
    const bool firstOpens = IxUIDRefUtils::GetItemRelation(first) == 0;
    bool left = false, right = false;
    // When the first page read opens its spread, side 0 marks left and any other side marks right.
    // When it doesn't, as with the third page read alone, even side 0 is a right page.
    for (int32_t i = 0; i < fields.GetCount(); ++i)
        if (const auto *field = dynamic_cast<const rfpData *>(fields.GetAt(i)))
            (field->rfpsnrs != 0 || !firstOpens ? right : left) = true;
    // Right goes to the front before left, so left ends up first. A new read of two pages with
    // fields on both and "any page" offered goes from 2, 4, 3 to 1, 2, 4, 3 and then to 0, 1, 2,
    // 4, 3.
    if (right)
        if (const int32_t rc = AddType(types, kRight, true))
            return rc;
    if (left)
        if (const int32_t rc = AddType(types, kLeft, true))
            return rc;
    // A re-read keeps a stored double or "any page" type. A stored left or right gives way to
    // where the current page lies: a layout stored as 1 but re-read on the first page of a spread
    // is proposed as 0.
    if (read.m_updating)
        proposed = row.rastyps == kCombined || row.rastyps == kAny ? row.rastyps : proposed;
    else if (sides.GetCount() == 1)
        // The fields of one page side only: they are proposed as one double page.
        proposed = kCombined;
    read.m_proposed = proposed;
    row.rastyps = proposed;

    RasterPageEdit &edit = read.m_edit;
    ZTDiscard(edit.GetPageLayout() = row, "a row copy cannot fail");
    edit.SetEditMode(read.m_updating);
    // The editor's "any page" shows the current page's fields: its side among the pages read.
    edit.SetPageNumbers(index - firstInfo.GetPageIndex(), currentInfo.GetPageNum());
    edit.SetTitle(row.rasbezc);
    if (const int32_t rc = edit.SetOtherTitles(read.m_titles))
        return rc;
    if (const int32_t rc = edit.SetOfferedTypes(types))
        return rc;
    if (const int32_t rc = edit.SetFields(fields))
        return rc;
    if (const int32_t rc = edit.SetPageType(proposed))
        return rc;
    // Set last, so a failure in any step above leaves found at 0.
    found = 1;
    return 0;
}

// On a re-read key names the page layout to overwrite; on success it receives the key the command
// reported. When two sides are stored it ends as the second one's key. If the second command
// fails, the first page layout stays stored and key still holds that one.
int32_t ModRaster::StoreRasterPageRead(const IxUIDRef &document, const hirKeyObj &folder, RasterPageRead &read,
                                       rasKeyObj &key) {
    using namespace mod_raster_page_read;
    RasterPageEdit &edit = read.m_edit;
    // What the list shows, numbers typed in it included, into the fields.
    if (const int32_t rc = edit.AcceptApplied())
        return rc;
    const ZTObjArr &all = edit.GetFields();
    rasData row;
    ZTDiscard(row = edit.GetPageLayout(), "a row copy cannot fail");
    // Runs one command for the fields of one side, or for all of them with side -1, where they
    // keep their sides. A side without fields runs no command, returns 0 and leaves key as it was.
    const auto run = [&](const rasData &layout, int32_t side) -> int32_t {
        ZTObjArr rows;
        ZTKeyArr positions, instances;
        if (const int32_t rc = FieldsOfSide(all, side, rows, positions))
            return rc;
        if (rows.GetCount() == 0)
            return 0;
        for (int32_t i = 0; i < positions.GetCount(); ++i)
            if (const int32_t rc = instances.Add(read.m_instances.GetAt(positions.GetAt(i))))
                return rc;
        auto *command = new (std::nothrow) CmdReadRasterPageFromDoc(GetFactory());
        if (!command)
            return ZTErr::ALLOCERR;
        // Until ProcessCommand takes the command it belongs to this lambda, so a failure here has
        // to delete it. After the hand-over it is not deleted here, whatever the result.
        if (const int32_t rc = command->SetFields(rows, instances)) {
            delete command;
            return rc;
        }
        command->SetFolder(folder);
        command->SetRasterPageKey(read.m_updating ? key : rasKeyObj(0));
        command->SetDocTemplate(read.m_template);
        command->SetRasterPage(layout);
        command->SetSpread(read.m_spread);
        // The command reports into this local, which must outlive the ProcessCommand call. It is
        // copied to key only on success, so a failed command does not change the caller's key.
        rasKeyObj stored = read.m_updating ? key : rasKeyObj(0);
        command->ReportKeyTo(&stored);
        const int32_t rc = IxCmdUtils::ProcessCommand(document, command, 1);
        if (rc == 0)
            key = stored;
        return rc;
    };
    const int16_t type = row.rastyps;
    if (type == kSeparate && !read.m_updating) {
        if (const int32_t rc = run(row, 0))
            return rc;
        // Fields on side 0 only are finished with the first command. With fields on side 1 only,
        // the first run did nothing and the second one still stores them, under a new title.
        if (!HasSide(all, 1))
            return 0;
        // The second side becomes a page layout of its own, under a title of its own.
        LBArray2 taken;
        // m_titles was filled before the first side was stored, so that side's title has to be
        // added by hand. Without it the name search could not know that the title is now taken.
        if (const int32_t rc = taken.CopyFrom(read.m_titles))
            return rc;
        if (const int32_t rc = taken.Add(row.rasbezc, 0))
            return rc;
        ZTWString title;
        MakeUniqueName(title, taken, row.rasbezc, RasterPageEdit::kMaxTitleLength);
        row.rasbezc = title;
        return run(row, 1);
    }
    int32_t side = 0;
    switch (type) {
    case kCombined:
        side = -1;
        break;
    case kRight:
        // A right page read alone has its fields on side 0, because sides count from the first
        // page read. Read together with its left neighbour, they are on side 1.
        side = read.m_pagesRead == 1 ? 0 : 1;
        break;
    case kAny:
        if (read.m_pagesRead == 1)
            side = 0;
        else {
            side = read.m_currentFirst ? 1 : 0;
            if (!HasSide(all, side))
                side = 1 - side;
        }
        break;
    default:
        side = 0;
    }
    return run(row, side);
}

// accepted is cleared first, so it is 0 when no dialog is set. That case is an error rather than a
// cancel, and the callers return it before anything is stored.
int32_t ModRaster::ShowPageDialog(RasterPageEdit &edit, const IxUIDRef &document, int32_t &accepted) {
    accepted = 0;
    return m_pageDialog ? m_pageDialog(edit, document, accepted) : ZTErr::FUNCTION_NOT_IMPLEMENTED;
}

// Finding no current page and cancelling the editor both return 0 and leave key untouched, so the
// return value alone does not tell that a page layout was stored.
int32_t ModRaster::ReadRasterPageFromDoc(const IxUIDRef &document, const hirKeyObj &folder, rasKeyObj &key) {
    RasterPageRead read(GetFactory());
    int32_t found = 0;
    if (const int32_t rc = PrepareRasterPageRead(document, rasKeyObj(0), read, found); rc != 0 || !found)
        return rc;
    // No document for the editor: its Apply would update a stored layout from rows it was never
    // handed (a new one has no key at all).
    int32_t accepted = 0;
    if (const int32_t rc = ShowPageDialog(read.GetEdit(), IxUIDRef(), accepted); rc != 0 || !accepted)
        return rc;
    return StoreRasterPageRead(document, folder, read, key);
}

int32_t ModRaster::UpdateRasterPageFromDoc(const IxUIDRef &document, const rasKeyObj &key) {
    RasterPageRead read(GetFactory());
    int32_t found = 0;
    // Key 0 has to be refused here, since PrepareRasterPageRead would take it for a new read and
    // the OK would create a page layout instead of updating one.
    if (key.raskeyi == 0)
        return VESKNGERR_RAS_NOTFOUND;
    if (const int32_t rc = PrepareRasterPageRead(document, key, read, found); rc != 0 || !found)
        return rc;
    int32_t accepted = 0;
    if (const int32_t rc = ShowPageDialog(read.GetEdit(), IxUIDRef(), accepted); rc != 0 || !accepted)
        return rc;
    // The caller's key is const, so the command reports into a copy that is dropped afterwards.
    rasKeyObj stored = key;
    return StoreRasterPageRead(document, hirKeyObj(), read, stored);
}

int32_t ModRaster::EditRasterPage(const IxUIDRef &document, const rasKeyObj &key) {
    RasterPageEdit edit(GetFactory());
    if (const int32_t rc = PrepareRasterPageEdit(document, key, 0, edit))
        return rc;
    int32_t accepted = 0;
    // Unlike the two read operations, this one hands the document to the editor, because its rows
    // come from a stored page layout with a key.
    if (const int32_t rc = ShowPageDialog(edit, document, accepted); rc != 0 || !accepted)
        return rc;
    return UpdateRasterPageFromDialog(edit, document, key);
}

int32_t ModRaster::DuplicateRasterPage(const IxUIDRef &document, const hirKeyObj &folder, const rasKeyObj &key) {
    RasterPageEdit edit(GetFactory());
    if (const int32_t rc = PrepareRasterPageEdit(document, key, 1, edit))
        return rc;
    int32_t accepted = 0;
    if (const int32_t rc = ShowPageDialog(edit, document, accepted); rc != 0 || !accepted)
        return rc;
    vgbKeyObj docTemplate;
    if (!DocumentTemplate(document, docTemplate))
        return VESKNGERR_VGB_NOTFOUND;
    auto *command = new (std::nothrow) CmdDuplicateRasterPage(GetFactory());
    if (!command)
        return ZTErr::ALLOCERR;
    ZTObjArr rows;
    ZTKeyArr positions;
    if (const int32_t rc = edit.TakeRows(rows, positions);
        rc != 0 || (rc == 0 && command->SetFields(rows, positions))) {
        delete command;
        return rc != 0 ? rc : ZTErr::ALLOCERR;
    }
    command->SetFolder(folder);
    // This is the source's key. The row set below comes from the editor, where
    // PrepareRasterPageEdit cleared key and title, so the two must not be mixed up.
    command->SetRasterPageKey(key);
    command->SetDocTemplate(docTemplate);
    command->SetRasterPage(edit.GetPageLayout());
    return IxCmdUtils::ProcessCommand(document, command, 1);
}
