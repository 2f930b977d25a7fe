// The record lists of a cell, one per value shown; the array owns them.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"

class _TRDataArr : public ZTPtrArr {
public:
    _TRDataArr() = default;
    ~_TRDataArr() override { DeleteLists(); }

    ZTKeyArr *GetList(int32_t i) const { return static_cast<ZTKeyArr *>(GetAt(i)); }
    // Takes the list over; deletes it when it cannot be added.
    [[nodiscard]] int32_t AddList(ZTKeyArr *list) {
        int32_t rc = list ? Add(list) : ZTErr::ALLOCERR;
        if (rc != 0)
            delete list;
        return rc;
    }
    void DeleteLists() {
        for (int32_t i = 0; i < GetCount(); ++i)
            delete GetList(i);
        SetSize(0);
    }
};
