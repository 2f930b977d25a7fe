// The variant-file manager's interface. Only the load by key is declared so far; the other
// operations come before it when the manager is completed.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class dvfData;
class dvfKeyObj;

class IDvfMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4907;

    // One file row by key; with refresh read from the database. 0 or 0xE0012.
    virtual int32_t LoadByKey(const dvfKeyObj &key, dvfData &row, int32_t refresh) = 0;
};
