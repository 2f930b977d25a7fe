/*
 * Builds column names from a prefix, the number and a closing c: document field 3 gives dokvf3c,
 * page field 2 gives dpgvf2c.
 */
#include "managers/objects/FreeFieldColumns.h"

namespace {

ZTWString FreeFieldColumn(const char16_t *prefix, int32_t fieldNumber) {
    ZTWString name(prefix);
    name += ZTWStringFromLong(fieldNumber);
    name += u"c";
    return name;
}

} // namespace

ZTWString DocumentFreeFieldColumn(int32_t fieldNumber) {
    return FreeFieldColumn(u"dokvf", fieldNumber);
}

ZTWString PageFreeFieldColumn(int32_t fieldNumber) {
    return FreeFieldColumn(u"dpgvf", fieldNumber);
}
