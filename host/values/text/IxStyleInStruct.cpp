/*
 * Streams the style of an IxStyleInImpl as a tagged struct: WriteValues puts the host marker in
 * front of the style, and ReadValues hands the style tag to the owner's style and leaves other
 * tags to the loop.
 */
#include "host/values/text/IxStyleInStruct.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/text/IxStyleInImpl.h"

namespace ix_style_in_struct {
enum : uint16_t { kLibrary = 4094, kStyle = 301 };
} // namespace ix_style_in_struct

int32_t IxStyleInStruct::Clear() {
    (void)m_owner.Clear();
    return m_error = 0;
}

int32_t IxStyleInStruct::ReadValues(ZTTagReader &reader) {
    using namespace ix_style_in_struct;
    InValueReader::Begin(*this);
    const int32_t rc = InValueReader::Loop(reader, [&](int16_t id) {
        return id == kStyle ? reader.ReadStruct(m_owner.GetStyle()) : InValueReader::kUnknownMember;
    });
    // Unlike the other values, a style read in part is kept.
    SetError(rc == 1 ? 0 : rc);
    // The caller gets the raw code, so a 1 shows in the result although m_error then holds 0.
    return rc;
}

int32_t IxStyleInStruct::WriteValues(ZTTagWriter &writer) {
    using namespace ix_style_in_struct;
    int32_t rc = writer.WriteChars(kLibrary, "INDESIGN", 0);
    if (rc == 0 && !m_owner.GetStyle().IsEmpty())
        rc = writer.WriteStruct(kStyle, m_owner.GetStyle());
    return m_error = rc;
}
