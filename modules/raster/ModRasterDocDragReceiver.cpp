/*
 * Takes element layouts and page layouts dragged onto the front document and has the raster module
 * place them there. The reader carries a type and a key; the stored layout is measured through the
 * module, and its size gives both the drag feedback and the corner. Hovering, dropping and the
 * size query each measure afresh, so no result is carried from one call to the next. The drop
 * point is the layout's centre, while the placing commands get its top-left corner and the spread
 * found under that corner.
 */
#include "modules/raster/ModRasterDocDragReceiver.h"

#include "app/core/KeyMessage.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/objects/InErrors.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/DocTemplate.h"
#include "modules/raster/ModRaster.h"

// The edges count as inside, and the first spread that matches wins. A spread whose bounds cannot
// be read is passed over, so one failure does not end the search. Without a match the answer is
// UNKNOWN_ERROR, and spread and bounds stay as the caller passed them.
int32_t FindSpreadAt(const IxUIDRef &document, const ZTRealPoint &point, IxUIDRef &spread, ZTRealRect &bounds) {
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    for (int32_t i = 0; i < spreads.GetCount(); ++i) {
        ZTRealRect area;
        if (IxLayObjUtils::GetPasteboardBounds(*spreads.GetAt(i), area) != 0)
            continue;
        if (point.x >= area.left && point.x <= area.right && point.y >= area.top && point.y <= area.bottom) {
            spread = *spreads.GetAt(i);
            bounds = area;
            return 0;
        }
    }
    return InErr::UNKNOWN_ERROR;
}

// A rectangle that touches or equals the bounds still lies inside.
int32_t LiesInside(const ZTRealRect &rect, const ZTRealRect &bounds) {
    return rect.top >= bounds.top && rect.left >= bounds.left && rect.right <= bounds.right &&
                   rect.bottom <= bounds.bottom
               ? 1
               : 0;
}

namespace mod_raster_doc_drag_receiver {

// The top-left corner of the layout centred on the point.
ZTRealPoint CornerAt(const ZTRealPoint &drop, const ZTRealRect &bounds) {
    // Works from width and height only, so the origin of the bounds does not matter: a layout 100
    // wide and 60 high dropped at (300, 200) gets its corner at (250, 170).
    return ZTRealPoint(drop.x - (bounds.right - bounds.left) / 2, drop.y - (bounds.bottom - bounds.top) / 2);
}

} // namespace mod_raster_doc_drag_receiver

using namespace mod_raster_doc_drag_receiver;

int32_t ModRasterDocDragReceiver::FrontTemplate() const {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    // A slug naming a template that is gone does not make a template document.
    const DocTemplate *loaded = LoadVgbOfObject(m_module.GetFactory(), front);
    return loaded ? loaded->GetKey().vgbkeyi : 0;
}

// Unlike FrontTemplate, this also accepts a template found through the document's database
// document.
int32_t ModRasterDocDragReceiver::DropTemplate(const IxUIDRef &front) const {
    vgbKeyObj key;
    ZTDiscard(m_module.DocumentTemplate(front, key), "without a template the key stays 0");
    return key.vgbkeyi;
}

int32_t ModRasterDocDragReceiver::Measure(IxStorageReader &reader, int32_t &key, ZTRealRect &bounds) const {
    // Zeroed first, so that a message that cannot be read or a foreign type leaves an empty size.
    bounds.SetZero();
    KeyMessage message(reader.GetType());
    if (const int32_t rc = reader.Read(message))
        return rc;
    key = message.m_key;
    if (reader.GetType() == kElementLayout)
        return m_module.GetElementLayoutBounds(rafKeyObj(key), 1, bounds);
    if (reader.GetType() == kPageLayout)
        return m_module.GetRasterPageBounds(rasKeyObj(key), bounds, 0);
    return InErr::UNKNOWN_ERROR;
}

int32_t ModRasterDocDragReceiver::CanAccept(const ZTRealPoint &point, IxStorageReader &reader) {
    (void)point;
    if (reader.GetType() != kElementLayout && reader.GetType() != kPageLayout)
        return 0;
    if (FrontTemplate() == 0)
        return 0;
    return IxDocUtils::GetSelectedItems() == 0 ? 1 : 0;
}

int32_t ModRasterDocDragReceiver::CanDropAt(const ZTRealPoint &point, IxStorageReader &reader, int32_t &cursor) {
    if (reader.GetType() != kElementLayout && reader.GetType() != kPageLayout)
        return 0;
    if (FrontTemplate() == 0)
        return 0;
    int32_t key = 0;
    ZTRealRect bounds;
    IxUIDRef front;
    if (Measure(reader, key, bounds) != 0 || !IxDocUtils::GetFrontDocument(front))
        return 0;
    const ZTRealPoint corner = CornerAt(point, bounds);
    IxUIDRef spread;
    ZTRealRect area;
    if (FindSpreadAt(front, corner, spread, area) != 0)
        return 0;
    // Corner plus full size: in the example above the right and bottom edges are 350 and 230.
    const ZTRealRect placed(corner.x, corner.y, point.x + (bounds.right - bounds.left) / 2,
                            point.y + (bounds.bottom - bounds.top) / 2);
    if (!LiesInside(placed, area))
        return 0;
    // Written only on acceptance; every refusal leaves the caller's cursor alone.
    cursor = IxLayObjUtils::GetBoxClassId(kFeedbackBoxType);
    return 1;
}

int32_t ModRasterDocDragReceiver::OnDrop(const ZTRealPoint &point, IxStorageReader &reader) {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    const int32_t docTemplate = DropTemplate(front);
    if (docTemplate == 0)
        return 0;
    int32_t key = 0;
    ZTRealRect bounds;
    // From here rc gates each step, so the corner computed next is used only if measuring
    // succeeded.
    int32_t rc = Measure(reader, key, bounds);
    const ZTRealPoint corner = CornerAt(point, bounds);
    IxUIDRef spread;
    ZTRealRect area;
    if (rc == 0)
        rc = FindSpreadAt(front, corner, spread, area);
    if (rc == 0 && reader.GetType() == kElementLayout)
        rc = m_module.PutElementLayoutAt(front, vgbKeyObj(docTemplate), rafKeyObj(key), spread, corner);
    else if (rc == 0)
        rc = m_module.PutRasterPageAt(front, vgbKeyObj(docTemplate), rasKeyObj(key), spread, corner);
    // The user sees the error here, and the caller still receives the code. A missing front
    // document or template ended the drop earlier with 0 and no alert.
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}

int32_t ModRasterDocDragReceiver::GetDropSize(IxStorageReader &reader, ZTRealPoint &size) {
    size = ZTRealPoint(0, 0);
    int32_t key = 0;
    ZTRealRect bounds;
    // A failed measurement answers 0 with the size at (0, 0).
    if (Measure(reader, key, bounds) != 0)
        return 0;
    size = ZTRealPoint(bounds.right - bounds.left, bounds.bottom - bounds.top);
    return 1;
}
