// The customer edition's image record: its files, bitmaps, thumbnail and reference count.
#include "modules/pictures/connectors/DunkaPict2.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/thnData.h"
#include "base/core/value/ZTObjectBlob.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"

#include <cstdio>

namespace dunka_pict2_files {

// The thumbnail thn rows: the customer's own (types 2 and 3) and the ones made here.
constexpr int16_t kCustomerThumbnailType = 0, kMadeThumbnailType = 6;
// The side handed to BitmapScaleToFit for thumbnails made here.
constexpr int32_t kThumbnailSide = 100;

// The reference holds the bitmap afterwards, counted; what it held before is let go.
void Hold(ZTBitMapRef &ref, ZTBitMap *bitmap) {
    // Holding the same bitmap again must do nothing: letting go first could free the very bitmap
    // that is to be attached.
    if (ref.GetBitMap() == bitmap)
        return;
    ref.Release();
    ref.Detach();
    if (bitmap)
        ref.Attach(bitmap);
}

ZTString Narrow(const ZTWPath &path) {
    return ZTWideToString(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 0);
}

// The format must take exactly one long. The text is appended outside the buffer, so a long path
// is not cut off.
ZTString Printed(const char *format, long first, const ZTString &text) {
    char line[96];
    std::snprintf(line, sizeof line, format, first);
    ZTString out(line);
    out += text;
    return out;
}

// The made thumbnail written to thn, then known to the thumbnail manager as stored.
int32_t StoreThumbnail(DataModelFactory *factory, const thnKeyObj &key, ZTBitMapRef &bitmap) {
    // The table row is written before the manager hears of the thumbnail, so a failed write never
    // leaves it announcing a thumbnail that was not stored.
    thnData row;
    row.thnobjkeyi = key.thnobjkeyi;
    row.thntyps = key.thntyps;
    row.thnkavkeyi = key.thnkavkeyi;
    int32_t rc = WriteObjectToBlob(*bitmap.GetBitMap(), row.thnthnb);
    if (rc == 0)
        rc = ClientThnMgr(factory).UpdateOrInsert(0, row);
    if (rc == 0)
        rc = ThumbnailMgr(factory).SetThumbnail(key, 0, bitmap, 1);
    return rc;
}

} // namespace dunka_pict2_files

using namespace dunka_pict2_files;

DunkaPict2::~DunkaPict2() {
    m_thumbnail.Release();
    m_thumbnail.Detach();
}

// Does nothing without a connector, with tracing off or without an error handler, so callers need
// not check first.
void DunkaPict2::Trace(const ZTString &line) const {
    ZTPicIfc *pictures = m_connector ? m_connector->GetPicIfc() : nullptr;
    if (!pictures || !pictures->IsTraceOn())
        return;
    if (SubErrHand *log = pictures->GetErrorHandler())
        ZTDiscard(log->WriteLogA(line), "a lost trace line changes nothing");
}

// The count does not go below zero. DropImage takes the key by value, so its copy outlives the
// record it deletes.
void DunkaPict2::Release() {
    if (m_refs > 0)
        --m_refs;
    // The connector deletes the record: nothing of it may be touched afterwards.
    if (m_refs == 0 && m_connector)
        m_connector->DropImage(m_key);
}

// Gives up only the bitmap; the record stays open and can fetch its thumbnail again. It also
// changes the connector's recent list, so iterators held into that list are no longer valid after
// the call.
void DunkaPict2::ReleaseThumbnail() {
    Hold(m_thumbnail, nullptr);
    if (m_connector)
        m_connector->RemoveFromRecentImages(this);
}

// The caller must hold a reference to the record. GetFile opens and closes one of its own on the
// same key, and the last reference to go deletes the record.
int32_t DunkaPict2::GetAccessPath(int32_t kind, ZTWPath &path) {
    Trace(Printed("DunkaPict::GetAccessPath(%ld,<rPath>) {", kind, ZTString()));
    const bool serverKind = kind == ZTPict2::kKindHighRes || kind == ZTPict2::kKindFpo;
    const int32_t version = serverKind ? m_row.versionFlag : 0;
    int32_t rc = 0;
    // High resolution goes to GetFile only while the file manager serves it, which is the case in
    // which GetFile does not turn back to an access path. Kinds other than high resolution and FPO
    // take this way in either setting, with version 0.
    if (!serverKind || (m_connector && m_connector->IsHighResViaFileManager())) {
        rc = m_connector ? m_connector->GetFile(m_key, kind, path, version) : 0;
    } else {
        path = m_serverPath;
        // An empty server path, as image keys have it, is returned with 0 and no existence check.
        if (!path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).IsEmpty() && !path.Exists())
            rc = ZTErr::FILE_NOTFOUND;
    }
    ZTString line = Printed("} %ld=DunkaPict2::GetAccessPath() File=", rc, Narrow(path));
    line += ", error=";
    ZTPicIfc *pictures = m_connector ? m_connector->GetPicIfc() : nullptr;
    if (rc != 0 && pictures && pictures->GetErrorHandler()) {
        ZTWString text;
        pictures->GetText(text, rc);
        line += ZTWideToString(text, 0);
    }
    Trace(line);
    return rc;
}

int32_t DunkaPict2::GetBitmap(int32_t kind, ZTBitMapRef &ref) {
    Trace(Printed("DunkaPict2::GetBitmap(%ld, <rBmpRef>) {", kind, ZTString()));
    // A type-2 image has no preview of its own.
    if (m_type == 2 && kind == ZTPict2::kKindPreview)
        kind = ZTPict2::kKindThumbnail;
    int32_t rc = 0;
    if (kind == ZTPict2::kKindThumbnail) {
        // Image 123 of type 3 gives 1233, the image key that Load splits again. For a record
        // opened by process id this differs from m_key.
        const int32_t thumbnailKey = m_imageId * 10 + m_type;
        if (m_thumbnail.IsEmpty()) {
            DataModelFactory *factory = m_connector ? m_connector->GetFactory() : nullptr;
            ZTBitMapRef found;
            // The customer's own thumbnail comes first and is looked up by the bare image id. A
            // failed lookup is no error; the thumbnail is then made from the preview.
            if (factory && (m_type == 2 || m_type == 3) &&
                ThumbnailMgr(factory).GetThumbnailBitmap(thnKeyObj(m_imageId, kCustomerThumbnailType, 0), 0, found,
                                                         0) == 0 &&
                !found.IsEmpty())
                Hold(m_thumbnail, found.GetBitMap());
            // Hold has taken its own count, so the local reference can go.
            found.Release();
            found.Detach();
            // Comes before the making, so a full list gives up its oldest thumbnail first. A
            // thumbnail already held skips this step and does not move the record up the list.
            if (m_connector)
                m_connector->TouchImage(this);
            if (m_thumbnail.IsEmpty() && m_connector) {
                ZTWPath preview;
                // Each step runs only if the one before succeeded: load the preview, scale it,
                // clip it where it has a clipping path, store it. If storing fails, the thumbnail
                // is not kept in the record either.
                rc = m_connector->GetFile(thumbnailKey, ZTPict2::kKindPreview, preview, 0);
                ZTBitMapRef made;
                if (rc == 0)
                    rc = BitmapLoadFile(preview, &made);
                if (rc == 0 && made.IsEmpty())
                    rc = ZTErr::FILE_NOTFOUND;
                if (rc == 0)
                    rc = BitmapScaleToFit(&made, kThumbnailSide);
                if (rc == 0 && BitmapHasClippingPath(&made))
                    rc = BitmapClipWhite(&made);
                // Stored under key 1233 and type 6 in the example of image 123, type 3, so it does
                // not overwrite the customer's row under 123 and type 0. Without a factory the
                // thumbnail is kept in memory only.
                if (rc == 0 && factory)
                    rc = StoreThumbnail(factory, thnKeyObj(thumbnailKey, kMadeThumbnailType, 0), made);
                if (rc == 0)
                    Hold(m_thumbnail, made.GetBitMap());
                made.Release();
                made.Detach();
            }
        }
        // The caller's reference gets its own count, so the bitmap survives when the record later
        // gives up its thumbnail.
        if (rc == 0)
            Hold(ref, m_thumbnail.GetBitMap());
    } else if (kind >= ZTPict2::kKindPreview && kind <= ZTPict2::kKindFpo) {
        // These kinds are loaded anew on each call and not kept. The range test also keeps the
        // index into kNames within its four entries. A kind outside the range returns 0 and leaves
        // ref alone.
        ZTWPath path;
        rc = GetAccessPath(kind, path);
        auto *bitmap = rc == 0 ? new ZTBitMap : nullptr;
        if (rc == 0 && !bitmap)
            rc = ZTErr::ALLOCERR;
        if (bitmap) {
            static const char *const kNames[] = {"", "preview ", "HighRes ", "FPO "};
            ZTString line("Loading ");
            line += kNames[kind];
            line += Narrow(path);
            Trace(line);
            // On success the reference takes the bitmap over; on failure nobody holds it yet, so
            // it is deleted here.
            rc = bitmap->LoadFile(path, 0, 0);
            if (rc == 0)
                Hold(ref, bitmap);
            else
                delete bitmap;
        }
    }
    Trace(Printed("} %ld=DunkaPict2::GetBitmap() _aMacServerPath=", rc, Narrow(m_serverPath)));
    return rc;
}

int32_t DunkaPict2::Transfer(int32_t, const ZTWPath &target, int32_t) {
    ZTString line("DunkaPict2::Transfer() ");
    line += Narrow(m_serverPath);
    line += " to ";
    line += Narrow(target);
    Trace(line);
    const int32_t rc = m_serverPath.Copy(target, 1, 0);
    if (rc != 0) {
        // The buffer takes only the fixed text and three numbers; the path is appended afterwards,
        // so its length does not matter.
        char text[160];
        std::snprintf(text, sizeof text,
                      "DunkaPict2::Transfer() Image error: nErr: %d image id: %ld pcsid: %ld \nPath: ",
                      static_cast<int>(rc), static_cast<long>(m_imageId), static_cast<long>(m_key));
        ZTString failure(text);
        failure += Narrow(m_serverPath);
        failure += " \n";
        Trace(failure);
    }
    return rc;
}
