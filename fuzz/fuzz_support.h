// What the fuzz targets of the text and value codecs share: a check that stops the process
// on a finding, and the input split into a selector byte and the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace fuzzsupport {

inline void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Reads bytes off the front of the input, zeros once it is used up.
class Input {
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    uint8_t Byte() {
        if (m_size == 0)
            return 0;
        --m_size;
        return *m_data++;
    }
    uint32_t Word() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | Byte();
        return v;
    }
    const uint8_t *Data() const { return m_data; }
    size_t Size() const { return m_size; }

private:
    const uint8_t *m_data;
    size_t m_size;
};

} // namespace fuzzsupport
