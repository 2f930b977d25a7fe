/*
 * Removes, saves and selects the marks of corrections in a document, and measures page items
 * relative to their page. Marks come in two kinds that are handled apart throughout: boxes, which
 * are page items, and text marks, which are ranges in a story. They are found either by scanning
 * the whole document into hash tables or singly through FindDocCorrection. Results are codes where
 * 0 means carry on, and a missing correction or mark also counts as 0, so the commands pass over
 * it.
 */
#include "modules/corrections/CorrectionCommands.h"

#include "app/core/MessageIds.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/dvaData.h"
#include "datamodel/korData.h"
#include "host/values/records/CorrectionMark.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CorrectionRightsMgr.h"
#include "modules/corrections/CorrectionGeometry.h"
#include "managers/objects/Correction.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/CorrectionMgr.h"
#include "modules/corrections/CorrectionScaner.h"
#include "modules/corrections/DocCorrection.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr int16_t kDocumentVariantObject = 160;

// Goes on after a failed item and returns the result of the last one; an empty list gives 0.
int32_t DeleteItems(const IxUIDRefList &items) {
    int32_t rc = 0;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        rc = IxDocUtils::DeleteItem(*items.GetAt(i));
    return rc;
}

// An empty mark is written over the range, which leaves the text itself in place. The refresh
// follows only when that worked.
int32_t RemoveTextMark(const DocCorrection &found) {
    CorrectionMark empty;
    if (const int32_t rc = IxMarkTextUtils::CreateMark(found.story, found.textStart, found.textLength, empty))
        return rc;
    return IxDocUtils::RefreshDocumentOfItems(found.items);
}

// Shifts the bounds from pasteboard to page coordinates: with the page's left edge at 612, a left
// of 700 becomes 88. Page numbers count from 1 and the index from 0, so page 3 gives 2. On failure
// both outputs keep their values.
int32_t RelativeToPage(const IxUIDRef &item, ZTRealRect &bounds, int16_t &pageIndex) {
    IxLayObjInfo info;
    if (const int32_t rc = IxPageUtils::GetItemPageInfo(item, 0, info, 1))
        return rc;
    ZTRealRect page;
    if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(info.GetPage(), page))
        return rc;
    bounds.Offset(-page.left, -page.top);
    pageIndex = static_cast<int16_t>(info.GetPageNum() - 1);
    return 0;
}

} // namespace

// Fills the bounds for any item and the end points only for a line; without hasLine the four
// coordinates are not set here.
int32_t ItemOnPage(const IxUIDRef &item, corrgeo::ItemOnPage &placed, int16_t &pageIndex) {
    if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(item, placed.bounds))
        return rc;
    ZTRealPoint start, end;
    // An item that is no line keeps its box alone.
    placed.hasLine = IxLayObjUtils::GetLineEndPoints(item, start, end) == 0;
    // Kept so that the shift can be read off afterwards. If left went from 700 to 88, dx is -612,
    // and a line start at 710 lands on 98.
    const ZTRealRect pasteboard = placed.bounds;
    if (const int32_t rc = RelativeToPage(item, placed.bounds, pageIndex))
        return rc;
    if (placed.hasLine) {
        const double dx = placed.bounds.left - pasteboard.left, dy = placed.bounds.top - pasteboard.top;
        placed.x1 = start.x + dx;
        placed.y1 = start.y + dy;
        placed.x2 = end.x + dx;
        placed.y2 = end.y + dy;
    }
    return 0;
}

// For callers that already hold pasteboard bounds, where ItemOnPage would measure the item itself.
int32_t BoundsOnPageOf(const IxUIDRef &item, ZTRealRect &bounds, int16_t &pageIndex) {
    return RelativeToPage(item, bounds, pageIndex);
}

// The kind comes from the found mark, not from the correction in the database.
int32_t RemoveFoundMarks(const DocCorrection &found) {
    return found.IsTextMark() ? RemoveTextMark(found) : DeleteItems(found.items);
}

CmdDeleteAllCorrFromDoc::CmdDeleteAllCorrFromDoc() : IxCommand(GetTextById(kTextId), kNumber) {}

// Boxes go first, then the document is scanned anew for text marks. Without a variant key in the
// slug there is nothing to match, and the command ends with 0.
int32_t CmdDeleteAllCorrFromDoc::Do() {
    dvaKeyObj variant;
    if (!ReadDvaKeyFromDokSlug(GetTarget(), variant) || variant.dvakeyi == 0)
        return 0;
    ZTObjHashTable boxes;
    CorrectionScaner boxScan(&boxes, 0, variant.dvakeyi, kDocumentVariantObject);
    if (const int32_t rc = boxScan.ScanDocument(GetTarget()))
        return rc;
    // Each deletion's result stands for all: only after a clean last one are the text marks taken.
    int32_t rc = 0;
    for (ZTObject *o = boxes.FirstEntry(); o; o = boxes.NextEntry())
        if (const auto *found = dynamic_cast<const DocCorrection *>(o))
            rc = DeleteItems(found->items);
    if (rc != 0)
        return rc;
    ZTObjHashTable texts;
    TextCorrectionScaner textScan(&texts, 0, variant.dvakeyi, kDocumentVariantObject);
    if (const int32_t scanned = textScan.ScanDocument(GetTarget()))
        return scanned;
    // Holds pointers to entries of texts, so that table must stay alive and unchanged until the
    // last mark is removed.
    std::vector<const DocCorrection *> marks;
    for (ZTObject *o = texts.FirstEntry(); o; o = texts.NextEntry())
        if (const auto *found = dynamic_cast<const DocCorrection *>(o); found && found->IsTextMark())
            marks.push_back(found);
    // The hash table yields its entries in no useful order, so they are sorted before the backward
    // pass.
    const DocCorrectionComparator order;
    std::sort(marks.begin(), marks.end(),
              [&](const DocCorrection *a, const DocCorrection *b) { return order.Compare(a, b) < 0; });
    // From the end of each story backwards, so that no removal moves a range still to come.
    for (auto it = marks.rbegin(); it != marks.rend(); ++it)
        if (const int32_t removed = RemoveTextMark(**it))
            return removed;
    return 0;
}

CmdDeleteCorrFromDoc::CmdDeleteCorrFromDoc(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

// Has to be called before Do, which does nothing with an empty key list.
int32_t CmdDeleteCorrFromDoc::SetKeys(const ZTObjArr &keys) {
    return m_keys.CopyFrom(keys);
}

// Finding no mark is a success, which lets Do try both kinds without knowing which exists.
int32_t CmdDeleteCorrFromDoc::DeleteMarks(int32_t korkey, bool textMark) {
    DocCorrection found{korKeyObj(korkey, 0)};
    if (!FindDocCorrection(GetTarget(), korkey, found, textMark))
        return 0;
    return RemoveFoundMarks(found);
}

// Stops at the first error; marks removed up to then stay removed.
int32_t CmdDeleteCorrFromDoc::Do() {
    CorrectionMgr corrections(m_factory);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const korKeyObj *>(m_keys.GetAt(i));
        if (!key)
            continue;
        // The correction only tells which kind to try first. Both kinds are tried afterwards in
        // any case, so marks are also found when the correction is gone or its kind differs from
        // the mark in the document.
        if (const Correction *correction = corrections.GetCorrection(*key))
            rc = DeleteMarks(key->korkeyi, correction->IsTextMark());
        if (rc == 0)
            rc = DeleteMarks(key->korkeyi, false);
        if (rc == 0)
            rc = DeleteMarks(key->korkeyi, true);
    }
    return rc;
}

CmdSaveAllCorr::CmdSaveAllCorr(DataModelFactory *factory, Document *document)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory), m_document(document) {}

// The message goes out whenever SaveAll returns 0, also when there was no document or nothing to
// write.
int32_t CmdSaveAllCorr::Do() {
    if (const int32_t rc = SaveAll())
        return rc;
    return IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 0, ZTWString());
}

// Scans the document once per kind and then looks up each correction of the file in the two
// tables. The first error ends the loop; corrections written before it stay written.
int32_t CmdSaveAllCorr::SaveAll() {
    if (!m_document)
        return 0;
    const int32_t variant = m_document->GetDvaKeyValue();
    ZTObjArr keys;
    if (const int32_t rc = CorrectionMgr(m_factory).GetDocumentCorrections(m_document->GetDvfKey(), keys))
        return rc;
    ZTObjHashTable boxes, texts;
    CorrectionScaner boxScan(&boxes, 0, variant, kDocumentVariantObject);
    if (const int32_t rc = boxScan.ScanDocument(GetTarget()))
        return rc;
    TextCorrectionScaner textScan(&texts, 0, variant, kDocumentVariantObject);
    if (const int32_t rc = textScan.ScanDocument(GetTarget()))
        return rc;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const korKeyObj *>(keys.GetAt(i));
        if (!key)
            continue;
        // The lookup uses 0 as second key part whatever the correction's own is, while the full
        // key goes on to the save methods.
        const korKeyObj own(key->korkeyi, 0);
        // A text mark takes precedence: the box is looked at only if no text mark with items was
        // found. In both cases the first item alone gives the place.
        if (const auto *text = dynamic_cast<const DocCorrection *>(texts.Find(own)); text && text->items.GetCount())
            rc = SaveTextMark(*key, *text->items.GetAt(0), text->story, text->textStart, text->textLength);
        else if (const auto *box = dynamic_cast<const DocCorrection *>(boxes.Find(own)); box && box->items.GetCount())
            rc = SaveMarkBox(*key, *box->items.GetAt(0));
    }
    return rc;
}

// Null covers a missing correction, a missing document and a missing right alike. The save methods
// turn it into 0, so one locked correction does not stop the others.
Correction *CmdSaveAllCorr::Modifiable(const korKeyObj &key) const {
    Correction *correction = CorrectionMgr(m_factory).GetCorrection(key);
    if (!correction || !m_document)
        return nullptr;
    int32_t global = 0;
    return CorrectionRightsMgr(m_factory).MayModifyCorrection(m_document->GetDvfKey(), key, &global) ? correction
                                                                                                     : nullptr;
}

// Works on a copy of the row and stores it at the end, so an error in measuring leaves the
// correction unchanged.
int32_t CmdSaveAllCorr::SaveMarkBox(const korKeyObj &key, const IxUIDRef &item) {
    Correction *correction = Modifiable(key);
    if (!correction)
        return 0;
    corrgeo::ItemOnPage placed;
    korData row = correction->GetData();
    // The page index is written straight into the row copy; the box geometry follows below.
    if (const int32_t rc = ItemOnPage(item, placed, row.korsnrs))
        return rc;
    corrgeo::SaveBoxGeometry(row, correction->IsTextMark(), placed);
    return correction->SetData(row);
}

// All reading from the document comes before SetData, so a failure on the way leaves the stored
// correction as it was.
int32_t CmdSaveAllCorr::SaveTextMark(const korKeyObj &key, const IxUIDRef &frame, const IxUIDRef &story, int32_t start,
                                     int32_t length) {
    // Skips a range that is empty or runs past the story: with 100 characters, start 95 and length
    // 5 still fits, while length 10 would end at 105 and is passed over.
    if (length <= 0 || IxTextUtils::GetStoryLength(frame, story) < start + length)
        return 0;
    Correction *correction = Modifiable(key);
    if (!correction)
        return 0;
    ZTRealRect range;
    if (const int32_t rc = IxTextUtils::GetTextBounds(story, start, length, range))
        return rc;
    ZTWString text;
    if (const int32_t rc = IxTextUtils::GetStoryText(story, start, length, text))
        return rc;
    korData row = correction->GetData();
    // The range's bounds are taken relative to the page of its frame.
    IxLayObjInfo info;
    if (const int32_t rc = IxPageUtils::GetItemPageInfo(frame, 0, info, 1))
        return rc;
    ZTRealRect page;
    if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(info.GetPage(), page))
        return rc;
    range.Offset(-page.left, -page.top);
    // Stored as an index from 0, as RelativeToPage does for boxes.
    row.korsnrs = static_cast<int16_t>(info.GetPageNum() - 1);
    row.korpoxi = corrgeo::Round(range.left);
    row.korpoyi = corrgeo::Round(range.top);
    // Width and height are rounded from the exact difference, not taken from edges already
    // rounded.
    row.korwidi = corrgeo::Round(range.right - range.left);
    row.korheii = corrgeo::Round(range.bottom - range.top);
    // The stored text is the stripped form and can therefore be shorter than the range in the
    // story.
    row.kortxtc = RemoveInsignificantChars(text);
    return correction->SetData(row);
}

// Only korkeyi is kept; both the database lookup and the search in the document use 0 for the
// second part.
CmdSelectCorr::CmdSelectCorr(DataModelFactory *factory, const korKeyObj &key)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory), m_korkey(key.korkeyi) {}

// The correction is needed just for its kind, which steers the search; without it nothing is
// selected.
int32_t CmdSelectCorr::Do() {
    const Correction *correction = CorrectionMgr(m_factory).GetCorrection(korKeyObj(m_korkey, 0));
    if (!correction)
        return 0;
    return SelectCorrection(m_korkey, correction->IsTextMark());
}

// For a text mark the frames come first and the text second. SelectItems switches to the selection
// tool, so calling it later would take the text tool away again.
int32_t CmdSelectCorr::SelectCorrection(int32_t korkey, bool textMark) {
    DocCorrection found{korKeyObj(korkey, 0)};
    if (!FindDocCorrection(GetTarget(), korkey, found, textMark))
        return 0;
    if (!found.IsTextMark())
        return SelectItems(found.items);
    // A text mark selects every frame of its story.
    IxUIDRefList frames;
    IxTextUtils::GetStoryFrames(found.story, frames);
    if (const int32_t rc = SelectItems(frames))
        return rc;
    constexpr int16_t kTextTool = 2;
    if (!IxLayoutUtils::IsToolActive(kTextTool))
        ZTDiscard(IxLayoutUtils::SwitchTool(kTextTool), "asked again below");
    // If the switch was refused, the command ends with 0 and the frames stay selected.
    if (!IxLayoutUtils::IsToolActive(kTextTool))
        return 0;
    // The selection takes a start and an end, not a length: start 40 with length 5 selects 40 to
    // 45.
    return IxTextUtils::SetTextSelection(found.story, found.textStart, found.textStart + found.textLength);
}

int32_t CmdSelectCorr::SelectItems(const IxUIDRefList &items) {
    // The items of the first spread among theirs: the layout shows one spread at a time.
    std::vector<int32_t> spreadsOf;
    // Starts above any real index, so the first item sets it. For items on spreads 3, 2, 2 and 5
    // it ends at 2, and the second and third item are kept.
    int32_t lowest = INT32_MAX;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const int32_t spread = IxLayObjUtils::GetSpreadIndex(*items.GetAt(i));
        spreadsOf.push_back(spread);
        lowest = std::min(lowest, spread);
    }
    // spreadsOf has one entry per item in the same order, so the same index serves both.
    IxUIDRefList kept;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (spreadsOf[size_t(i)] == lowest)
            if (const int32_t rc = kept.Add(*items.GetAt(i)))
                return rc;
    constexpr int16_t kSelectionTool = 1;
    if (!IxLayoutUtils::IsToolActive(kSelectionTool))
        ZTDiscard(IxLayoutUtils::SwitchTool(kSelectionTool), "asked again below");
    // The tool's actual state decides, not the result of the switch. If another tool is still
    // active, the selection is left as it is.
    if (!IxLayoutUtils::IsToolActive(kSelectionTool))
        return 0;
    return IxLayoutUtils::SetSelection(kept);
}
