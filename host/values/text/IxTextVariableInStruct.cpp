/*
 * Streams the two strings of a text variable under their own ids, reading into and writing from
 * the owning object. Since nothing is kept here, a change to the owner's strings shows in the next
 * write.
 */
#include "host/values/text/IxTextVariableInStruct.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "host/values/text/IxTextVariableImpl.h"

namespace IxTextVariableInStructIds {
// Stored ids: renumbering them would make the texts in existing streams unknown members.
enum : uint16_t { kName = 1301, kResult = 1302 };
} // namespace IxTextVariableInStructIds

IxTextVariableInStruct::~IxTextVariableInStruct() = default;

int32_t IxTextVariableInStruct::Clear() {
    return m_owner.Clear();
}

int32_t IxTextVariableInStruct::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case IxTextVariableInStructIds::kName:
            return reader.ReadWString(m_owner.variableName);
        case IxTextVariableInStructIds::kResult:
            return reader.ReadWString(m_owner.resultText);
        // Other ids are reported as unknown and leave both strings untouched.
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t IxTextVariableInStruct::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.WString(IxTextVariableInStructIds::kName, m_owner.variableName);
    out.WString(IxTextVariableInStructIds::kResult, m_owner.resultText);
    // The writer is asked once, after both strings, and its result is also kept in m_error.
    return m_error = out.GetResult();
}
