// Keyed entry list of 64-bit keys and wide texts.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/container/_LBKeyedList.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

struct _LBEntry64 {
    int64_t key = 0;
    ZTWString text;
};

class _LBArr64 : public ZTDynArr2Of<_LBEntry64> {};

// Sort kinds as for the 32-bit list; keys compare as signed 64-bit numbers.
class _LB64EntComp : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    int16_t kind = 0;
};

extern template class _LBEntryList<int64_t, _LBEntry64, _LBArr64>;
extern template class _LBKeyedList<int64_t, _LBEntry64, _LBArr64, _LB64EntComp>;

class LBArray64 : public _LBKeyedList<int64_t, _LBEntry64, _LBArr64, _LB64EntComp> {};

int32_t LBArrayRemoveAt(LBArray64 &list, int32_t i);
