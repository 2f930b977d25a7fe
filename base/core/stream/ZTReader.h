// Byte sources: the reader interface and the memory, string, buffer and sub readers.
#pragma once

#include <cstdint>

class ZTBuffer;
class ZTString;

// A source of bytes. Status: 0 while reading goes well, 1 at the end of the data, any other
// value an error code.
class ZTReader {
public:
    ZTReader() = default;
    virtual ~ZTReader();

    virtual int32_t Open();
    virtual int32_t Close();
    // Reads up to count (1 to 32767) bytes; the number delivered, or -1 when none.
    virtual int16_t Read(void *dest, int16_t count) = 0;
    // The byte as 0 to 255, or -1 when no byte was delivered.
    virtual int32_t ReadByte();
    virtual int32_t GetStatus() const;

    // The next n bytes where the reader holds them in memory, consumed as by a full Read; null
    // when the reader has no such window or it holds fewer (then Read as usual). Lets a parser
    // take small values in place without a call per value.
    const uint8_t *TakeDirect(uint32_t n) {
        if (static_cast<uint32_t>(m_windowEnd - m_window) < n)
            return nullptr;
        const uint8_t *p = m_window;
        m_window += n;
        m_status = 0;
        return p;
    }

protected:
    int32_t m_status = 0;
    // The unread bytes of a reader that has them in memory; both null otherwise.
    const uint8_t *m_window = nullptr;
    const uint8_t *m_windowEnd = nullptr;
};

