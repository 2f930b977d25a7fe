// A file of the image import palette's list with its thumbnail: the owner the list gives (also
// the entry's key), the file name and a counted reference to the bitmap.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

#include <cstdint>

class ImageFileThumb : public ZTObject {
public:
    static constexpr int32_t kClassId = 5;

    // Keeps a new reference to the same bitmap.
    ImageFileThumb(const void *owner, const ZTWString &fileName, const ZTBitMapRef &thumbnail);
    ~ImageFileThumb() override;
    ImageFileThumb(const ImageFileThumb &) = delete;
    ImageFileThumb &operator=(const ImageFileThumb &) = delete;

    int32_t GetClassId() const override { return kClassId; }
    // Owner, name and a new reference to the same bitmap; null when memory is short.
    ZTObject *Clone() const override;
    int32_t HashValue() const override;

    const void *GetOwner() const { return m_owner; }
    const ZTWString &GetFileName() const { return m_fileName; }
    // A new reference to the thumbnail, which the caller releases.
    void GetThumbnail(ZTBitMapRef &out) const;

private:
    const void *m_owner;
    ZTWString m_fileName;
    ZTBitMapRef m_thumbnail;
};
