// The keys of one table that every build, placing and update passes around: what a placed table
// keeps in its TableMark (a text table) or its TableSlug (a table object).
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class TableMark;
class TableSlug;

class TableParams {
public:
    TableParams() = default;

    // Every field back to its default.
    void Init();
    // The same on a record in use: the selection text is emptied too.
    void Reset();
    // The mark's keys in their order, its text, and isObject 0.
    void FromMark(const TableMark &mark);
    // The same from a slug, and isObject 1.
    void FromSlug(const TableSlug &slug);

    // The grouping field that restricts the table; 0 for none.
    int32_t selField = 0;
    // The value id of the selection; -1 when it is looked up from selText.
    int32_t selValue = 0;
    // -1 when the matrix travels in the mark or slug itself.
    int32_t matrixKey = 0;
    // 0 for no format, -1 for the module's current one.
    int32_t formatKey = 0;
    // The layout word of a text format or the block count of an object format.
    int32_t formatLayout = 0;
    // The catalogue variant type the format is bound to, 0 for a generic one.
    int32_t formatVariant = -1;
    ZTWString selText;
    int32_t isObject = 0;
};
