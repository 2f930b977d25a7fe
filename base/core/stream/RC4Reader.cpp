/*
 * Decrypts the bytes of a source reader in the caller's own buffer. Setting a key fills an initial
 * cipher state that reads leave untouched, and Open copies it to the working state that they
 * advance. A new key therefore takes effect only at the next Open.
 */
#include "base/core/stream/RC4Reader.h"

#include "base/core/object/ZTErrors.h"

RC4Reader::RC4Reader(ZTReader *source, const uint8_t *key, uint16_t keyLength) : m_source(source) {
    m_status = ZTErr::CRYPT_ILLEGALKEY;
    if (key && keyLength != 0)
        SetKey(key, keyLength);
}

int32_t RC4Reader::SetKey(const uint8_t *key, uint16_t length) {
    m_status = ZTRC4SetKey(m_initial, key, length);
    m_keyed = m_status == 0;
    return m_status;
}

int32_t RC4Reader::Open() {
    if (!m_keyed) {
        m_status = ZTErr::CRYPT_ILLEGALKEY;
        return m_status;
    }
    m_status = 0;
    m_working = m_initial;
    m_working.i = 255;
    m_working.j = 0;
    m_status = m_source ? m_source->Open() : 0;
    return m_status;
}

int32_t RC4Reader::Close() {
    m_status = m_source ? m_source->Close() : 0;
    return m_status;
}

int16_t RC4Reader::Read(void *dest, int16_t count) {
    if (!m_keyed) {
        m_status = ZTErr::CRYPT_ILLEGALKEY;
        return -1;
    }
    if (!m_source) {
        m_status = 1;
        return -1;
    }
    const int16_t got = m_source->Read(dest, count);
    // Nothing was delivered, so the keystream stays where it is and the source's status is passed
    // on.
    if (got < 1) {
        m_status = m_source->GetStatus();
        return got;
    }
    uint8_t *bytes = static_cast<uint8_t *>(dest);
    // Transforming just the bytes received keeps the keystream in step after a short read.
    m_status = ZTRC4Transform(m_working, bytes, got, bytes);
    return got;
}

int32_t RC4Reader::ReadByte() {
    uint8_t byte = 0;
    if (Read(&byte, 1) != 1)
        return -1;
    return byte;
}
