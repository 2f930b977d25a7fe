/*
 * Draws the marks of a list of corrections into the command's target document and records for each
 * whether its mark was placed. For every key, Do loads the correction, removes what an earlier run
 * left under the same key, and then takes one of two paths: a text correction is marked in the
 * story of a frame under its area, any other gets a box of its own. Both paths find page and
 * position through GetMarkPlacement, and the korkeyi stored with each mark lets a later run find
 * it again. The target and the keys must be set before Do runs.
 */
#include "modules/corrections/CmdPutCorrIntoDoc.h"

#include "app/core/NewItemLayer.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "datamodel/korData.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/KorSlug.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Correction.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/corrections/CorrectionCommands.h"
#include "modules/corrections/CorrectionGeometry.h"
#include "modules/corrections/CorrectionScaner.h"
#include "modules/corrections/DocCorrection.h"

namespace {

constexpr int16_t kGraphicFrame = 2;
constexpr int16_t kTextFrame = 1;
constexpr int16_t kRectangleShape = 1, kOvalShape = 2, kTriangleShape = 3;
constexpr int32_t kLayerName = 14;
// Rows with this korsyms value are passed over in Do: nothing is drawn or removed for them and
// their placed state is left as it was.
constexpr int16_t kDocumentCorrection = 10;
constexpr int16_t kNumberAlignment = 1;
constexpr int32_t kProgressText = 0x60280;

// The document's pages in order, spread by spread.
int32_t DocumentPages(const IxUIDRef &document, IxUIDRefList &pages) {
    // The resulting index counts pages across the spreads, which is what korsnrs is compared with.
    // With spreads of 1, 2 and 2 pages, index 3 is the first page of the third spread. An error
    // leaves the list partly filled, so callers must not use it then.
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        const int32_t count = IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(s));
        for (int32_t p = 0; p < count; ++p) {
            IxUIDRef page;
            if (const int32_t rc = pages.Add(IxUIDRefUtils::GetGeometryChild(page, *spreads.GetAt(s), p)))
                return rc;
        }
    }
    return 0;
}

// PutMarkBox deals with the kinds None and Line before it comes here, so the default case stands
// for the rectangle.
int16_t ShapeOf(corrgeo::ShapeKind kind) {
    switch (kind) {
    case corrgeo::ShapeKind::Oval:
        return kOvalShape;
    case corrgeo::ShapeKind::Triangle:
        return kTriangleShape;
    default:
        return kRectangleShape;
    }
}

// Attributes 1, 3 and 5 are measures, the others flags and colour indexes.
int32_t SetAttribute(IxBox &box, const corrgeo::Attribute &attribute) {
    const int32_t id = attribute.id;
    if (id == corrgeo::kStrokeWeight || id == corrgeo::kStrokeTint || id == corrgeo::kFillTint)
        return box.SetDouble(id, &attribute.value);
    // The value is narrowed to 16 bits because SetFlag takes a pointer to an int16_t; a fraction
    // would be lost, which is why the measures go through SetDouble above.
    const auto flag = static_cast<int16_t>(attribute.value);
    return box.SetFlag(id, &flag);
}

} // namespace

CmdPutCorrIntoDoc::CmdPutCorrIntoDoc(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

// Corrections are handled independently: an error in one leaves its located at 0 and the loop goes
// on. An empty list returns before the display is begun, so Begin and End stay paired.
int32_t CmdPutCorrIntoDoc::Do() {
    const int32_t count = m_keys.GetCount();
    if (count == 0)
        return 0;
    if (m_progress)
        m_progress->Begin(0);
    CorrectionMgr corrections(m_factory);
    for (int32_t i = 0; i < count; ++i) {
        // A key of another type, or one whose correction cannot be loaded, is skipped without
        // touching anything in the document.
        const auto *key = dynamic_cast<const korKeyObj *>(m_keys.GetAt(i));
        Correction *correction = key ? corrections.GetCorrection(*key) : nullptr;
        if (!correction || correction->GetData().korsyms == kDocumentCorrection)
            continue;
        const korData row = correction->GetData();
        // The percentage is that of the corrections already finished: with 4 keys the display gets
        // 0, 25, 50 and 75, and End closes it.
        if (m_progress) {
            ZTWString text;
            text.Format(GetTextById(kProgressText).GetText(), row.korbezc.GetText() ? row.korbezc.GetText() : u"", i,
                        count);
            ZTDiscard(m_progress->Update(ZTWideToString(text, 0).GetText(), static_cast<int16_t>(i * 100 / count)),
                      "drawing is not cancelled halfway: the display only shows how far it is");
        }
        int32_t located = 0;
        // Old marks are removed before new ones are drawn, or a second run would leave the
        // correction marked twice. If a removal fails, nothing new is drawn. A text correction
        // needs both removals, since its number box is a separate item beside the mark in the
        // text.
        if (correction->IsTextMark()) {
            if (RemoveTextMark(row.korkeyi) == 0 && RemoveMarkBoxes(row.korkeyi) == 0 && PutTextMark(row, located) != 0)
                located = 0;
        } else if (RemoveMarkBoxes(row.korkeyi) == 0) {
            if (PutMarkBox(row, located) != 0)
                located = 0;
        }
        // Reached after failures too, so a correction that could not be drawn is set to 0 rather
        // than keeping an older state.
        correction->SetPlaced(located);
    }
    if (m_progress)
        m_progress->End();
    return 0;
}

int32_t CmdPutCorrIntoDoc::GetMarkPlacement(const IxUIDRef &document, const korData &row, int32_t &pageIndex,
                                            ZTRealPoint &position, bool &outOfPage) {
    IxUIDRefList pages;
    if (const int32_t rc = DocumentPages(document, pages))
        return rc;
    // Must come before the index is worked out: with no pages, the count minus one would give -1.
    if (pages.GetCount() == 0)
        return InErr::UNKNOWN_ERROR;
    // With 5 pages, a korsnrs of 2 stays 2, while -1 and 9 both become 4.
    pageIndex = row.korsnrs < 0 || row.korsnrs >= pages.GetCount() ? pages.GetCount() - 1 : row.korsnrs;
    ZTRealRect page;
    if (const int32_t rc = IxUIDRefUtils::GetBounds(*pages.GetAt(pageIndex), page))
        return rc;
    const corrgeo::Placement placed = corrgeo::PlaceOnPage(page, row);
    position = ZTRealPoint(placed.x, placed.y);
    outOfPage = placed.outOfPage;
    return 0;
}

bool CmdPutCorrIntoDoc::ChooseLayer(const IxUIDRef &document, ZTWString &name) {
    return NewItemLayer::Choose(document, name);
}

// Works in the order placement, shape, layer, box, number box, grouping. located becomes 1 only at
// the very end, so a return of 0 with located still 0 means that nothing was placed and yet no
// error occurred, as for a symbol without shape or a document without a usable layer.
int32_t CmdPutCorrIntoDoc::PutMarkBox(const korData &row, int32_t &located) {
    located = 0;
    int32_t pageIndex = 0;
    ZTRealPoint position;
    bool outOfPage = false;
    if (const int32_t rc = GetMarkPlacement(GetTarget(), row, pageIndex, position, outOfPage))
        return rc;
    ZTWString user;
    DataBaseMgr(m_factory).GetUserName(user);
    // The colours depend on outOfPage, so the placement has to be known before the shape is built.
    const corrgeo::Shape shape = corrgeo::MarkShape(row, corrgeo::MarkColours(row, user, outOfPage));
    // A symbol without shape gets no box.
    if (shape.kind == corrgeo::ShapeKind::None)
        return 0;
    // The marks go into the host's document, whatever kind the current layout model is.
    IxBox box(IxHostKind::Host);
    // A line is given by its two end points and has no bounds to pass to SetShape, hence the
    // separate call.
    if (shape.kind == corrgeo::ShapeKind::Line) {
        if (const int32_t rc = box.CreateLine(ZTRealPoint(shape.x1, shape.y1), ZTRealPoint(shape.x2, shape.y2)))
            return rc;
    } else if (const int32_t rc = box.SetShape(shape.bounds, kGraphicFrame, ShapeOf(shape.kind))) {
        return rc;
    }
    for (const corrgeo::Attribute &attribute : shape.attributes)
        if (const int32_t rc = SetAttribute(box, attribute))
            return rc;
    // The slug carries korkeyi, the key by which RemoveMarkBoxes looks for the correction's boxes.
    // The number box below gets the same slug.
    KorSlug slug(row.korsyms, row.korkeyi, row.korobjkeyi, row.kortyps);
    if (const int32_t rc = box.SetSlug(slug))
        return rc;
    ZTWString layer;
    // Without a layer the mark is given up here, unlike in PutNumberBox, which goes on without a
    // layer name.
    if (!ChooseLayer(GetTarget(), layer))
        return 0;
    // The last resort, a shown locked layer, takes no items: the mark is not placed.
    if (IxDocUtils::IsLayerLocked(GetTarget(), layer))
        return IxErr::LOCKED_LAYER;
    if (const int32_t rc = box.SetString(kLayerName, layer))
        return rc;
    IxUIDRefList created;
    IxUIDRef made;
    if (const int32_t rc = IxLayObjUtils::PutBox(GetTarget(), box, 0, pageIndex, position, &made))
        return rc;
    // The call can succeed without handing back an item; the correction then counts as not placed.
    if (made == IxUIDRef())
        return 0;
    if (const int32_t rc = created.Add(made))
        return rc;
    if (m_showNumbers) {
        // The number box at the mark's corner, grouped with the mark box.
        IxBox number(IxHostKind::Host);
        IxStory story(IxHostKind::Host);
        IxLayObj layout(IxHostKind::Host);
        IxUIDRefList numbers;
        if (const int32_t rc = BuildNumberBox(row.korshas, number, story))
            return rc;
        if (const int32_t rc = number.SetSlug(slug))
            return rc;
        if (const int32_t rc = number.SetString(kLayerName, layer))
            return rc;
        if (const int32_t rc = layout.AddFrame(number, story))
            return rc;
        // PutLayObj is given a page number one higher than the index PutBox gets: for the first
        // page PutBox takes 0 and PutLayObj takes 1. Both use the same position, which puts the
        // number at the mark's corner.
        if (const int32_t rc =
                IxLayObjUtils::PutLayObj(GetTarget(), layout, 0, pageIndex + 1, position, nullptr, numbers))
            return rc;
        if (const int32_t rc = created.Append(numbers))
            return rc;
        // Grouping needs at least two items; if no number item came back, the mark box stays on
        // its own.
        if (created.GetCount() > 1)
            if (const int32_t rc = IxLayObjUtils::GroupItems(created, nullptr))
                return rc;
    }
    if (created.GetCount() == 0)
        return 0;
    if (const int32_t rc = IxDocUtils::RefreshDocumentOfItems(created))
        return rc;
    located = 1;
    return 0;
}

// Fills the caller's box and story but puts nothing into the document; the caller adds the slug
// and layer and joins the two in a layout. On an error both may be half filled and must not be
// used.
int32_t CmdPutCorrIntoDoc::BuildNumberBox(int32_t number, IxBox &box, IxStory &story) {
    // A black-framed 12 x 10 pt text frame without fill, the number in 9 pt Arial.
    if (const int32_t rc = box.SetShape(ZTRealRect(0, 0, 12, 10), kTextFrame, kRectangleShape))
        return rc;
    const int16_t on = 1, off = 0, black = corrgeo::kBlack;
    const double hairline = 0.25, noTint = 0;
    // The chained conditions stop at the first call that fails, and rc then holds its error.
    int32_t rc = 0;
    if ((rc = box.SetFlag(corrgeo::kFrameFlag, &on)) != 0 || (rc = box.SetFlag(corrgeo::kFrameFlag, &off)) != 0 ||
        (rc = box.SetDouble(corrgeo::kStrokeWeight, &hairline)) != 0 ||
        (rc = box.SetFlag(corrgeo::kStrokeColour, &black)) != 0 ||
        (rc = box.SetFlag(corrgeo::kFillColour, &black)) != 0 ||
        (rc = box.SetDouble(corrgeo::kFillTint, &noTint)) != 0 || (rc = box.SetFlag(corrgeo::kMarkFlag, &off)) != 0)
        return rc;
    // The text has to be appended before the formatting, because alignment, size and font are set
    // over the range from 0 to its length. Number 7 gives "07", a range of 2 characters.
    const ZTWString text = corrgeo::NumberText(number);
    // The host's paragraph alignment 1 over the number's paragraph.
    if ((rc = story.AppendText(text)) != 0 || (rc = story.ClearFormatting(1)) != 0 ||
        (rc = story.SetAlignment(0, text.GetLength(), kNumberAlignment)) != 0 ||
        (rc = story.SetFontSize(0, text.GetLength(), 9)) != 0 ||
        (rc = story.SetFont(0, text.GetLength(), ZTWString(u"Arial"))) != 0)
        return rc;
    return 0;
}

// Tries the text frames under the centre of the correction's area one after another until one
// holds the text. An error in a frame ends the search at once, and no number box is drawn then.
int32_t CmdPutCorrIntoDoc::PutTextMark(const korData &row, int32_t &located) {
    located = 0;
    int32_t pageIndex = 0;
    ZTRealPoint centre;
    bool outOfPage = false;
    if (const int32_t rc = GetMarkPlacement(GetTarget(), row, pageIndex, centre, outOfPage))
        return rc;
    // The placement gives the top-left of the area's second half: its centre.
    IxUIDRefList items;
    IxLayObjUtils::GetDocumentItems(GetTarget(), items, 0);
    const IxUIDRef *tried = nullptr;
    // Points on a frame's edge count as inside. Items that are not text frames, or whose bounds
    // cannot be read, are skipped without an error.
    for (int32_t i = 0; !located && i < items.GetCount(); ++i) {
        const IxUIDRef &frame = *items.GetAt(i);
        ZTRealRect bounds;
        if (!IxLayObjUtils::IsTextFrame(frame) || IxLayObjUtils::GetPasteboardBounds(frame, bounds) != 0 ||
            centre.x < bounds.left || centre.x > bounds.right || centre.y < bounds.top || centre.y > bounds.bottom)
            continue;
        int32_t found = 0;
        if (const int32_t rc = MarkNearestText(row, centre, frame, found))
            return rc;
        located = found;
        // Points into items, which must therefore stay unchanged until the number box is drawn. It
        // is set even when the frame did not hold the text, so the number box can appear while
        // located is 0.
        tried = &frame;
    }
    // The number box lies at the area's corner whichever frame was tried: one box for the
    // correction, for the frame holding its text or else the last one tried, not a copy per frame.
    if (tried)
        return PutNumberBox(GetTarget(), *tried, row,
                            ZTRealPoint(centre.x - row.korwidi / 2, centre.y - row.korheii / 2));
    // No text frame lies under the centre: this is no error, located stays 0 and no number box is
    // drawn.
    return 0;
}

int32_t CmdPutCorrIntoDoc::PutNumberBox(const IxUIDRef &document, const IxUIDRef &frame, const korData &row,
                                        const ZTRealPoint &position) {
    if (!m_showNumbers)
        return 0;
    // Only the page index is needed from this second placement; the position comes from the
    // caller.
    int32_t pageIndex = 0;
    ZTRealPoint unused;
    bool outOfPage = false;
    if (const int32_t rc = GetMarkPlacement(document, row, pageIndex, unused, outOfPage))
        return rc;
    IxBox number(IxHostKind::Host);
    IxStory story(IxHostKind::Host);
    IxLayObj layout(IxHostKind::Host);
    KorSlug slug(row.korsyms, row.korkeyi, row.korobjkeyi, row.kortyps);
    if (const int32_t rc = BuildNumberBox(row.korshas, number, story))
        return rc;
    if (const int32_t rc = number.SetSlug(slug))
        return rc;
    // Without a usable layer the box goes to the host's default one all the same.
    ZTWString layer;
    if (ChooseLayer(document, layer)) {
        if (IxDocUtils::IsLayerLocked(document, layer))
            return IxErr::LOCKED_LAYER;
        if (const int32_t rc = number.SetString(kLayerName, layer))
            return rc;
    }
    if (const int32_t rc = layout.AddFrame(number, story))
        return rc;
    // The offsets of 6 and 5 are half of the 12 x 10 frame: for an area corner at (80, 40) the
    // box's top-left goes to (74, 35).
    IxUIDRefList created;
    // Centred on the area's top-left corner.
    if (const int32_t rc = IxLayObjUtils::PutLayObj(document, layout, 0, pageIndex + 1,
                                                    ZTRealPoint(position.x - 6, position.y - 5), nullptr, created))
        return rc;
    // The text frame joins the list for the refresh, so the list has an item even if PutLayObj
    // reported none.
    if (const int32_t rc = created.Add(frame))
        return rc;
    return IxDocUtils::RefreshDocumentOfItems(created);
}

// Reads the frame's whole story, lets NearestText pick the occurrence of kortxtc closest to the
// point, and lays the mark over that range. The story can run on beyond this frame, so shownEnd is
// passed along with the text.
int32_t CmdPutCorrIntoDoc::MarkNearestText(const korData &row, const ZTRealPoint &point, const IxUIDRef &frame,
                                           int32_t &found) {
    found = 0;
    IxUIDRef story;
    int32_t shownStart = 0, shownEnd = 0, storyLength = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(frame, story, shownStart, shownEnd, storyLength))
        return rc;
    ZTWString text;
    if (const int32_t rc = IxTextUtils::GetStoryText(story, 0, storyLength, text))
        return rc;
    // NearestText asks with an inclusive end, while GetTextBounds wants a length: start 4 and end
    // 8 become 5 characters. The lambda refers to the local story, so it must not outlive this
    // call.
    const corrgeo::RangeBounds bounds = [&](int32_t start, int32_t end, ZTRealRect &r) {
        return IxTextUtils::GetTextBounds(story, start, end - start + 1, r);
    };
    // error tells the two kinds of failure apart. If the text simply does not occur, it stays 0
    // and the method returns 0 with found at 0, so PutTextMark goes on to the next frame; any
    // other value ends the search.
    int32_t start = 0, length = 0, error = 0;
    if (!corrgeo::NearestText(text, shownEnd, row.kortxtc, point.x, point.y, bounds, start, length, error))
        return error;
    CorrectionMark mark(row.korsyms, row.korkeyi, row.korobjkeyi, row.kortyps);
    if (const int32_t rc = IxMarkTextUtils::CreateMark(story, start, length, mark))
        return rc;
    found = 1;
    return IxDocUtils::RefreshDocumentOfItems(IxUIDRefList(frame));
}

// Finding nothing counts as success, otherwise a correction drawn for the first time would never
// get past this step in Do.
int32_t CmdPutCorrIntoDoc::RemoveMarkBoxes(int32_t korkey) {
    DocCorrection found{korKeyObj(korkey, 0)};
    return FindDocCorrection(GetTarget(), korkey, found, false) ? RemoveFoundMarks(found) : 0;
}

// Both conditions must hold before anything is removed: a find that is not a text mark is left for
// RemoveMarkBoxes, which Do calls next.
int32_t CmdPutCorrIntoDoc::RemoveTextMark(int32_t korkey) {
    DocCorrection found{korKeyObj(korkey, 0)};
    return FindDocCorrection(GetTarget(), korkey, found, true) && found.IsTextMark() ? RemoveFoundMarks(found) : 0;
}
