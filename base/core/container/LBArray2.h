// Keyed entry list of 32-bit keys and wide texts: the list behind choices in dialogs and
// palettes and the small key-to-name tables of the system.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/container/_LBKeyedList.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

class ZTKeyArr;

struct _LBEntry2 {
    int32_t key = 0;
    ZTWString text;
};

class _LBArr2 : public ZTDynArr2Of<_LBEntry2> {};

// Orders entries by the sort kind (0 after construction, which orders nothing).
class _LBEntComp : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    int16_t kind = 0;
};

extern template class _LBEntryList<int32_t, _LBEntry2, _LBArr2>;
extern template class _LBKeyedList<int32_t, _LBEntry2, _LBArr2, _LBEntComp>;

class LBArray2 : public _LBKeyedList<int32_t, _LBEntry2, _LBArr2, _LBEntComp> {
public:
    // Replaces the keys of the array by the list's keys in entry order.
    int32_t GetKeys(ZTKeyArr &keys) const;
};

int32_t LBArrayRemoveAt(LBArray2 &list, int32_t i);
