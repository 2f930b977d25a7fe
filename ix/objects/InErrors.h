// Result codes of the host binding's text block 9 ("InLib errors"): (block << 16) | text id. The
// framework's forwarders return them unchanged, so they sit in its lowest library with its own
// codes; every code has its text in the text resources.
#pragma once

#include <cstdint>

namespace InErr {

constexpr int32_t BLOCK = 9;

constexpr int32_t UNKNOWN_ERROR = 0x90002;
constexpr int32_t COMMAND_FAILED = 0x90005;
constexpr int32_t RESOURCE_NOT_AVAILABLE = 0x90006;
constexpr int32_t SNAPSHOT_FAILED = 0x90007;
constexpr int32_t TABLE_CREATE_FAILED = 0x90008;
constexpr int32_t TABLE_ROWSIZE_FAILED = 0x90009;
constexpr int32_t TABLE_COLUMNSIZE_FAILED = 0x9000A;
constexpr int32_t TABLE_ATTRIBUTES_FAILED = 0x9000B;
constexpr int32_t TABLE_CELLSMERGE_FAILED = 0x9000C;
constexpr int32_t INVALID_DOCUMENT_PATH = 0x9000D;
constexpr int32_t MISSING_LINK_FILE = 0x9000E;
constexpr int32_t IMAGEUPDATE_INVALID_LINK = 0x9000F;
constexpr int32_t TABLE_STYLE_FAILED = 0x90010;
constexpr int32_t CELL_STYLE_FAILED = 0x90011;
constexpr int32_t SET_PARASTYLE_FAILED = 0x90012;
constexpr int32_t SET_CHARSTYLE_FAILED = 0x90013;

} // namespace InErr
