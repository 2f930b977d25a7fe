#include "modules/elementdata/PlhValueTransfer.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDataSet2.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <memory>

namespace plh_value_transfer {

enum : int32_t { kInt16 = 1, kInt32 = 2, kReal = 3, kReal2 = 4, kNarrow = 5, kDate = 6, kTime = 7, kDateTime = 8, kWide = 14 };

// The integer the text starts with, as the C library reads it (leading blanks, a sign, digits;
// what follows is not read), kept 64 bits wide so that the column's range can be checked.
int32_t LeadingInteger(const ZTWString &text, int64_t &value) {
    const ZTString narrow = ZTWideToString(text, 0);
    const char *begin = narrow.GetText() ? narrow.GetText() : "";
    const char *end = begin + std::strlen(begin);
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    value = 0;
    if (begin == end)
        return 0; // an empty value clears the number
    if (*begin == '+')
        ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error == std::errc::result_out_of_range)
        return ZTErr::FLT_VALRANGE;
    if (error != std::errc() || stop == begin)
        return ZTErr::NUM_CONVERR;
    return 0;
}

template <class Int> int32_t WriteInteger(void *member, const ZTWString &text) {
    int64_t value = 0;
    if (const int32_t rc = LeadingInteger(text, value))
        return rc;
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        return ZTErr::FLT_VALRANGE;
    *static_cast<Int *>(member) = static_cast<Int>(value);
    return 0;
}

} // namespace plh_value_transfer

namespace pvt = plh_value_transfer;

int32_t plhvalue::WriteTextToColumn(ZTDataSet2 &row, int32_t column, const ZTWString &text) {
    if (column < 0 || column >= row.ColumnCount())
        return 0;
    void *member = row.ColumnAddress(column);
    if (!member)
        return 0;
    switch (row.ColumnType(column)) {
    case pvt::kInt16:
        return pvt::WriteInteger<int16_t>(member, text);
    case pvt::kInt32:
        return pvt::WriteInteger<int32_t>(member, text);
    case pvt::kReal:
    case pvt::kReal2:
    case pvt::kNarrow:
    case pvt::kDate:
    case pvt::kTime:
    case pvt::kDateTime: {
        // The row's own reading clears the column when it fails: it reads into a copy first.
        std::unique_ptr<ZTDataSet2> trial(row.Clone());
        if (!trial)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = trial->SetValue(column, text))
            return rc;
        return row.SetValue(column, text);
    }
    case pvt::kWide:
        return row.SetValue(column, text);
    default:
        return 0;
    }
}
