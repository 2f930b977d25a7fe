#include "platform/server/dbgateway/StreamCipher.h"

#include <cstring>
#include <utility>

namespace pgate {

StreamCipher::StreamCipher(const std::string &key) {
    for (int k = 0; k < 256; ++k)
        keyed_[k] = static_cast<uint8_t>(k);
    if (key.empty())
        return;
    uint32_t j = 0;
    for (size_t k = 0; k < 256; ++k) {
        j = (j + keyed_[k] + static_cast<uint8_t>(key[k % key.size()])) & 0xFF;
        std::swap(keyed_[k], keyed_[j]);
    }
}

std::string StreamCipher::Apply(std::string_view data) const {
    uint8_t s[256];
    std::memcpy(s, keyed_, sizeof s);
    uint32_t i = 255;
    uint32_t j = 0;
    std::string out(data);
    for (char &c : out) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        c = static_cast<char>(static_cast<uint8_t>(c) ^ s[(s[i] + s[j]) & 0xFF]);
    }
    return out;
}

} // namespace pgate
