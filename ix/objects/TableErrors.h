// The table generator's result codes (text block 12). The host's mark utilities return some of
// them too, so they sit in the framework's lowest library.
#pragma once

#include <cstdint>

namespace TableErr {
constexpr int32_t BLOCK = 12;

// The mark utilities' codes for a selection whose placeholders name more than one object.
constexpr int32_t MANY_ARTICLES = 0xC0002;  // "The selected text contains placeholders of more than one article."
constexpr int32_t NO_ARTICLES = 0xC0003;    // "The selected text contains no article placeholders."
constexpr int32_t MANY_ELEMENTS = 0xC0004;  // "The selected text contains placeholders of more than one element."
constexpr int32_t MANY_PRICES = 0xC0005;    // the same for prices
constexpr int32_t NODATA = 0xC0007;         // "Insufficient data for table object."
constexpr int32_t MATRIX_NOTFIT = 0xC0008;  // "Table matrix cannot be applied to this data set."
constexpr int32_t FORMAT_NOTFIT = 0xC0009;  // "Table format does not fit to this data set."
constexpr int32_t INHOMOGENEOUS = 0xC000D;  // "The table has inhomogeneous sub tables."
constexpr int32_t VALUE_NOTFOUND = 0xC000E; // a stored selection value names no value any more
constexpr int32_t MATRIX_NOMATCH = 0xC000F; // "Table in document does not match table matrix"
// The object creator's code for a table without a sample row.
constexpr int32_t NOPARAMS = 0xC0006; // "Parameters do not allow creation of a table."
// The table module's codes of a build.
constexpr int32_t MATRIX_DELETED = 0xC000A;    // "Table matrix has been deleted in the database."
constexpr int32_t FORMAT_UNDEFINED = 0xC000B;  // "Table format ID is not defined in the current document template."
constexpr int32_t FORMAT_INCOMPLETE = 0xC000C; // "Table format is incomplete because of incomplete data."
constexpr int32_t FORMAT_EMPTY = 0xC0010;      // "Table format is empty."
// The table module's code of an update the document's rights do not allow.
constexpr int32_t UPDATE_RESTRICTED = 0xC0011; // "Table update not performed because of document restrictions."
} // namespace TableErr
