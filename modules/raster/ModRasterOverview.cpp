// The overview of a page layout as a new document: one framed box per raster field in its element
// layout's size, labelled with its number and names, and a print head naming the template, the
// page layout and its page type.
#include "modules/raster/ModRaster.h"

#include "app/contracts/IModDoku.h"
#include "app/core/ModDokuPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/kvtData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/vgbData.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/RasterOverview.h"

#include <vector>

namespace mod_raster_overview {

// Box value codes: stroke weight and colour, fill colour and tint, vertical justification.
constexpr int32_t kStrokeWeight = 1, kStrokeColor = 2, kFillColor = 4, kFillTint = 5, kJustification = 10;
constexpr int16_t kTextFrame = 1, kRectangle = 1;
constexpr int16_t kBlack = 1, kCyan = 4;

// A raster field with its element layout, copied out of the managers' objects. An entry is made
// even for a key that could not be fetched, so that PutFieldBoxes can report it.
struct Placed {
    rfpData field;
    rafData layout;
    // A field that could not be fetched holds neither row.
    bool fetched = false;
    // Set apart from fetched because the two cases end differently: a missing field is an error, a
    // missing layout only leaves out its box.
    bool hasLayout = false;
};

// One page's boxes in drawing order, on the page (number, 1 the first). With a list for the
// other side, the fields of side 0 are drawn and the others go there, in order. A field that
// cannot be fetched ends the walk; the boxes put before it stay.
int32_t PutFieldBoxes(const IxUIDRef &document, const std::vector<Placed> &fields, int32_t pageElement,
                      int32_t pageNumber, std::vector<Placed> *otherSide) {
    // Entry i of order describes fields[i], and the indices DrawingOrder returns are used directly
    // on fields, so no entry may be skipped here. The flag is true only for a field that this pass
    // can draw itself.
    std::vector<RasterOverview::Field> order;
    for (const Placed &placed : fields)
        order.push_back(
            {placed.field.rfprfns, placed.fetched && placed.hasLayout && (!otherSide || placed.field.rfpsnrs == 0)});
    IxUIDRef page;
    // Page numbers start at 1, this index at 0: page 1 is looked up as 0.
    IxUIDRefUtils::GetRelatedOne(page, document, pageNumber - 1);
    ZTRealPoint origin;
    if (const int32_t rc = IxLayObjUtils::GetOrigin(page, origin))
        return rc;
    for (const size_t i : RasterOverview::DrawingOrder(order, pageElement)) {
        const Placed &placed = fields[i];
        if (!placed.fetched)
            return VESKNGERR_RFP_NOTFOUND;
        // This test comes before the one for the layout, so a field of another side is handed on
        // even without a layout and is dropped in the second pass. That pass has no otherSide list
        // and draws whatever side number it is given.
        if (otherSide && placed.field.rfpsnrs != 0) {
            otherSide->push_back(placed);
            continue;
        }
        // A field whose element layout is gone is left out.
        if (!placed.hasLayout)
            continue;
        IxBox box;
        const double weight = 1.0, tint = 50.0;
        const int16_t stroke = kBlack, fill = kCyan;
        // Sizes and positions are stored as integers in units of 1/65536: a rafbrei of 6553600
        // gives a width of 100.0. The divisor is a double, so fractions are kept.
        int32_t rc = box.SetShape(ZTRealRect(0.0, 0.0, placed.layout.rafbrei / 65536.0, placed.layout.rafhoei / 65536.0),
                                  kTextFrame, kRectangle);
        // Each step runs only while rc is 0, so the first error skips the rest of the box and is
        // returned at the end of this round.
        if (rc == 0)
            rc = box.SetDouble(kStrokeWeight, &weight);
        if (rc == 0)
            rc = box.SetFlag(kStrokeColor, &stroke);
        if (rc == 0)
            rc = box.SetFlag(kFillColor, &fill);
        if (rc == 0)
            rc = box.SetDouble(kFillTint, &tint);
        IxStory story;
        if (rc == 0)
            rc = story.AppendText(RasterOverview::FieldLabel(placed.field.rfprfns, pageElement,
                                                              GetTextById(RasterOverview::kTextPageElement),
                                                              placed.layout.rafbezc, placed.field.rfppnac));
        IxLayObj layout;
        if (rc == 0)
            rc = layout.AddFrame(box, story);
        // The stored position is relative to the page, so the page's origin is added: origin.x 36
        // and a rfppoxi of 1310720, which is 20.0, place the box at 56.
        IxUIDRefList created;
        if (rc == 0)
            rc = IxLayObjUtils::PutLayObj(document, layout, 0, pageNumber,
                                          ZTRealPoint(origin.x + placed.field.rfppoxi / 65536.0,
                                                      origin.y + placed.field.rfppoyi / 65536.0),
                                          nullptr, created);
        if (rc != 0)
            return rc;
    }
    return 0;
}

// Draws the head as one framed text box of the given width and the fixed print head height. Unlike
// the field boxes it gets no fill, but an inset on all four sides and a vertical justification.
int32_t PutPrintHead(const IxUIDRef &document, const ZTWString &text, int32_t alignment, int32_t pageNumber,
                     const ZTRealPoint &at, double width) {
    IxBox box;
    const double weight = 1.0;
    const int16_t stroke = kBlack, justified = 1;
    const double inset = RasterOverview::kPrintHeadInset;
    int32_t rc = box.SetShape(ZTRealRect(0.0, 0.0, width, RasterOverview::kPrintHeadHeight), kTextFrame, kRectangle);
    if (rc == 0)
        rc = box.SetTextInset(inset, inset, inset, inset);
    if (rc == 0)
        rc = box.SetDouble(kStrokeWeight, &weight);
    if (rc == 0)
        rc = box.SetFlag(kStrokeColor, &stroke);
    if (rc == 0)
        rc = box.SetFlag(kJustification, &justified);
    // The text must be appended before the alignment is set, because the alignment is applied to
    // the range from 0 to the text's length.
    IxStory story;
    if (rc == 0)
        rc = story.AppendText(text);
    if (rc == 0)
        rc = story.SetAlignment(0, text.GetLength(), static_cast<int16_t>(alignment));
    IxLayObj layout;
    if (rc == 0)
        rc = layout.AddFrame(box, story);
    IxUIDRefList created;
    if (rc == 0)
        rc = IxLayObjUtils::PutLayObj(document, layout, 0, pageNumber, at, nullptr, created);
    return rc;
}

} // namespace mod_raster_overview

namespace mro = mod_raster_overview;

// Loads the template and the page layout, creates and saves a new document, collects the fields,
// then draws the boxes and the print head. From the creation on, each step depends on rc still
// being 0. An error after that point does not close the document, so the caller may receive both
// an error and a document.
int32_t ModRaster::CreateRasterPageOverview(IxUIDRef &document, const vgbKeyObj &docTemplate, int32_t edit,
                                            const rasKeyObj &key) {
    DataModelFactory *factory = GetFactory();
    DocTemplateMgr templates(factory);
    // A template already held by the manager is used first and loading is tried only when there is
    // none. Without a factory neither is attempted.
    DocTemplate *loaded = factory ? templates.FindTemplate(docTemplate, edit) : nullptr;
    if (!loaded && factory && templates.LoadTemplate(docTemplate, edit, nullptr, &loaded) != 0)
        loaded = nullptr;
    // A template that cannot be had ends the call with 0 and document untouched, whereas a missing
    // page layout below is returned as an error.
    if (!loaded)
        return 0;
    RasterMgr raster(factory);
    LRasterPage *pageLayout = raster.GetRasterPage(key, edit);
    if (!pageLayout)
        return VESKNGERR_RAS_NOTFOUND;
    const rasData pageRow = [&] {
        rasData row;
        ZTDiscard(row = pageLayout->GetData(), "a copy short of memory draws with what it took");
        return row;
    }();
    const ZTWString templateName(loaded->GetData().vgbbezc);
    const ZTWString head = RasterOverview::PrintHeadText(templateName, pageRow.rasbezc,
                                                         RasterOverview::PageTypeText(pageRow.rastyps));
    // These values also hold when the VESK section cannot be had at all: page element number 0 and
    // head position 1.
    int32_t pageElement = 0;
    int16_t headPosition = 1;
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central) {
        central->SetSectionA("Elements", 0);
        ZTDiscard(central->GetLong("PageElementRasterFieldNumber", pageElement, 0), "a missing key keeps 0");
        central->SetSectionA("Layout", 0);
        ZTDiscard(central->GetShort("PageLayoutPrintHeadPosition", headPosition, 1), "a missing key keeps 1");
    }

    int32_t rc = IxDocUtils::NewLetterDocument(document);
    if (rc == 0)
        rc = IxDocUtils::ActivateLayout(document);
    // The names are database texts: the document's name is made from them with separators and
    // reserved characters replaced, never used as they are.
    ZTWString first = templateName;
    first += u"_";
    if (rc == 0)
        rc = IxDocUtils::SaveDocumentAs(document, RasterOverview::FileName(first, pageRow.rasbezc), ZTWString());
    if (rc == 0)
        if (ModDokuPtr documents; documents) {
            rc = documents->UpdateVgbSettings(document, docTemplate, loaded->GetKvtKey(), edit, 1,
                                              1);
            // A documents module that does not implement the settings counts as success, like one
            // that is absent; its other errors stop the drawing.
            if (rc == ZTErr::FUNCTION_NOT_IMPLEMENTED)
                rc = 0;
        }
    // The range is set before anything is placed, because the second print head of this page type
    // goes onto page 2.
    constexpr int16_t kCombinedDouble = 2;
    if (rc == 0 && pageRow.rastyps == kCombinedDouble)
        rc = IxPageUtils::SetPageRange(document, 2, 3, IxUIDRef());

    std::vector<mro::Placed> fields, otherSide;
    ZTObjArr keys;
    if (rc == 0)
        rc = raster.SelectFieldsOfPage(key, keys, edit, 0);
    // A key of another type or a field that is not found still adds an entry, with fetched left
    // false. The missing field is then reported while the boxes are drawn, not here.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *fieldKey = dynamic_cast<const rfpKeyObj *>(keys.GetAt(i));
        mro::Placed placed;
        if (LRasterPageField *field = fieldKey ? raster.GetRasterPageField(*fieldKey, edit) : nullptr) {
            placed.fetched = true;
            // Assigning a row yields an error code, which is kept in rc; a failed copy ends the
            // loop and nothing is drawn.
            rc = (placed.field = field->GetData());
            if (const RasterElement *layout = raster.GetRasterElement(rafKeyObj(placed.field.rfprafkeyi), edit);
                layout && rc == 0) {
                rc = (placed.layout = layout->GetData());
                placed.hasLayout = true;
            }
        }
        fields.push_back(placed);
    }
    // The first pass draws side 0 on page 1 and gathers the remaining fields in otherSide; the
    // second draws those on page 2. A layout whose fields are all on side 0 needs no second pass.
    if (rc == 0 && !fields.empty())
        rc = mro::PutFieldBoxes(document, fields, pageElement, 1, &otherSide);
    if (rc == 0 && !otherSide.empty())
        rc = mro::PutFieldBoxes(document, otherSide, pageElement, 2, nullptr);

    if (rc == 0) {
        IxUIDRef page;
        IxUIDRefUtils::GetRelatedOne(page, document, 0);
        ZTRealPoint origin;
        ZTRealRect bounds;
        rc = IxLayObjUtils::GetOrigin(page, origin);
        if (rc == 0)
            rc = IxUIDRefUtils::GetBounds(page, bounds);
        // If the bounds could not be read, these values are computed but not used, as both heads
        // are drawn only while rc is 0.
        const double width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
        const RasterOverview::PrintHeadPlace place = RasterOverview::PlacePrintHead(pageRow.rastyps, headPosition, height);
        if (rc == 0)
            rc = mro::PutPrintHead(document, head, place.alignment, 1, ZTRealPoint(origin.x + place.dx, origin.y + place.dy),
                                   width);
        // The second page's head lies one page width further right and is aligned to the opposite
        // edge. With origin.x 0, dx 0 and width 612 it starts at 612; a right-aligned first head
        // gives a left-aligned second one, and any other alignment gives right.
        if (rc == 0 && pageRow.rastyps == kCombinedDouble) {
            const int32_t other =
                place.alignment == RasterOverview::kAlignRight ? RasterOverview::kAlignLeft : RasterOverview::kAlignRight;
            rc = mro::PutPrintHead(document, head, other, 2,
                                   ZTRealPoint(origin.x + place.dx + width, origin.y + place.dy), width);
        }
    }
    // The document's property is read last; a failed read counts only when it gave no value.
    if (!document.IsNull()) {
        // An error from the drawing takes precedence: the result of this read replaces rc only
        // while rc is still 0.
        int32_t id = 0;
        const int32_t read = IxDocUtils::GetDocID(document, id);
        if (rc == 0 && read != 0 && id == 0)
            rc = read;
    }
    // The framework's scheduled step after the drawing is the document's close, which would take
    // the overview away before the user could look at it or print it: the document stays open.
    return rc;
}
