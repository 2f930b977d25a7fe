#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/string/ZTWString.h"
#include "db/UserFld2.h"

#include <cstdint>

class _UsrFld2Arr : public ZTDynArr2Of<UserFld2> {};

// One description per free column of a table.
class UserFld2Arr : public _UsrFld2Arr {
public:
    // prefix + n + suffix for n = 1 .. count, as user fields without definition.
    int32_t CreateNumbered(const ZTWString &prefix, const ZTWString &suffix, int32_t count);
    // One more than the index of the last defined description; 0 when none is defined.
    int32_t GetDefinedCount() const;
};
