// The password scrambler: turns a short secret (a user name or password of at most
// size / 2 - 1 characters) into `size` printable characters for configuration files and
// command files, and back. Texts of the admissible characters are written as hexadecimal
// digits over an index table (form A), any other text as letters (form B). Every operation
// starts from the keyed state, so results never depend on earlier operations.
#pragma once

#include "base/core/stream/ZTRC4.h"

#include <cstdint>

class ZTString;

class PwCrypt {
public:
    // Keys the cipher with the installation's key (ZTCipherKeyText); callers pass 40.
    explicit PwCrypt(int32_t size);
    PwCrypt(const PwCrypt &) = delete;
    PwCrypt &operator=(const PwCrypt &) = delete;
    virtual ~PwCrypt();

    // 0, or 0x70070 (too long), 0x70019, 0x70075 (no usable key); out holds no result after
    // an error.
    int32_t Encrypt(const ZTString &plain, ZTString &out);
    // 0, or 0x70070 / 0x70072 (longer / shorter than size), 0x70074 (does not decode),
    // 0x70019, 0x70075; out is empty after an error.
    int32_t Decrypt(const ZTString &scrambled, ZTString &out);

private:
    // Runs the keystream from the keyed state over the work block.
    int32_t StreamBlock();
    // Fills the work block with the text, its terminator and padding.
    void BuildBlock(const char *text, int32_t length);

    ZTRC4State m_keyed{};
    int32_t m_keyError = 0;
    int32_t m_size;
    int32_t m_block;
    uint8_t *m_work = nullptr;
    char *m_output = nullptr;
    int32_t m_searchOffset = 0;
};
