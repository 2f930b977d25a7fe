#pragma once

#include "base/core/stream/TextWriter.h"

#include <cstdint>

class ZTString;

// Appends to an 8-bit string it does not own.
class StringWriter : public TextWriter {
public:
    explicit StringWriter(ZTString &target) : m_target(&target) {}

    // Empties the string.
    int32_t Open() override;
    int32_t WriteChar(char ch) override;
    int32_t WriteText(const char *text, uint16_t count) override;
    int32_t WriteString(const ZTString &text) override;

private:
    ZTString *m_target;
};
