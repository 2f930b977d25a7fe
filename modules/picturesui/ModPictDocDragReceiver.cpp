/*
 * Takes database images dragged over a document and places them through the pictures module.
 * CanAccept, CanDropAt and OnDrop each ask Refused first, so the feedback during the drag and the
 * drop itself follow the same rule. OnDrop then reads the keys, decides once between frame and new
 * box, and places the images one by one.
 */
#include "modules/picturesui/ModPictDocDragReceiver.h"
#include "app/ui/AltDropFrame.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/picturesui/ModPictUI.h"

// Any type other than kImage is read as a key list, so callers must have refused foreign types
// first.
int32_t ModPictDocDragReceiver::ReadKeys(IxStorageReader &reader, ZTKeyArr &keys) {
    if (reader.GetType() == kImage) {
        KeyMessage one(kImage);
        if (const int32_t rc = reader.Read(one))
            return rc;
        return keys.Add(one.m_key);
    }
    KeyArrMessage many(kImages);
    if (const int32_t rc = reader.Read(many))
        return rc;
    return keys.AssignKeys(many.m_keys);
}

bool ModPictDocDragReceiver::Refused(int32_t kind) const {
    if (kind != kImage && kind != kImages)
        return true;
    DataModelFactory *factory = m_module.GetApp() ? m_module.GetApp()->GetDataModelFactory() : nullptr;
    // Images dropped on a system document become components there.
    if (factory && GetFrontDocDbContext(factory))
        return true;
    IxUIDRef front;
    // Without a data model factory neither document test can run, and the drop is accepted on its
    // type alone.
    if (factory && IxDocUtils::GetFrontDocument(front) && !front.IsNull() && LoadVgbOfObject(factory, front)) {
        if (IxDocUtils::GetSelectedItems() != 0)
            return true;
    }
    return false;
}

bool ModPictDocDragReceiver::FrameUnderCursor(IxUIDRef &frame) {
    return AltDropFrameUnderCursor(frame);
}

int32_t ModPictDocDragReceiver::CanAccept(const ZTRealPoint &, IxStorageReader &reader) {
    return Refused(reader.GetType()) ? 0 : 1;
}

int32_t ModPictDocDragReceiver::CanDropAt(const ZTRealPoint &, IxStorageReader &reader, int32_t &cursor) {
    if (Refused(reader.GetType()))
        return 0;
    IxUIDRef frame;
    // The class id handed back as cursor tells the user beforehand whether the drop fills a frame
    // (3) or makes a box (2).
    cursor = IxLayObjUtils::GetBoxClassId(FrameUnderCursor(frame) ? 3 : 2);
    return 1;
}

int32_t ModPictDocDragReceiver::GetDropSize(IxStorageReader &reader, ZTRealPoint &size) {
    if (reader.GetType() != kImage && reader.GetType() != kImages)
        return 0;
    size = ZTRealPoint(kDropSize, kDropSize);
    return 1;
}

int32_t ModPictDocDragReceiver::OnDrop(const ZTRealPoint &point, IxStorageReader &reader) {
    if (Refused(reader.GetType()))
        return 0;
    ZTKeyArr keys;
    int32_t rc = ReadKeys(reader, keys);
    IxUIDRef front;
    // Having no front document ends the drop quietly with 0, while a read error skips this test
    // and is shown below.
    if (rc == 0 && (!IxDocUtils::GetFrontDocument(front) || front.IsNull()))
        return 0;
    IxUIDRef frame;
    // The frame is looked up once, before anything is placed, so all images of the drop share one
    // target.
    const bool intoFrame = rc == 0 && FrameUnderCursor(frame);
    // The box of the default size centred on the point.
    const ZTRealPoint corner(point.x - kDropSize / 2, point.y - kDropSize / 2);
    // For a drop at (300, 200) the corner is (250, 150), half of kDropSize off in both directions.
    if (rc != 0) {
        IxErrorAlert(rc);
        return rc;
    }
    // Every key is put in; a failed one is shown at once and its code kept, so that a later
    // image that went in does not report the drop as done.
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        int32_t placed = 0, put = 0;
        if (intoFrame) {
            put = m_module.PutImageIntoBox(front, frame, keys.GetAt(i), placed, 1, 1);
        } else {
            IxUIDRefList created;
            put = m_module.PutImageAsNewBox(keys.GetAt(i), placed, created, &corner);
        }
        if (put != 0) {
            IxErrorAlert(put);
            // A later failure overwrites an earlier one, so the code returned is that of the last
            // image that failed.
            rc = put;
        }
    }
    return rc;
}
