/*
 * Streams the host value and the text thread of the footnote it was built on. It works through a
 * reference, so that footnote must outlive it.
 */
#include "host/values/text/InFootnoteStruct.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "host/values/text/InFootnote.h"

namespace InFootnoteStructIds {
enum : uint16_t { kHostValue = 1301, kThread = 1304 };
} // namespace InFootnoteStructIds

InFootnoteStruct::~InFootnoteStruct() = default;

int32_t InFootnoteStruct::Clear() {
    return m_owner.Clear();
}

int32_t InFootnoteStruct::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case InFootnoteStructIds::kHostValue:
            // The value lands in the footnote itself, so a read that fails later leaves the
            // footnote partly changed.
            return reader.ReadLong(m_owner.hostValue);
        case InFootnoteStructIds::kThread:
            return reader.ReadStruct(m_owner.thread);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InFootnoteStruct::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    // A host value of 0 counts as not set, which is what the condition tells the writer.
    out.Long(InFootnoteStructIds::kHostValue, m_owner.hostValue, m_owner.hostValue != 0);
    out.Struct(InFootnoteStructIds::kThread, m_owner.thread);
    return m_error = out.GetResult();
}
