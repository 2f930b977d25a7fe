// Descriptions of customer-defined columns: how a free column is labelled, typed and edited,
// taken from its field type and kept next to the column's name.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTDynArr2.h"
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

// One keyed description.
struct UserFld2Entry {
    UserFld2Entry() = default;
    UserFld2Entry(const UserFld2Entry &other) = default;
    UserFld2Entry &operator=(const UserFld2Entry &other);

    int32_t key = 0;
    UserFld2 field;
};

class _UsrFld2Arr : public ZTDynArr2Of<UserFld2> {};

// One description per free column of a table.
class UserFld2Arr : public _UsrFld2Arr {
public:
    // prefix + n + suffix for n = 1 .. count, as user fields without definition.
    int32_t CreateNumbered(const ZTWString &prefix, const ZTWString &suffix, int32_t count);
    // One more than the index of the last defined description; 0 when none is defined.
    int32_t GetDefinedCount() const;
};

class USRFArr : public ZTDynArr2Of<UserFld2Entry> {};

// Keyed descriptions for the property edit lists; the array is made on first need.
class UserField2Array {
public:
    UserField2Array() = default;
    UserField2Array(const UserField2Array &) = delete;
    UserField2Array &operator=(const UserField2Array &) = delete;
    virtual ~UserField2Array();

    int32_t Add(const UserFld2 &description, int32_t key);
    int32_t GetKeyAt(int32_t i) const;
    // i must be below GetCount().
    const UserFld2 &GetAt(int32_t i) const;
    void SetAt(int32_t i, const UserFld2 &description);
    int32_t SetSize(int32_t n);
    int32_t GetCount() const;

private:
    int32_t EnsureArray();

    USRFArr *m_entries = nullptr;
};
