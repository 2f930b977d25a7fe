// The debug palette's copies of page items and document defaults and its snapshot: selected
// items through a compressed blob into the layout-object buffer and back into the document by
// command, the front document's defaults read and applied, the first spread drawn into a file.
#include "modules/debug/PalDebug.h"
#include "modules/debug/CmdPutLayObjIntoDoc.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/window/IxSnapShotUtils.h"

#include <new>

namespace pal_debug_layobj {

constexpr int32_t kSnapshotSize = 1024, kSnapshotResolution = 72;

} // namespace pal_debug_layobj

int32_t PalDebug::ReadSelectedLayObj(IxLayObj &out, IxLayObjInfo &place, bool &found) const {
    found = false;
    IxUIDRefList items;
    ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
    if (items.GetCount() == 0 || !items.GetAt(0))
        return 0;
    found = true;
    if (const int32_t rc = IxLayObjUtils::GetItemLayObjInfo(*items.GetAt(0), place))
        return rc;
    if (!out.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxLayObjUtils::GetLayObj(items, out, place.GetPageNum(), ReadMode(m_item), nullptr, nullptr)) {
        ZTDiscard(out.Clear(), "the half read object goes");
        return rc;
    }
    return 0;
}

int32_t PalDebug::ReadLayObj() {
    IxLayObjInfo place;
    IxLayObj read;
    bool found = false;
    if (const int32_t rc = ReadSelectedLayObj(read, place, found); rc != 0)
        return rc;
    if (!found) {
        SetOutput(ZTWString());
        return 0;
    }
    ZTRealRect bounds;
    read.GetBounds(bounds);
    ZTBinary blob;
    if (const int32_t rc = WriteObjectToBlobMode(*read.GetData(), 1, blob))
        return rc;
    ZTStruct *buffer = m_layObj.GetData();
    if (!buffer)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = ReadObjectFromBlob(blob, *buffer)) {
        ZTDiscard(m_layObj.Clear(), "no half object stays in the buffer");
        return rc;
    }
    ZTWString text = place.ToString();
    ZTWString rest;
    rest.Format(u"\r\nBounding rectangle(l,t,r,b): %f, %f, %f, %f\r\nWidth: %f\r\nHeight: %f\r\n Bytes: %ld\r\n",
                bounds.left, bounds.top, bounds.right, bounds.bottom, bounds.right - bounds.left,
                bounds.bottom - bounds.top, static_cast<long>(blob.GetLength()));
    text += rest;
    SetOutput(text);
    return 0;
}

int32_t PalDebug::PutLayObjIntoDoc() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull() || !(IxLayoutUtils::GetActiveToolKinds() & 1))
        return 0;
    auto *command = new (std::nothrow) CmdPutLayObjIntoDoc();
    if (!command)
        return ZTErr::ALLOCERR;
    command->GetLayObj() = m_layObj;
    // The command path owns the command from here on.
    return IxCmdUtils::ProcessCommand(front, command, 1);
}

int32_t PalDebug::ReadDocTemplate() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    ZTDiscard(m_defaults.Clear(), "emptied defaults");
    if (const int32_t rc = IxDocUtils::GetDocumentDefaults(front, m_defaults)) {
        ZTDiscard(m_defaults.Clear(), "no half defaults stay");
        return rc;
    }
    SetOutput(m_defaults.ToText(1));
    return 0;
}

int32_t PalDebug::PutDocTemplate() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull() || m_defaults.IsEmpty())
        return 0;
    IxLayObjErrHandler errors(1);
    return IxDocUtils::PutDocumentDefaults(front, m_defaults, &errors);
}

int32_t PalDebug::TakeSnapshot() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    // It writes a file: for a user with the right only.
    if (const int32_t refused = CheckWriteRight())
        return refused;
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(front, spreads))
        return rc;
    if (spreads.GetCount() == 0 || !spreads.GetAt(0))
        return 0;
    ZTWPath path;
    if (const int32_t rc = IxFileUtils::ChooseFileToOpen(path, 1))
        return rc;
    ZTBitMapRef bitmap;
    int32_t rc = IxSnapShotUtils::SnapshotItemScaled(*spreads.GetAt(0), pal_debug_layobj::kSnapshotSize, 0, bitmap,
                                                     pal_debug_layobj::kSnapshotResolution);
    if (rc == 0)
        rc = BitmapSaveFile(path, &bitmap, ZENTBITMAP_FORMAT_JPEG, pal_debug_layobj::kSnapshotResolution);
    bitmap.Release();
    bitmap.Detach();
    return rc;
}
