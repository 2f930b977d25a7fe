#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/geometry/bitmap/ImageResource.h"

#include <cstdint>

// The resources of one image. Records are made with psys::New. The list does not delete its
// records by itself; ReleaseAll (what a bitmap's ReleaseResources does) deletes each record
// with psys::Delete, then empties the list.
class IRBList : public ZTPtrArr {
public:
    IRBList() = default;
    ImageResource *GetAt(int32_t i) const { return static_cast<ImageResource *>(ZTPtrArr::GetAt(i)); }
    int32_t Add(ImageResource *resource) { return ZTPtrArr::Add(resource); }
    void ReleaseAll();
    // Appends a new copy of each record of source; 0 or 0x70019 (copies made before stay).
    int32_t AppendCopies(const IRBList &source);
    // Sum of the records' total lengths.
    int64_t GetTotalLength() const;
};
