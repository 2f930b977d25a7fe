#pragma once

#include "db/UserFld2.h"

#include <cstdint>

class USRFArr;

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
