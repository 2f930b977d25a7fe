// The application's font families and faces, read from the session's font manager (0x3E01).
#pragma once

#include <cstdint>

class IxUIDRef;
class LBArray2;
class ZTWString;

class InFontUtils {
public:
    // The list emptied, then every family's name keyed by its index; the first failing append
    // empties the list again and is returned.
    [[nodiscard]] static int32_t GetFontFamilies(LBArray2 &list);
    // The list emptied; for the first family whose name equals the given one code unit for code
    // unit, each face of status 1 (usable) by style name, keyed by its index. An empty name or
    // no such family: 0 with the list empty.
    [[nodiscard]] static int32_t GetFontStyles(const ZTWString &family, LBArray2 &list);
};
