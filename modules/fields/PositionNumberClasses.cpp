/*
 * Maps a numbering class to a text id in one switch, and fills the choice list through that same
 * mapping so that both show the same names.
 */
#include "modules/fields/PositionNumberClasses.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"

namespace position_number_classes {

// Texts of the messages block.
constexpr int32_t kMessages = 5 << 16;
// The block number sits above the low 16 bits: 5 << 16 is 327680, so this id is 329071.
constexpr int32_t kNumericText = kMessages | 1391;
constexpr int32_t kAlphaText = kMessages | 1392;
constexpr int32_t kNoneText = kMessages | 1393;
constexpr int32_t kNumericNewText = kMessages | 1394;
constexpr int32_t kAlphaNewText = kMessages | 1395;

} // namespace position_number_classes

using namespace position_number_classes;

int32_t GetPositionNumberClassText(int32_t numberingClass, ZTWString &out) {
    switch (numberingClass) {
    case 0:
        GetTextById(out, kNumericText);
        break;
    case 1:
        GetTextById(out, kAlphaText);
        break;
    case 3:
        GetTextById(out, kNumericNewText);
        break;
    case 4:
        GetTextById(out, kAlphaNewText);
        break;
    // Class 2 has no case of its own and arrives here with the unknown values.
    default:
        GetTextById(out, kNoneText);
        break;
    }
    return 0;
}

int32_t FillPositionNumberClassList(LBArray2 &list) {
    list.Clear();
    for (const int32_t numberingClass : {2, 0, 3, 1, 4}) {
        ZTWString name;
        int32_t rc = GetPositionNumberClassText(numberingClass, name);
        if (rc == 0)
            rc = list.Add(name, numberingClass);
        // A failure partway clears the entries already added, so callers see a full list or an
        // empty one.
        if (rc) {
            list.Clear();
            return rc;
        }
    }
    return 0;
}
