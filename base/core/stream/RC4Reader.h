// A reader that decrypts everything it reads from another reader with the system's RC4
// variant. Every Open restarts the keystream from the key.
#pragma once

#include <cstdint>

#include "base/core/stream/ZTRC4.h"
#include "base/core/stream/ZTReader.h"

class RC4Reader : public ZTReader {
public:
    // A key with a non-zero length is set at once; without one the status is 0x70075.
    explicit RC4Reader(ZTReader *source = nullptr, const uint8_t *key = nullptr, uint16_t keyLength = 0);

    // Keeps only the permutation the key produces; the status becomes 0 or 0x70075.
    int32_t SetKey(const uint8_t *key, uint16_t length);
    void SetSource(ZTReader *source) { m_source = source; }
    ZTReader *GetSource() const { return m_source; }

    // Restarts the keystream and opens the source; without a usable key it refuses with
    // 0x70075 rather than hand out undecrypted bytes.
    int32_t Open() override;
    int32_t Close() override;
    int16_t Read(void *dest, int16_t count) override;
    int32_t ReadByte() override;

private:
    ZTReader *m_source;
    ZTRC4State m_initial{};
    ZTRC4State m_working{};
    bool m_keyed = false;
};
