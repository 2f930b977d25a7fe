/*
 * Keys and runs a byte-wise XOR stream cipher whose whole position lives in the caller's state.
 * ZTRC4SetKey must succeed before the first ZTRC4Transform. Further transforms continue the same
 * keystream, so data may be split into blocks at any point. XOR undoes itself, so the same
 * function encrypts and decrypts, provided both sides start from a freshly keyed state.
 */
#include "base/core/stream/ZTRC4.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Settings.h"

#include <utility>

namespace {

constexpr char kDefaultCipherKey[] = "t|qI#uk1+!7!{iWz#HUq8gD}H-7%{1[(+O3?o_Jo4u";
static_assert(sizeof(kDefaultCipherKey) == 43, "the key text has 42 characters");

} // namespace

int32_t ZTRC4SetKey(ZTRC4State &state, const uint8_t *key, int32_t length) {
    if (!key || length <= 0)
        return ZTErr::CRYPT_ILLEGALKEY;
    for (int32_t k = 0; k < 256; ++k)
        state.s[k] = static_cast<uint8_t>(k);
    uint32_t j = 0;
    for (int32_t k = 0; k < 256; ++k) {
        j = (j + state.s[k] + key[k % length]) & 0xFF;
        std::swap(state.s[k], state.s[j]);
    }
    // The transform adds 1 before it uses the index, so 255 wraps to 0 and s[0] is used first; a 0
    // here would start at s[1] and change the whole keystream.
    state.i = 255;
    state.j = 0;
    return 0;
}

int32_t ZTRC4Transform(ZTRC4State &state, const uint8_t *input, int32_t count, uint8_t *output) {
    if (!input || !output)
        return ZTErr::CRYPT_INVALIDBUFFER;
    uint32_t i = static_cast<uint32_t>(state.i) & 0xFF;
    uint32_t j = static_cast<uint32_t>(state.j) & 0xFF;
    for (int32_t n = 0; n < count; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + state.s[i]) & 0xFF;
        std::swap(state.s[i], state.s[j]);
        output[n] = static_cast<uint8_t>(input[n] ^ state.s[(state.s[i] + state.s[j]) & 0xFF]);
    }
    state.i = static_cast<int32_t>(i);
    state.j = static_cast<int32_t>(j);
    return 0;
}

std::string ZTCipherKeyText() {
    return psys::GetSetting("CIPHER_KEY", kDefaultCipherKey);
}
