// The payload of a placeholder dragged from a list: the placeholder's 64-bit code, three values,
// two shorts and a text, in this order. The list palettes put the dragged object's key and
// catalogue variant into the second and third value and a price number into the first short.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class PlhMessage : public IxStorageData {
public:
    explicit PlhMessage(int32_t type, int64_t code = 0, int32_t value1 = 0, int32_t value2 = 0, int32_t value3 = 0,
                        int16_t short1 = 0, int16_t short2 = 0, const ZTWString &text = ZTWString())
        : IxStorageData(type), m_code(code), m_value1(value1), m_value2(value2), m_value3(value3), m_short1(short1),
          m_short2(short2), m_text(text) {}

    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    int64_t m_code;
    int32_t m_value1;
    int32_t m_value2;
    int32_t m_value3;
    int16_t m_short1;
    int16_t m_short2;
    ZTWString m_text;
};
