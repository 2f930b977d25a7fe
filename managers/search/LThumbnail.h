// The preview picture of one database object (a row of table thn) as the thumbnail manager keeps
// it in its object stores: the row with the encoded picture, decoded into a bitmap only when a
// caller first asks for it. The class also keeps the one default thumbnail handed out for
// objects without a picture.
#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/thnData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"

#include <cstdint>

class LThumbnail : public ValueObjectOf<LThumbnail, 4513, thnKeyObj, thnData> {
public:
    // A thumbnail for a row still to be written: the row holds the key only, content 0, state 0.
    LThumbnail(ZTUnknown *context, const thnKeyObj &key, int32_t kind);
    // A thumbnail read from the database: content 1, state 1, nothing decoded yet.
    LThumbnail(ZTUnknown *context, const thnData &row, int32_t kind);
    // The copy shares the decoded bitmap; its second state starts at 0.
    LThumbnail(const LThumbnail &other);
    ~LThumbnail() override;

    // Key, row, decoded bitmap (shared), state value, kind and content flag.
    void Assign(const LThumbnail &other);

    // The decoded picture, decoded from the row's blob on first use; out refers to nothing when
    // the blob cannot be decoded. What out held before is released.
    void GetBitmap(ZTBitMapRef &out);
    // The row's encoded picture, sharing its data.
    void GetBlob(ZTBinary &out) const;
    void GetBitmapAndBlob(ZTBitMapRef &bitmap, ZTBinary &blob);
    // Replaces the picture unless it is empty, cannot be encoded or encodes to the same CRC-32
    // as the stored blob; a thumbnail with content is then marked modified. The given bitmap
    // becomes the decoded picture only when the encoding is lossy; a lossless one is decoded
    // from the row when next asked for.
    void SetBitmap(const ZTBitMapRef &bitmap);
    // Replaces the row when it differs, dropping the decoded picture; with content, modified.
    void SetRow(const thnData &row);

    int32_t GetKind() const { return m_kind; }
    const ZTState &GetSecondState() const { return m_secondState; }

    // The default picture and its encoded form (under the central configuration's JPEG-only
    // switch encoded as JPEG); an empty picture leaves the encoded form empty.
    static void SetDefaultThumbnail(const ZTBitMapRef &bitmap);
    static void GetDefaultThumbnail(ZTBitMapRef &out);
    static void GetDefaultThumbnailAndBlob(ZTBitMapRef &bitmap, ZTBinary &blob);

private:
    void DropBitmap();

    ZTBitMapRef m_bitmap; // one counted reference while set
    ZTState m_secondState;
    int32_t m_kind;
};

// Points the reference at the bitmap (counted), releasing what it held before; nothing when it
// already refers to that bitmap.
void RebindBitMapRef(ZTBitMapRef &ref, ZTBitMap *bitmap);
