// One diagnostic record of an environment or error handle.
#pragma once

#include <cstdint>
#include <string>

namespace poci {

struct ErrorRecord {
    int32_t code = 0;
    std::string message; // UTF-8
};

} // namespace poci
