// The stream cipher the client and gateway share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pgate {

// The cipher of the messages: RC4's key schedule with a keystream whose counter starts one
// step earlier than RC4's. Each message is ciphered from the freshly keyed state.
class StreamCipher {
public:
    explicit StreamCipher(const std::string &key);
    // Enciphers or deciphers (the same operation) from the keyed state.
    std::string Apply(std::string_view data) const;

private:
    uint8_t keyed_[256];
};

} // namespace pgate
