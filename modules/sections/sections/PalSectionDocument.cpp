/*
 * Fills a palette with a list of the front document's spreads and five buttons, and carries out
 * what the buttons ask for. List events only show a spread or update the buttons, while button
 * events go through RunButton to one method each. Insert, duplicate and delete change the pages
 * and the key array in the document's slug together, because key i belongs to spread i. After such
 * an edit the list is reloaded first and the page-number placeholders are rewritten second, since
 * the new numbers are read from the list. Results are passed up as error codes, with 0 also
 * meaning that there was nothing to do.
 */
#include "modules/sections/sections/PalSectionDocument.h"

#include "app/contracts/IModDoku.h"
#include "app/core/LogSelector.h"
#include "app/core/ModDokuPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgTwoRadioButtons.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/crmData.h"
#include "datamodel/dvfData.h"
#include "host/values/records/SectionSlug.h"
#include "ix/core/IxAlert.h"
#include "app/core/StoryMarkEdits.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/LogMgr.h"
#include "modules/sections/sections/ModSectionUI.h"
#include "modules/sections/sections/SectionCheck.h"

#include <algorithm>
#include <new>
#include <vector>

namespace pal_section_document {

struct Button {
    int32_t id, textId, viewId, icon;
};
// The position in this table is also the index into m_buttons, so CreateControls and InitControls
// must both walk it in the same order. m_buttons has five places, so a sixth row here needs a
// larger array there. ApplyPaletteConfig takes the order of the menu row from it as well.
constexpr Button kButtons[] = {
    {view_pal_section_document::kInsert, (268 << 16) | 2, 10221, 20010},
    {view_pal_section_document::kDuplicate, (268 << 16) | 3, 10222, 23430},
    {view_pal_section_document::kDelete, (268 << 16) | 4, 10223, 20005},
    {view_pal_section_document::kCheck, (268 << 16) | 5, 10224, 20055},
    {view_pal_section_document::kReimport, (268 << 16) | 6, 10225, 20015},
};
constexpr int32_t kCountOne = 0x606D4, kCountMany = 0x606D5;
// The section-document feature the palette needs.
constexpr int32_t kSectionFeature = 109;

// Both tests are needed for true: the call must answer 1 and the reference must be set. On false
// the reference may hold anything, so Refresh clears it before use.
bool FrontDocument(IxUIDRef &document) {
    return IxDocUtils::GetFrontDocument(document) == 1 && !document.IsNull();
}

// Any answer other than Yes counts as a no and gives 0.
int32_t Ask(int32_t textId) {
    return IxModalAlert(GetTextById(textId), IxAlertYes | IxAlertNo, 1, IxAlertNo) == IxAlertYes ? 1 : 0;
}

// The spread at the index and its first page's position among the document's pages (from 1);
// 0 when the spread has no page.
int32_t FirstPage(const IxUIDRef &spread, IxLayObjInfo &info, int32_t &rc) {
    // The return value is the spread's page count, and the page's details go into info. A failed
    // read still returns a positive count, so callers must test rc as well as the count before
    // they use info.
    rc = 0;
    const int32_t pages = IxUIDRefUtils::GetGeometryValue(spread);
    if (pages <= 0)
        return 0;
    IxUIDRef page;
    IxUIDRefUtils::GetGeometryChild(page, spread, 0);
    rc = IxLayObjUtils::GetPageInfo(page, info);
    return pages;
}

// The text frames of one spread, in the walk's order.
class SpreadTextFrames : public IxBoxScaner {
public:
    // An error from adding a frame is returned to the scan; items that are not text frames give 0.
    int32_t Visit(const IxUIDRef &item) override {
        return IxLayObjUtils::IsTextFrame(item) ? frames.Add(item) : 0;
    }
    IxUIDRefList frames;
};

// Page-number placeholders: of type '6' or '7' with the field 'A' or 'I'.
bool IsPageNumber(const PlhMark &mark) {
    return (mark.plhtype == '6' || mark.plhtype == '7') && (mark.plhfield == 'A' || mark.plhfield == 'I');
}

} // namespace pal_section_document

namespace psd = pal_section_document;

PalSectionDocument::PalSectionDocument(IModuleApp &app, ModSectionUI &module)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_app(app),
      m_module(module), m_listData(&app) {
    ZTDiscard(m_featureIds.Add(psd::kSectionFeature), "without it the palette is offered to everyone");
}

// The list box goes with the palette's controls after this; it must not point at the model then.
PalSectionDocument::~PalSectionDocument() {
    if (m_listBox)
        m_listBox->SetListData(nullptr);
    m_listData.SetListControl(nullptr);
}

void PalSectionDocument::CreateControls() {
    int32_t i = 0;
    // An allocation that fails leaves the remaining pointers null, which is why the later methods
    // test the buttons and the list box before they use them.
    for (const psd::Button &button : psd::kButtons)
        if (!(m_buttons[i++] = new (std::nothrow) IxImageButton(this, button.id, button.textId, button.viewId)))
            return;
    m_listBox = new (std::nothrow) IxListBox(this, view_pal_section_document::kList);
    if (!m_listBox)
        return;
    m_listBox->SetDisplayParams(psd::kCountOne, psd::kCountMany);
    for (IxImageButton *button : m_buttons)
        if (AttachControls({button}) != 0)
            return;
    ZTDiscard(AttachControls({m_listBox}), "already shown by the attaching");
}

void PalSectionDocument::InitControls() {
    int32_t i = 0;
    for (const psd::Button &button : psd::kButtons)
        if (IxImageButton *control = m_buttons[i++])
            control->SetValue(button.icon);
    // Columns are added only while there are none, so a second call does not double them. If
    // adding fails, the list box is not connected to the data.
    if (m_listData.GetColumnCount() == 0)
        if (const int32_t rc = m_listData.AddColumns()) {
            IxErrorAlert(rc);
            return;
        }
    if (m_listBox)
        m_listBox->SetListData(&m_listData);
}

void PalSectionDocument::GetSizeLimits() {
    m_minWidth = 207;
    m_minHeight = 112;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void PalSectionDocument::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr row;
    for (const psd::Button &button : psd::kButtons)
        if (row.Add(button.id) != 0)
            return;
    // The list takes the space from top down. With width 300, height 400, left 0 and top 30 after
    // the menu call, it moves to (0, 30) and becomes 300 by 370.
    int32_t top = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, row, config, width, top)) {
        IxErrorAlert(rc);
        return;
    }
    if (!m_listBox)
        return;
    int32_t left = 0, y = 0;
    m_listBox->GetPosition(left, y);
    if (y != top)
        m_listBox->MoveTo(left, top);
    m_listBox->SetSize(width - left, height - top);
}

void PalSectionDocument::Refresh(int32_t force) {
    if (!IsShown())
        return;
    // Without a front document the list is reloaded with a cleared reference, so that it does not
    // go on showing the previous document. The buttons are updated even when the reload fails.
    IxUIDRef document;
    if (!psd::FrontDocument(document))
        document.Clear();
    if (const int32_t rc = m_listData.Reload(document, force))
        IxErrorAlert(rc);
    UpdateControls();
}

void PalSectionDocument::UpdateControls() {
    if (!IsShown())
        return;
    IxUIDRef document;
    const bool front = psd::FrontDocument(document);
    const bool section = front && m_module.IsSectionDocument(document);
    ZTKeyArr rows;
    // With nothing selected, shared is false, so re-import stays available for the whole document.
    // A selected row that shares its database document with other rows turns delete on and
    // re-import off; one that does not turns them the other way round.
    const bool any = m_listData.GetSelectedRows(rows);
    const bool one = rows.GetCount() == 1;
    const bool shared = any && m_listData.SelectionSharesDocument(rows);
    const bool loggedIn = m_app.IsLoggedIn() != 0;
    EnableControl(view_pal_section_document::kInsert, section && one);
    EnableControl(view_pal_section_document::kDuplicate, section && one);
    EnableControl(view_pal_section_document::kDelete, section && any && shared);
    EnableControl(view_pal_section_document::kCheck, section);
    EnableControl(view_pal_section_document::kReimport, loggedIn && section && !shared);
}

void PalSectionDocument::OnControlEvent(int32_t widgetId, int32_t event) {
    if (widgetId == view_pal_section_document::kList) {
        // A double click shows a spread only when exactly one row is selected. Every list event
        // ends in UpdateControls, because the selection may have changed.
        IxUIDRef document;
        ZTKeyArr rows;
        if (event == kDoubleClick && psd::FrontDocument(document) && m_listData.GetSelectedRows(rows) &&
            rows.GetCount() == 1)
            ZTDiscard(ShowSpread(document, rows.GetAt(0)), "a spread that cannot be shown stays where the view is");
        UpdateControls();
        return;
    }
    IxUIDRef document;
    if (!psd::FrontDocument(document))
        return;
    // CMDCANC means the user backed out, so it brings up no error alert.
    const int32_t rc = RunButton(document, widgetId);
    if (rc != 0 && rc != ZTErr::CMDCANC)
        IxErrorAlert(rc);
    UpdateControls();
}

int32_t PalSectionDocument::RunButton(const IxUIDRef &document, int32_t widgetId) {
    // The selection is read again here and its size checked, so a button event with an unsuitable
    // selection ends with 0 instead of acting on the wrong row.
    ZTKeyArr rows;
    m_listData.GetSelectedRows(rows);
    switch (widgetId) {
    case view_pal_section_document::kInsert:
        return rows.GetCount() == 1 ? InsertEmptySpread(document, rows.GetAt(0)) : 0;
    case view_pal_section_document::kDuplicate:
        return rows.GetCount() == 1 ? DuplicateSpread(document, rows.GetAt(0)) : 0;
    case view_pal_section_document::kDelete: {
        // Rows are deleted from the highest down, since each deletion moves the later rows up by
        // one. Rows 1, 3 and 4 go as 4, 3, 1; in rising order, deleting 1 would turn the old row 3
        // into row 2. They are copied first because DeleteSpread reloads the list in between.
        std::vector<int32_t> sorted;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            sorted.push_back(rows.GetAt(i));
        std::sort(sorted.rbegin(), sorted.rend());
        // Passed by reference to every call: the first yes sets it to 0, so a selection of several
        // rows asks once.
        int32_t ask = 1;
        for (int32_t row : sorted)
            if (const int32_t rc = DeleteSpread(document, row, ask))
                return rc == ZTErr::CMDCANC ? 0 : rc;
        return 0;
    }
    case view_pal_section_document::kCheck:
        ZTDiscard(RunSectionCheck(document), "the check's findings are its answer");
        return 0;
    case view_pal_section_document::kReimport:
        return Reimport(document);
    default:
        return 0;
    }
}

// With keys 10, 20, 30 and row 1 the slug gets 10, 20, 20, 30. The new array is built apart and
// replaces the old one only when every key was added, so an error on the way leaves the stored
// slug as it was.
int32_t PalSectionDocument::CopyRowKey(const IxUIDRef &document, int32_t row) {
    SectionSlug slug;
    if (!IxSlugUtils::GetSlugUnchecked(document, slug))
        return 0;
    ZTKeyArr keys;
    for (int32_t i = 0; i < slug.dokkeys.GetCount(); ++i) {
        if (const int32_t rc = keys.Add(slug.dokkeys.GetAt(i)))
            return rc;
        if (i == row)
            if (const int32_t rc = keys.Add(slug.dokkeys.GetAt(i)))
                return rc;
    }
    if (const int32_t rc = slug.dokkeys.CopyFrom(keys))
        return rc;
    return IxSlugUtils::SetSlug(document, slug);
}

int32_t PalSectionDocument::ShowSpread(const IxUIDRef &document, int32_t row) {
    if (document.IsNull())
        return 0;
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads)) {
        IxErrorAlert(rc);
        return rc;
    }
    // A row outside the spreads, or a spread without pages, has nothing to show and is no error.
    if (row < 0 || row >= spreads.GetCount() || IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(row)) <= 0)
        return 0;
    IxUIDRef page;
    IxUIDRefUtils::GetGeometryChild(page, *spreads.GetAt(row), 0);
    ZTDiscard(IxDocUtils::ShowPage(page), "the view stays where it is when the host cannot move it");
    return 0;
}

int32_t PalSectionDocument::InsertEmptySpread(const IxUIDRef &document, int32_t row) {
    SectionSlug slug;
    if (document.IsNull() || !IxSlugUtils::GetSlugUnchecked(document, slug))
        return 0;
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    // Row, spread and key share one index. When the counts differ, the key at this row might
    // belong to another spread, so nothing is changed.
    if (row < 0 || row >= spreads.GetCount() || slug.dokkeys.GetCount() != spreads.GetCount())
        return 0;
    IxLayObjInfo info;
    int32_t rc = 0;
    const int32_t pages = psd::FirstPage(*spreads.GetAt(row), info, rc);
    if (pages <= 0 || rc != 0)
        return rc;
    // The new spread is created with the row's own page range: a first page of 5 and two pages
    // give 5 to 6.
    const int32_t first = static_cast<int16_t>(info.GetPageNum());
    const int32_t last = first + pages - 1;
    IxUIDRef master;
    ModDokuPtr documents;
    // When the document module is there, it chooses the master spread and its error ends the
    // insertion. Otherwise the document's first master spread is taken, and master stays null if
    // there is none or they cannot be read.
    if (documents) {
        if (const int32_t found = documents->FindMasterSpread(document, master))
            return found;
    } else {
        IxUIDRefList masters;
        if (IxUIDRefUtils::GetMasterSpreads(document, masters) == 0 && masters.GetCount() > 0)
            master = *masters.GetAt(0);
    }
    // Between creating the pages and copying the key there is one spread more than there are keys.
    // CopyRowKey must follow directly to make the counts equal again, because the insert,
    // duplicate and delete methods do nothing while they differ.
    if (const int32_t made = IxPageUtils::CreateSpreadPagesAt(document, row, first, last, master))
        return made;
    if (const int32_t copied = CopyRowKey(document, row))
        return copied;
    // The reload has to come before the renumbering, which asks m_listData for each row's first
    // page and would otherwise count with the rows from before the insertion.
    Refresh(1);
    return RenumberPageNumbers(document);
}

int32_t PalSectionDocument::DuplicateSpread(const IxUIDRef &document, int32_t row) {
    SectionSlug slug;
    if (document.IsNull() || !IxSlugUtils::GetSlugUnchecked(document, slug))
        return 0;
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    if (row < 0 || row >= spreads.GetCount() || slug.dokkeys.GetCount() != spreads.GetCount())
        return 0;
    // The record itself is not used further on; a key that cannot be loaded ends the duplication
    // here, before the document has been changed.
    dvfData file;
    if (const int32_t rc = ClientDvfMgr(m_app.GetDataModelFactory()).LoadByKey(dvfKeyObj(slug.dokkeys.GetAt(row)), file, 0))
        return rc;
    // Held as a copy of its own, because the spread list is emptied and read again after the
    // insertion.
    const IxUIDRef source = *spreads.GetAt(row);
    IxLayObjInfo info;
    int32_t rc = 0;
    const int32_t pages = psd::FirstPage(source, info, rc);
    if (pages <= 0 || rc != 0)
        return rc;
    const int32_t firstPage = info.GetPageNum();
    // Needed only for objects that are counted to the spread before this one; it stays 0 for the
    // first row.
    int32_t pagesBefore = 0;
    if (row > 0) {
        IxLayObjInfo before;
        pagesBefore = psd::FirstPage(*spreads.GetAt(row - 1), before, rc);
        if (rc != 0)
            return rc;
    }
    // The source's objects are collected while the document is still unchanged. The insertion may
    // return an error, and then nothing has been copied.
    IxUIDRefList items;
    IxLayObjUtils::GetSpreadItems(source, items, 1);
    if ((rc = InsertEmptySpread(document, row)) != 0)
        return rc;
    // The list from before the insertion does not contain the new spread. After reading it again,
    // the copy is expected directly behind its source, at row + 1.
    spreads.SetSize(0);
    if ((rc = IxUIDRefUtils::GetSpreads(document, spreads)) != 0 || row + 1 >= spreads.GetCount())
        return rc;
    const IxUIDRef copy = *spreads.GetAt(row + 1);
    // Each object once, text threads from their first frame, onto the same page of the copy.
    IxUIDRefList copied;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        IxUIDRef item = *items.GetAt(i);
        // A threaded text frame is replaced by the first frame of its story, so whichever frame
        // the loop meets first, the thread is read from its start. The other frames of the thread
        // lead to the same first frame and are then found in copied.
        if (IxLayObjUtils::IsTextFrame(item)) {
            IxUIDRef story;
            int32_t start = 0, end = 0, length = 0;
            IxUIDRefList frames;
            if (IxTextUtils::GetStoryOfFrame(item, story, start, end, length) == 0 && !story.IsNull())
                IxTextUtils::GetStoryFrames(story, frames);
            if (frames.GetCount() > 0)
                item = *frames.GetAt(0);
        }
        if (copied.Find(item) >= 0)
            continue;
        IxLayObjInfo at;
        if (const int32_t found = IxPageUtils::GetItemPageInfo(item, 1, at, 1)) {
            IxErrorAlert(found);
            continue;
        }
        const int32_t t = at.GetPageNum();
        IxLayObj layout;
        IxUIDRefList read;
        if (const int32_t got = IxLayObjUtils::GetLayObj(IxUIDRefList(item), layout, t, 0, &read, nullptr)) {
            IxErrorAlert(got);
            continue;
        }
        // What the read reports is remembered as done, not just the item asked for, so objects
        // read along with it are not placed a second time when their turn comes.
        if (const int32_t kept = copied.Append(read))
            return kept;
        int32_t offset = 0;
        ZTRealPoint origin;
        layout.GetOrigin(origin, &offset);
        // An object beside or above a page the spread does not start with belongs to the spread
        // before: it goes as many pages further as that spread has. Before the first spread
        // there is none, and nothing is placed.
        int32_t inCopy = t - firstPage + offset;
        // inCopy is the page's index within the copy, from 0. An object on page 6 of a spread
        // starting at 5, with offset 0, gets 1. One with a negative origin counted to page 4 gets
        // -1, and two pages in the spread before bring it to 1.
        if ((origin.x < 0 || origin.y < 0) && t < firstPage) {
            if (row == 0)
                continue;
            inCopy += pagesBefore;
        }
        // An object whose page falls outside the copy is left out without a message.
        if (inCopy < 0 || inCopy >= pages)
            continue;
        IxUIDRef page;
        IxUIDRefUtils::GetGeometryChild(page, copy, inCopy);
        ZTRealRect bounds;
        if (const int32_t placed = page.IsNull() ? InErr::UNKNOWN_ERROR : IxLayObjUtils::GetPasteboardBounds(page, bounds)) {
            IxErrorAlert(placed);
            continue;
        }
        IxUIDRefList created;
        // The origin is relative to its page, so adding the corner of the target page's bounds
        // gives the position on the pasteboard.
        const ZTRealPoint target(bounds.left + origin.x, bounds.top + origin.y);
        // The copy's pages follow the source's: with source pages 5 and 6 the copy has 7 and 8,
        // and an inCopy of 1 gives 5 + 2 + 1 = 8.
        if (const int32_t put =
                IxLayObjUtils::PutLayObj(document, layout, 0, firstPage + pages + inCopy, target, nullptr, created))
            IxErrorAlert(put);
    }
    // InsertEmptySpread has already renumbered once, but the copied text frames came in after that
    // and still carry the source's numbers.
    Refresh(1);
    return RenumberPageNumbers(document);
}

int32_t PalSectionDocument::DeleteSpread(const IxUIDRef &document, int32_t row, int32_t &ask) {
    SectionSlug slug;
    if (document.IsNull() || !IxSlugUtils::GetSlugUnchecked(document, slug))
        return 0;
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    if (row < 0 || row >= spreads.GetCount() || slug.dokkeys.GetCount() != spreads.GetCount())
        return 0;
    // The test is made for this row alone and again for each row of a larger selection, since an
    // earlier deletion may have left it as its document's last spread.
    ZTKeyArr one;
    if (const int32_t rc = one.Add(row))
        return rc;
    // The last spread of a document would take its document out of the section document.
    if (!m_listData.SelectionSharesDocument(one))
        return 0;
    // A no returns CMDCANC, which makes RunButton stop with the remaining rows untouched.
    if (ask) {
        if (!psd::Ask(kDeleteQuestion))
            return ZTErr::CMDCANC;
        ask = 0;
    }
    IxLayObjInfo info;
    int32_t rc = 0;
    const int32_t pages = psd::FirstPage(*spreads.GetAt(row), info, rc);
    if (rc != 0)
        return rc;
    if (pages > 0) {
        // Page numbers count from 1 and the range to delete from 0: a spread of two pages starting
        // at page 5 is deleted as 4 to 5.
        const int32_t first = info.GetPageNum() - 1;
        if (const int32_t deleted = IxPageUtils::DeletePageRange(document, first, first + pages - 1))
            return deleted;
    }
    // The key goes only after its pages are gone, so a failed page deletion leaves the slug
    // unchanged. Removing it at the same index keeps the later keys with their spreads.
    slug.dokkeys.RemoveAt(row);
    if (const int32_t written = IxSlugUtils::SetSlug(document, slug))
        return written;
    Refresh(1);
    return RenumberPageNumbers(document);
}

int32_t PalSectionDocument::RenumberPageNumbers(const IxUIDRef &document) {
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    IxUIDRefList stories;
    for (int32_t i = 0; i < spreads.GetCount(); ++i) {
        // This is the number the row's first page has within its database document, not its
        // position in the section document.
        const int32_t first = m_listData.GetDocumentFirstPage(i);
        IxLayObjInfo info;
        int32_t rc = 0;
        // A spread without pages is passed over, while a failed read ends the whole renumbering.
        if (psd::FirstPage(*spreads.GetAt(i), info, rc) <= 0 || rc != 0) {
            if (rc != 0)
                return rc;
            continue;
        }
        const int32_t spreadStart = info.GetPageNum();
        psd::SpreadTextFrames scan;
        // The range i to i limits the walk to this one spread, so the frames fit spreadStart and
        // first.
        if (const int32_t walked = IxBoxScaner::Scan(scan, document, i, i))
            return walked;
        for (int32_t f = 0; f < scan.frames.GetCount(); ++f) {
            const IxUIDRef &frame = *scan.frames.GetAt(f);
            IxLayObjInfo pageInfo;
            if (const int32_t read = IxPageUtils::GetItemPageInfo(frame, 0, pageInfo, 1))
                return read;
            IxUIDRef story;
            int32_t start = 0, end = 0, length = 0;
            ZTDiscard(IxTextUtils::GetStoryOfFrame(frame, story, start, end, length), "no story shows as none");
            // Each story gets the numbers of the frame it is first met through.
            if (story.IsNull() || stories.Find(story) >= 0)
                continue;
            if (const int32_t added = stories.Add(story))
                return added;
            if (end - start < 1)
                continue;
            ZTWString number;
            // A frame on page 8 of a spread that starts at page 7, with first at 3, gives 8 - 7 +
            // 3 = 4.
            number.Format(u"%ld", pageInfo.GetPageNum() - spreadStart + first);
            PlhMark mark;
            int32_t markStart = 0, markEnd = 0;
            // The search runs through the whole story from 0, not just the part this frame shows.
            // A mark that does not end beyond the current position ends the loop, so the position
            // grows with every round.
            for (int32_t at = 0; IxMarkTextUtils::GetNextMark(story, at, markStart, markEnd, mark) && markEnd > at;) {
                if (!psd::IsPageNumber(mark)) {
                    at = markEnd;
                    continue;
                }
                IxStory content(IxHostKind::Host);
                if (const int32_t made = content.AppendText(number))
                    return made;
                int32_t written = 0;
                if (const int32_t replaced = ReplaceStoryTextKeepingMarks(story, markStart, markEnd - markStart, content,
                                                                          nullptr, &written))
                    return replaced;
                // The new number can be longer or shorter than the old text, so the search goes on
                // behind what was written. A mark at 10 to 11 replaced by two characters continues
                // at 12.
                at = markStart + written;
            }
        }
    }
    return 0;
}

int32_t PalSectionDocument::RunSectionCheck(const IxUIDRef &document) {
    if (!m_module.IsSectionDocument(document))
        return 0;
    // The log is cleared before the check runs, so that findings from an earlier run do not mix
    // with the new ones.
    ZTDiscard(LogMgr(m_app.GetDataModelFactory()).RemoveLogEntries(LogSelector(dvfKeyObj(), ZTWString())),
              "old findings that stay are only shown again");
    // kRule is the key that SectionCheck::IsWanted looks for. The results are dropped here, as the
    // findings are kept in the log.
    ZTObjArr rules, results;
    if (const int32_t rc = rules.Add(crmKeyObj(SectionCheck::kRule)))
        return rc;
    m_app.RunDocumentChecks(document, rules, results);
    return 0;
}

int32_t PalSectionDocument::Reimport(const IxUIDRef &document) {
    ZTKeyArr rows;
    m_listData.GetSelectedRows(rows);
    // An empty row list puts the question for the list as a whole, the second call only for the
    // selected rows. A repeated document rules out writing back everything, a shared one rules out
    // writing back the selection; when neither way is left, mode stays 0 and nothing is asked.
    const bool repeated = m_listData.SelectionSharesDocument(ZTKeyArr());
    const bool shared = rows.GetCount() > 0 && m_listData.SelectionSharesDocument(rows);
    // 0 does nothing, 1 writes back the selected spreads and 2 writes back all.
    int32_t mode = 0;
    if (rows.GetCount() > 0 && !shared && !repeated) {
        DlgTwoRadioButtons question(kReimportWhich);
        question.firstTextId = kReimportAll;
        question.secondTextId = kReimportSelected;
        question.selection = 2;
        if (const int32_t rc = question.DoModal())
            return rc;
        // The radio numbers and the modes run opposite ways: the first choice, all, becomes mode 2
        // and the second, selected, becomes mode 1. Leaving the dialog by another button keeps
        // mode at 0.
        if (question.GetResult() == question.GetOkButtonId())
            mode = question.selection == 1 ? 2 : 1;
    } else if (rows.GetCount() > 0 && !shared) {
        mode = psd::Ask(kAskReimportSelected) ? 1 : 0;
    } else if (rows.GetCount() == 0 && !repeated) {
        mode = psd::Ask(kAskReimportAll) ? 2 : 0;
    }
    if (mode == 0)
        return 0;
    // Spread keys the list had to match again go into the slug only once the user agrees.
    if (m_listData.HasUnconfirmedKeys()) {
        if (!psd::Ask(kConfirmSpreads))
            return 0;
        if (const int32_t rc = m_listData.ConfirmSpreadKeys())
            return rc;
    }
    // In mode 2 the list is passed on empty. In mode 1 rows that no longer have a spread are
    // skipped.
    IxUIDRefList selected;
    if (mode == 1) {
        IxUIDRefList spreads;
        if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
            return rc;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (rows.GetAt(i) >= 0 && rows.GetAt(i) < spreads.GetCount())
                if (const int32_t rc = selected.Add(*spreads.GetAt(rows.GetAt(i))))
                    return rc;
    }
    return m_module.ReimportSectionDocument(document, selected);
}
