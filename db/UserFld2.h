// Descriptions of customer-defined columns: how a free column is labelled, typed and edited,
// taken from its field type and kept next to the column's name.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

// The description of one field (plain record).
class UserFld2 {
public:
    explicit UserFld2(int16_t width = 20);
    UserFld2(const ZTWString &name, int32_t isUserField, int16_t width);
    UserFld2(const UserFld2 &other);
    UserFld2 &operator=(const UserFld2 &other);

    void SetIdentity(const ZTWString &name, int32_t isUserField, int16_t width);
    void SetDefinition(const ZTWString &label, int16_t type, int16_t length, int32_t flags, int16_t menuKey,
                       int16_t scope, const ZTWString &pattern, const ZTWString &text);
    void SetPlainDefinition(int16_t type, int16_t length, int32_t flags, int16_t scope, const ZTWString &pattern,
                            const ZTWString &text);
    // Drops the definition; name, isUserField and width stay.
    void Reset();
    void Clear();
    void Assign(const UserFld2 &other);

    ZTWString name;
    int32_t isUserField = 1;
    int16_t width = 20;
    ZTWString label;
    int16_t type = 0;
    int16_t menuKey = 0;
    int32_t flags = 0;
    int16_t length = 0;
    int16_t scope = 0; // 0 variant, 1 global, 2 project, 3 variant type, 4 campaign, 5 both
    ZTWString pattern;
    ZTWString text;
    LBArray2 choices;
};
