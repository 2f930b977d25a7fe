// The ten user fields of an asset row by number: 0 to 9 are bldvf1c to bldvf10c.
#pragma once

#include <cstdint>

class bldData;
class ZTWString;

namespace vesk::modPict {

class UserfieldHelper {
public:
    static constexpr int32_t kFieldCount = 10;

    // A number outside 0 to 9 gives 0x70005 with the operation's full name as its detail text,
    // and leaves the text (the row) as it was.
    [[nodiscard]] static int32_t getUserFieldValueById(int32_t number, const bldData &row, ZTWString &value);
    [[nodiscard]] static int32_t setUserFieldValueById(int32_t number, bldData &row, const ZTWString &value);
};

} // namespace vesk::modPict

// The user field's number when its text is all digits, else 0.
int32_t GetUserFieldNumber(int32_t number, const bldData &row);
