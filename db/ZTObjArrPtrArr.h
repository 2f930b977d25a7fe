#pragma once

#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

class ZTObjArr;

// Owning array of row lists.
class ZTObjArrPtrArr : public ZTPtrArr {
public:
    ~ZTObjArrPtrArr() override;
    // Deletes the lists, then sizes the block as the base does.
    void SetSize(int32_t n) override;

    ZTObjArr *GetList(int32_t i) const { return static_cast<ZTObjArr *>(GetAt(i)); }

private:
    void DeleteLists();
};
