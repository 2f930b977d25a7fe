// The place command's finishing steps: expiry test, image fitting of a new asset picture, the
// trace, and the write-back of the placed component to the database.
#include "modules/compcmds/CmdPutCompIntoDoc.h"

#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "modules/compcmds/ComponentKinds.h"
#include "modules/compcmds/ComponentLayoutStore.h"

namespace cmd_put_comp_into_doc_write_back {

constexpr int32_t kAssetExpired = 0x80032;
constexpr int32_t kComponentText = 0x6004F;
constexpr int32_t kElementText = 0x6004C;
// Fit actions the host's fitting takes; 1 becomes 5 when images are centred.
constexpr int32_t kLargestFitAction = 4;
// The file kind a placed image is loaded with.
constexpr int32_t kHighResolution = 2;

ZTWString TextOr(IModuleApp *app, int32_t id, const char16_t *fallback) {
    ZTWString text;
    AppTxtHand *texts = app ? app->GetTextHandler() : nullptr;
    if (!texts || texts->GetText(id, text) != 0 || text.IsEmpty())
        text = ZTWString(fallback);
    return text;
}

} // namespace cmd_put_comp_into_doc_write_back

int32_t CmdPutCompIntoDoc::CheckExpiry(const ZTKeyArr &images, int32_t assetImage) {
    if (m_skipExpiry)
        return 0;
    ModPictPtr pictures;
    if (!pictures)
        return 0;
    for (int32_t i = 0; i < images.GetCount(); ++i)
        if (pictures->IsImageExpired(images.GetAt(i)))
            return cmd_put_comp_into_doc_write_back::kAssetExpired;
    if (assetImage != 0 && pictures->IsImageExpired(assetImage))
        return cmd_put_comp_into_doc_write_back::kAssetExpired;
    return 0;
}

void CmdPutCompIntoDoc::Trace(const ZTString &line) {
    IModuleApp *app = GetApp();
    if (!app || !app->GetComponentPlacementTrace())
        return;
    if (AppErrHand *errors = app->GetErrorHandler())
        ZTDiscard(errors->WriteLogA(line), "a trace line that cannot be written is not the placement's failure");
}

ZTWString CmdPutCompIntoDoc::PlacementContext(const LComponent &component, const Element &element) {
    using namespace cmd_put_comp_into_doc_write_back;
    ZTWString text = TextOr(GetApp(), kComponentText, u"Component");
    text += ZTWString(u" \"");
    text += component.GetName();
    text += ZTWString(u"\" (");
    text += TextOr(GetApp(), kElementText, u"Element");
    text += ZTWString(u" \"");
    text += element.GetData().probezc;
    text += ZTWString(u"\")");
    return text;
}

int32_t CmdPutCompIntoDoc::LoadPlacedImages(const IxUIDRefList &created) {
    ModPictPtr pictures;
    if (!pictures)
        return 0;
    IxUIDRefList expanded;
    IxLayObjUtils::ExpandItems(created, expanded, 0);
    for (int32_t i = 0; i < expanded.GetCount(); ++i) {
        const IxUIDRef &item = *expanded.GetAt(i);
        IxBldSlug image;
        if (!IxLayObjUtils::IsGraphicFrame(item) || IxSlugUtils::GetSlug(item, image) != 1 || image.GetImageKey() == 0)
            continue;
        if (const int32_t rc = pictures->LoadImage(item, cmd_put_comp_into_doc_write_back::kHighResolution, 0, 0))
            return rc;
    }
    return 0;
}

int32_t CmdPutCompIntoDoc::FitAssetImages(const komData &row, const IxUIDRefList &created) {
    if (row.komlf1i == 0)
        return 0;
    int32_t action = row.komlf3i;
    if (action == 1 && m_centreImage)
        action = 5;
    char line[80];
    std::snprintf(line, sizeof line, "Fit pict to document box with action %ld", static_cast<long>(action));
    Trace(ZTString(line));
    if (action < 0 || (action > cmd_put_comp_into_doc_write_back::kLargestFitAction && action != 5))
        return 0;
    IxUIDRefList expanded;
    IxLayObjUtils::ExpandItems(created, expanded, 0);
    for (int32_t i = 0; i < expanded.GetCount(); ++i) {
        const IxUIDRef &item = *expanded.GetAt(i);
        // Only frames that show an image have anything to fit.
        if (!IxLayObjUtils::IsGraphicFrame(item) || !IxLayObjUtils::HasGraphicContent(item))
            continue;
        if (const int32_t rc = IxLayObjUtils::FitImage(item, static_cast<uint32_t>(action)))
            return rc;
    }
    return 0;
}

int32_t CmdPutCompIntoDoc::WriteBack(LComponent &component, Element &element, const IxUIDRef &target,
                                     int32_t pageNumber, const IxLayObj &placed, const IxUIDRefList &created,
                                     PlacedExtent &extent) {
    const komData row = component.GetData();
    // What the page items hold now, read back through the components module; the layout as put
    // stands in when the module is absent or reads nothing.
    IxLayObj stored(placed.GetLibType());
    const ComponentLayoutStore store(GetFactory());
    {
        IxUIDRefList items;
        if (const int32_t rc = items.CopyFrom(created))
            return rc;
        int32_t firstPage = 0;
        if (const int32_t rc = store.ReadItems(m_component, row, items, stored, firstPage, target))
            return rc;
    }
    const bool readBack = !stored.IsEmpty();
    if (!readBack)
        stored = placed;
    if (row.komtyps == CompKind::CopyTextBox) {
        if (const int32_t rc = StripCopyTexts(stored))
            return rc;
    }
    ZTStruct *data = stored.GetData();
    if (!data)
        return 0;
    ZTBinary bytes;
    int32_t checksum = 0;
    if (const int32_t rc = store.Serialise(stored, bytes, checksum))
        return rc;

    // What the items as read back show (a copy-text box's layout is stored without its texts).
    int32_t shown = 0;
    if (readBack && row.komtyps != CompKind::CopyTextBox)
        if (const int32_t rc = ComponentLayoutStore::DrawingChecksum(stored, shown))
            return rc;
    // The thumbnail this session drew from items showing the same is what a new one would show;
    // one marked out of date is drawn again.
    const bool alreadyShown = component.ThumbnailShows(shown) && !component.GetFlagBit6();
    ReadHighResThumbnail();
    ZTBitMapRef thumbnail;
    const ReleasedBitmap releaseThumbnail{thumbnail};
    // A host that draws no snapshot leaves the component without a new thumbnail, not unplaced.
    if (!alreadyShown && ComponentLayoutStore::DrawThumbnail(created, thumbnail, m_highResThumbnail)) {
        if (const int32_t rc = component.WriteLayoutAndThumbnail(bytes, thumbnail, 0, checksum, 0))
            return rc;
        component.SetThumbnailSource(shown);
    } else if (const int32_t rc = component.WriteLayoutBlob(bytes, checksum, 0)) {
        return rc;
    }

    ZTRealPoint origin;
    stored.GetOrigin(origin);
    ZTRealRect bounds;
    stored.GetBounds(bounds);
    // The answer is the page itself, not a result code.
    int32_t elementPage = 0;
    m_document->GetElementPageIndex(&element, elementPage);
    extent.x = origin.x;
    extent.y = origin.y;
    extent.pageOffset = static_cast<int16_t>(pageNumber - elementPage);
    extent.width = bounds.right - bounds.left;
    extent.height = bounds.bottom - bounds.top;
    extent.known = true;
    return 0;
}

int32_t CmdPutCompIntoDoc::StoreExtent(LComponent &component, const PlacedExtent &extent) {
    if (const int32_t rc = component.SetPosition(extent.x, extent.y, extent.pageOffset))
        return rc;
    return component.SetSize(extent.width, extent.height);
}

int32_t CmdPutCompIntoDoc::StackingOrder(const IxUIDRefList &created) {
    // The backmost of the new items.
    int32_t order = -1;
    for (int32_t i = 0; i < created.GetCount(); ++i) {
        const int32_t position = IxLayObjUtils::GetStackPosition(*created.GetAt(i));
        if (order < 0 || position < order)
            order = position;
    }
    return order < 0 ? 0 : order;
}

void CmdPutCompIntoDoc::ReadHighResThumbnail() {
    m_highResThumbnail = ComponentLayoutStore(GetFactory()).HighResThumbnail();
}
