/*
 * Answers column queries by index from an array, with 0 or an empty string for an index outside 0
 * to N - 1.
 */
#pragma once

#include "db/ZTColumnDesc.h"
#include "base/core/string/ZTString.h"

#include <cstdint>

template <int32_t N> struct ZTColumnTable {
    /* Held by reference, so the array must outlive the table; its type fixes N. */
    const ZTColumnDesc (&columns)[N];

    static constexpr int32_t Count() { return N; }
    bool Has(int32_t i) const { return i >= 0 && i < N; }
    int32_t Type(int32_t i) const { return Has(i) ? columns[i].type : 0; }
    ZTString Name(int32_t i) const { return Has(i) ? ZTString(columns[i].name) : ZTString(); }
    int16_t Flags(int32_t i) const { return Has(i) ? columns[i].flags : int16_t(0); }
    int32_t Length(int32_t i) const { return Has(i) ? columns[i].length : 0; }
};
