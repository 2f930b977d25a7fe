#pragma once

#include "base/core/stream/ZTWTextWriter.h"

#include <cstdint>

class ZTWString;

// Appends to a wide string it does not own.
class ZTWStringWriter : public ZTWTextWriter {
public:
    explicit ZTWStringWriter(ZTWString &target) : m_target(&target) {}

    // Empties the string.
    int32_t Open() override;
    int32_t WriteChar(char16_t unit) override;
    // count -1: up to the terminating zero.
    int32_t WriteText(const char16_t *text, int32_t count) override;
    int32_t WriteString(const ZTWString &text) override;

private:
    ZTWString *m_target;
};
