#pragma once

#include <cstdint>

enum : int16_t {
    ZTXmlAttrTypeText = 0,
    ZTXmlAttrTypeLong = 2,
    ZTXmlAttrTypeDouble = 3,
    ZTXmlAttrTypeDate = 4,
    ZTXmlAttrTypeDateTime = 5,
    ZTXmlAttrTypeNumber = 6,
};

// One row of an element's attribute table; the table ends with a row whose two names are null.
struct ZTXmlAttrDesc {
    const char16_t *wideName; // or null: then name is used
    const char *name;
    uint32_t required;
    // Value check: 2 integer, 3 floating point, 4 and 5 date and time, 6 decimal number; any
    // other value none.
    int16_t type;
};
