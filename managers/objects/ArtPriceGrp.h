#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>

// Prices of an article with the same value: the text of the first one met, the value and the
// sorted price numbers.
class ArtPriceGrp : public ZTObject {
public:
    ArtPriceGrp(const ZTWString &text, int32_t value) : text(text), value(value) { numbers.SetSorted(1); }

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return 0; }
    int32_t HashValue() const override { return value; }
    ZTObject *Clone() const override { return nullptr; }

    ZTWString text;
    int32_t value;
    ZTKeyArr numbers;
};
