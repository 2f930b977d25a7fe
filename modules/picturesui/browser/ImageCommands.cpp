/*
 * Decides whether an image may go into the selected frame and which keys a variant or original
 * search lists. The frame functions build on each other: SelectedGraphicFrame finds the item,
 * SelectedFrameKind classifies it, and SelectedFrameForImage adds the text tool condition. Both
 * searches clear the output first, then pass the image to head the list and its variants to
 * ListWithVariants.
 */
#include "modules/picturesui/browser/ImageCommands.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/pictures/PictErrors.h"

namespace vesk::modPict {

namespace {

// Tool kind 2: the text tool.
constexpr int16_t kTextTool = 2;
constexpr int32_t kReplaceQuestion = (1 << 16) | 44;
constexpr int32_t kExactlyOne = (1 << 16) | 66;
constexpr int32_t kNotAVariant = (1 << 16) | 67;
constexpr int32_t kNoVariants = (1 << 16) | 68;

void Notice(int32_t text) {
    ZTDiscard(IxModalAlert(GetTextById(text), IxAlertOk, 0, IxAlertOk), "OK is the only answer");
}

// The image first, then its variants without it; hidden ones reported and dropped.
int32_t ListWithVariants(int32_t first, const ZTKeyArr &variants, ImageVariantSource &source, ZTKeyArr &out) {
    out.FreeBlock();
    int32_t rc = out.Add(first);
    const bool seeAll = source.MaySeeAllImages();
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        const int32_t key = variants.GetAt(i);
        // Skipped before the visibility test, so the leading image is neither listed twice nor
        // reported as hidden.
        if (key == first)
            continue;
        if (!seeAll && !source.IsVisibleForAll(key)) {
            source.ReportError(PictErr::NOT_VISIBLE_FOR_ALL);
            continue;
        }
        // -1: listed already.
        const int32_t added = out.AddUnique(key);
        // Only positive results are errors; letting -1 into rc would end the loop at the first
        // duplicate.
        if (added > 0)
            rc = added;
    }
    return rc;
}

} // namespace

PlaceDecision DecidePlacement(bool graphicFrame, bool holdsContent, bool sectionDocument) {
    // An empty frame, or an item that is no graphic frame, is placed into without a question and
    // without replacing.
    if (!graphicFrame || !holdsContent)
        return {true, false};
    if (sectionDocument)
        return {true, true};
    const int32_t answer = IxModalAlert(GetTextById(kReplaceQuestion), IxAlertYes | IxAlertNo, 0, IxAlertYes);
    return answer == IxAlertYes ? PlaceDecision{true, true} : PlaceDecision{false, false};
}

bool SelectedGraphicFrame(IxUIDRef &document, IxUIDRef &frame) {
    IxUIDRefList items;
    if (IxDocUtils::GetFrontDocument(document) == 0 || IxLayoutUtils::GetSelection(&items, 0) == 0 ||
        items.GetCount() != 1 || !items.GetAt(0))
        return false;
    // Set before the class test, so after a false result the frame can still name the selected
    // item; SelectedFrameKind relies on that.
    frame = *items.GetAt(0);
    return IxLayObjUtils::GetHostClass(frame) != 0;
}

int32_t SelectedFrameKind(IxUIDRef &document, IxUIDRef &frame) {
    if (SelectedGraphicFrame(document, frame))
        return kFirstFrameTest;
    // The frame must come in null: without a single selected item it is left untouched, and this
    // test would judge the old value.
    return !frame.IsNull() && IxLayObjUtils::GetHostClassWrap(frame) != 0 ? kSecondFrameTest : 0;
}

bool SelectedFrameForImage(IxUIDRef &frame) {
    IxUIDRef document;
    const int32_t kind = SelectedFrameKind(document, frame);
    return kind == kFirstFrameTest || (kind == kSecondFrameTest && IxLayoutUtils::IsToolActive(kTextTool) != 0);
}

bool SelectedFrameForImage() {
    IxUIDRef frame;
    return SelectedFrameForImage(frame);
}

int32_t FindVariantKeys(const ZTKeyArr &selected, ImageVariantSource &source, ZTKeyArr &out) {
    out.FreeBlock();
    if (selected.GetCount() != 1) {
        Notice(kExactlyOne);
        // The notice has told the user already, so the code is 0 and the caller recognises this
        // case by the empty output.
        return 0;
    }
    ZTKeyArr variants;
    if (const int32_t rc = source.GetVariants(selected.GetAt(0), variants))
        return rc;
    if (variants.GetCount() == 0) {
        Notice(kNoVariants);
        return 0;
    }
    return ListWithVariants(selected.GetAt(0), variants, source, out);
}

int32_t FindOriginalKeys(const ZTKeyArr &selected, ImageVariantSource &source, ZTKeyArr &out) {
    out.FreeBlock();
    if (selected.GetCount() != 1) {
        Notice(kExactlyOne);
        return 0;
    }
    const int32_t original = source.GetVariantSource(selected.GetAt(0));
    if (original == 0) {
        Notice(kNotAVariant);
        return 0;
    }
    // A hidden original ends the search with an error, whereas a hidden variant is only reported
    // and left out.
    if (!source.MaySeeAllImages() && !source.IsVisibleForAll(original))
        return PictErr::NOT_VISIBLE_FOR_ALL;
    ZTKeyArr variants;
    // Asks for the variants of the original, so the selected image can appear among them. If none
    // come back, the original is listed alone.
    if (const int32_t rc = source.GetVariants(original, variants))
        return rc;
    return ListWithVariants(original, variants, source, out);
}

} // namespace vesk::modPict
