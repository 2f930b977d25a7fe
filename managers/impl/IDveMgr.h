// The document-equivalence manager's interface. Only the equivalent variant is declared so
// far; the other operations come before it when the manager is completed.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class dokKeyObj;
class kavKeyObj;

class IDveMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4906;

    // The variant of the document whose equivalent at the level is the given variant; 0xE0011
    // when there is none.
    virtual int32_t EquivalentVariant(const dokKeyObj &document, const kavKeyObj &variant, int16_t level,
                                      kavKeyObj &out) = 0;
};
