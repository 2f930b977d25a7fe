/*
 * Small adapters between the tag streams and the members of the text table formats, each passing
 * the stream's result code back, 0 for success.
 */
#include "tables/format/TabTxtStream.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "ix/objects/IxTextTabArr.h"

namespace tabtxtstream {

int32_t ReadTab(ZTTagReader &reader, IxTextTabArr &tabs) {
    IxTextTabulator tab;
    int32_t rc = reader.ReadStruct(tab);
    return rc != 0 ? rc : tabs.Add(tab);
}

int32_t WriteTabs(ZTTagWriter &writer, uint16_t id, IxTextTabArr &tabs) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < tabs.GetCount(); ++i)
        rc = writer.WriteStruct(id, tabs[i]);
    return rc;
}

// Divides by 65536, so 98304 becomes 1.5; a failed read leaves the value alone.
int32_t ReadFixed(ZTTagReader &reader, double &value) {
    int32_t fixed = 0;
    const int32_t rc = reader.ReadLong(fixed);
    if (rc == 0)
        value = fixed / 65536.0;
    return rc;
}

// With boolean set, a stored -1 gives 1; without it, -1 stays -1.
int32_t ReadShortFlag(ZTTagReader &reader, int32_t &value, bool boolean) {
    int16_t stored = 0;
    const int32_t rc = reader.ReadShort(stored);
    if (rc == 0)
        value = boolean ? (stored != 0 ? 1 : 0) : stored;
    return rc;
}

} // namespace tabtxtstream
