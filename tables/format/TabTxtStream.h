// Stream helpers shared by the text table format records: tab stops as nested structures and
// the older 16.16 fixed-point values.
#pragma once

#include <cstdint>

class IxTextTabArr;
class ZTTagReader;
class ZTTagWriter;

namespace tabtxtstream {

// Reads the pending structure as a tab stop and appends it.
[[nodiscard]] int32_t ReadTab(ZTTagReader &reader, IxTextTabArr &tabs);
// One structure under the tag per tab stop, in order.
[[nodiscard]] int32_t WriteTabs(ZTTagWriter &writer, uint16_t id, IxTextTabArr &tabs);
// A 32-bit 16.16 fixed-point value as a double.
[[nodiscard]] int32_t ReadFixed(ZTTagReader &reader, double &value);
// A 16-bit flag; any non-zero value reads as 1 when asked.
[[nodiscard]] int32_t ReadShortFlag(ZTTagReader &reader, int32_t &value, bool boolean);

} // namespace tabtxtstream
