#include "managers/objects/Price.h"

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "managers/objects/BusinessObject.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

int32_t g_ignoreZeroPrice = 0;

} // namespace

void SetIgnoreFlashPriceZero(int32_t value) {
    g_ignoreZeroPrice = value;
}

ZTUnknown *Price::QueryInterface(int32_t id) {
    return BusinessObjectQuery(*this, kClassId, m_context, id);
}

int32_t Price::GetPriceValue() const {
    if (m_row.prsprsc.GetLength() == 0)
        return -1;
    const ZTString narrow = ZTWideToString(m_row.prsprsc, 0);
    std::string digits;
    for (int32_t i = 0; i < narrow.GetLength(); ++i)
        if (narrow.GetText()[i] != ',' && narrow.GetText()[i] != '.')
            digits += narrow.GetText()[i];
    // The C library's reading with a 32-bit long: out of range gives the nearest limit.
    const long read = std::strtol(digits.c_str(), nullptr, 10);
    const int32_t value = read > INT32_MAX ? INT32_MAX : read < INT32_MIN ? INT32_MIN : static_cast<int32_t>(read);
    return value == 0 && g_ignoreZeroPrice ? -1 : value;
}

ZTWString Price::GetFieldText(int32_t index) const {
    if (index < 0 || index > 19)
        return ZTWString();
    return m_row.GetWText(5 + index);
}
