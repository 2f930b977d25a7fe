// One column of a row read from a row set.
#pragma once

#include <cstdint>
#include <string>

namespace pstand {

// One column of a row read from a row set: its name, bind type and value (integers and doubles
// as numbers, texts in UTF-8, dates as their text, blobs as bytes).
struct RowSetColumn {
    std::string name;
    int16_t bindType = 0;
    int64_t integer = 0;
    double real = 0.0;
    std::string text;
    bool null = false; // sent as the empty value
};

} // namespace pstand
