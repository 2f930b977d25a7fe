// The RC4 stream cipher in the variant the system and its peers share: the published key
// schedule, but the keystream starts with index 0 (i = 255 before the first step), so it
// differs from published RC4 for the same key. Used by the password scrambler, the remote
// database reader and the file-server requests.
#pragma once

#include "base/core/stream/ZTRC4State.h"

#include <cstdint>
#include <string>

// Key schedule over the key bytes; leaves i = 255 and j = 0. 0x70075 for a missing or empty key
// (the state is then not keyed).
int32_t ZTRC4SetKey(ZTRC4State &state, const uint8_t *key, int32_t length);
// Writes count bytes of input XOR keystream to output (the two may be the same block) and
// advances the state; 0x70076 when a block is missing.
int32_t ZTRC4Transform(ZTRC4State &state, const uint8_t *input, int32_t count, uint8_t *output);

// The cipher key of the installation, shared with the server side: setting CIPHER_KEY, by
// default the key the system has always used, so that stored scrambled texts stay readable.
std::string ZTCipherKeyText();
