// The parameters of a stand-in service call as the SOAP reader gives them (name and text, in
// order), checked against the declared ones.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pstand {

// The parameters of a call read against the declared ones, in order: 'i' a 32-bit number, 'b'
// "true" or "false", 'k' any number of 32-bit numbers under the same name, 's' a text.
struct Declared {
    std::vector<int32_t> numbers; // 'i' and 'b' in declaration order
    std::vector<std::vector<int32_t>> lists;
    std::vector<std::string> texts;
};

bool Parse(const std::vector<std::pair<std::string, std::string>> &params,
           const std::vector<std::pair<const char *, char>> &declared, Declared &out, std::string &error);

} // namespace pstand
