#include "managers/search/LThumbnail.h"

#include "base/core/value/ZTObjectBlob.h"
#include "managers/config/CentralConfigImpl.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"

namespace lthumbnail {

constexpr int32_t kJpegStorage = 3;

struct DefaultThumbnail {
    // The count it holds goes with the module.
    ~DefaultThumbnail() {
        bitmap.Release();
        bitmap.Detach();
    }
    ZTBitMapRef bitmap; // one counted reference while set
    ZTBinary blob;
};

DefaultThumbnail &Default() {
    static DefaultThumbnail value;
    return value;
}

// The writer takes its storage mode from the process-wide switch when it runs; the default
// picture is stored as JPEG under the configuration's switch, whatever the switch says now.
class StorageModeOverride {
public:
    explicit StorageModeOverride(bool jpeg) : m_saved(ZTSettings().bitmapJpegOnly) {
        if (jpeg)
            ZTSettings().bitmapJpegOnly = 1;
    }
    ~StorageModeOverride() { ZTSettings().bitmapJpegOnly = m_saved; }
    StorageModeOverride(const StorageModeOverride &) = delete;
    StorageModeOverride &operator=(const StorageModeOverride &) = delete;

private:
    int32_t m_saved;
};

// The picture of the reference copied and encoded; false when it is empty or does not encode.
bool Encode(const ZTBitMapRef &picture, ZTBinary &encoded, bool jpeg) {
    if (picture.IsEmpty())
        return false;
    ZTBitMap copy;
    if (BitmapCopyFromRef(const_cast<ZTBitMapRef *>(&picture), &copy) == 0 || copy.IsEmpty())
        return false;
    StorageModeOverride mode(jpeg && copy.DefaultStreamFormat() != kJpegStorage);
    return WriteObjectToBlob(copy, encoded) == 0 && !encoded.IsEmpty();
}

} // namespace lthumbnail

using namespace lthumbnail;

void RebindBitMapRef(ZTBitMapRef &ref, ZTBitMap *bitmap) {
    if (ref.GetBitMap() == bitmap)
        return;
    if (ref.GetBitMap()) {
        ref.Release();
        ref.Detach();
    }
    if (bitmap)
        ref.Attach(bitmap);
}

LThumbnail::LThumbnail(ZTUnknown *context, const thnKeyObj &key, int32_t kind)
    : ValueObjectOf(context, key), m_kind(kind) {}

LThumbnail::LThumbnail(ZTUnknown *context, const thnData &row, int32_t kind)
    : ValueObjectOf(context, row), m_kind(kind) {}

LThumbnail::LThumbnail(const LThumbnail &other) : ValueObjectOf(other), m_kind(other.m_kind) {
    RebindBitMapRef(m_bitmap, other.m_bitmap.GetBitMap());
}

LThumbnail::~LThumbnail() {
    DropBitmap();
}

void LThumbnail::Assign(const LThumbnail &other) {
    if (&other == this)
        return;
    ValueObject::Assign(other);
    RebindBitMapRef(m_bitmap, other.m_bitmap.GetBitMap());
    m_kind = other.m_kind;
}

void LThumbnail::DropBitmap() {
    RebindBitMapRef(m_bitmap, nullptr);
}

void LThumbnail::GetBitmap(ZTBitMapRef &out) {
    if (m_bitmap.IsEmpty()) {
        // Decoded once; a blob that does not decode leaves the cache as it was.
        if (auto *decoded = new ZTBitMap) {
            if (ReadObjectFromBlob(m_row.thnthnb, *decoded) == 0)
                RebindBitMapRef(m_bitmap, decoded);
            else
                delete decoded;
        }
    }
    if (&out != &m_bitmap)
        RebindBitMapRef(out, m_bitmap.GetBitMap());
}

void LThumbnail::GetBlob(ZTBinary &out) const {
    out.Assign(&m_row.thnthnb);
}

void LThumbnail::GetBitmapAndBlob(ZTBitMapRef &bitmap, ZTBinary &blob) {
    GetBitmap(bitmap);
    GetBlob(blob);
}

void LThumbnail::SetBitmap(const ZTBitMapRef &bitmap) {
    ZTBinary encoded;
    if (!Encode(bitmap, encoded, false))
        return;
    if (encoded.GetChecksum() == m_row.thnthnb.GetChecksum())
        return; // the same picture: nothing to write
    m_row.thnthnb.Assign(&encoded);
    // The given picture is what the row now holds: it is not decoded again.
    RebindBitMapRef(m_bitmap, bitmap.GetBitMap());
    RowChanged();
}

void LThumbnail::SetRow(const thnData &row) {
    if (m_row.IsEqual(static_cast<const ZTDataSet2 &>(row)))
        return;
    DropBitmap();
    ReplaceRow(row);
}

void LThumbnail::SetDefaultThumbnail(const ZTBitMapRef &bitmap) {
    DefaultThumbnail &value = Default();
    RebindBitMapRef(value.bitmap, bitmap.GetBitMap());
    ZTBinary encoded;
    if (!Encode(bitmap, encoded, CentralConfigImpl::JpegOnly() != 0))
        encoded.Clear();
    value.blob.Assign(&encoded);
}

void LThumbnail::GetDefaultThumbnail(ZTBitMapRef &out) {
    RebindBitMapRef(out, Default().bitmap.GetBitMap());
}

void LThumbnail::GetDefaultThumbnailAndBlob(ZTBitMapRef &bitmap, ZTBinary &blob) {
    GetDefaultThumbnail(bitmap);
    blob.Assign(&Default().blob);
}
