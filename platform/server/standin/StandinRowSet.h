// The row sets the stand-in's binary web services send as attachments: rows in the tagged value
// stream, each its class name under the number of its list, then per column its name (member 4),
// its bind type (member 5) and its value (member 6); the end marker closes the set.
#pragma once

#include "platform/server/standin/RowSetRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pstand {

// The inflated bytes of a zlib stream, at most limit of them; false on anything else.
bool Inflate(const std::string &in, std::string &out, size_t limit);
// The row set as written: inflated when it is zlib-compressed (false when that fails).
bool PlainRowSet(const std::string &attachment, std::string &plain, size_t limit);

// The text in lower case (ASCII), for class names compared without regard to case.
inline std::string LowerAscii(std::string text) {
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The integer value of the row's column of that name; 0 when the row has none.
inline int64_t IntegerColumn(const RowSetRow &row, const std::string &name) {
    for (const RowSetColumn &column : row.columns)
        if (column.name == name)
            return column.integer;
    return 0;
}

// Every row of the three lists in stream order; false with the reason on malformed data.
bool ReadRowSet(const std::string &plain, std::vector<RowSetRow> &rows, std::string &error);
// The rows of an attached row set, inflated to at most limit bytes first when compressed.
bool ReadAttachedRowSet(const std::string &attachment, size_t limit, std::vector<RowSetRow> &rows,
                        std::string &error);

} // namespace pstand
