/*
 * Copies, compares, reads and writes the tagged values of one document layer. Clear and the
 * header's IsDefault both measure against a freshly constructed layer, so the member initialisers
 * are the one place that holds the defaults. Reading and writing share one set of tag numbers.
 */
#include "host/values/layout/InDocumentLayer.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace in_document_layer {
// The flag tags must stay consecutive, since both directions compute them from kFirstFlag.
enum : int16_t {
    kName = 1201,
    kColorName = 1202,
    kFirstFlag = 1203,
    kLastFlag = 1207,
};
} // namespace in_document_layer

void InDocumentLayer::Copy(const InDocumentLayer &other) {
    if (this == &other)
        return;
    name = other.name;
    colorName = other.colorName;
    for (int i = 0; i < 5; ++i)
        flags[i] = other.flags[i];
}

bool InDocumentLayer::Equals(const InDocumentLayer &other) const {
    if (name != other.name || colorName != other.colorName)
        return false;
    // Flags are compared as numbers, so 1 and 2 differ although both are non-zero.
    for (int i = 0; i < 5; ++i)
        if (flags[i] != other.flags[i])
            return false;
    return true;
}

int32_t InDocumentLayer::Clear() {
    Copy(InDocumentLayer());
    return 0;
}

int32_t InDocumentLayer::ReadValues(ZTTagReader &reader) {
    using namespace in_document_layer;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        if (id == kName)
            return reader.ReadWString(name);
        if (id == kColorName)
            return reader.ReadWString(colorName);
        // The distance from the first flag tag is the index: id 1205 fills flags[2].
        if (id >= kFirstFlag && id <= kLastFlag)
            return reader.ReadShort(flags[id - kFirstFlag]);
        return InValueReader::kUnknownMember;
    });
}

int32_t InDocumentLayer::WriteValues(ZTTagWriter &writer) {
    using namespace in_document_layer;
    InValueWriter out(writer);
    out.WString(kName, name);
    out.WString(kColorName, colorName);
    // The second flag is on by default, so its 0 is written too: left out, it would read back on.
    for (int i = 0; i < 5; ++i)
        out.Short(static_cast<uint16_t>(kFirstFlag + i), flags[i], flags[i] != 0 || i == 1);
    return m_error = out.GetResult();
}
