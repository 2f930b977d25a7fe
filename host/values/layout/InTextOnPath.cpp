#include "host/values/layout/InTextOnPath.h"

#include "base/core/stream/ZTTagReader.h"
#include "base/core/stream/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace in_text_on_path {
enum : int16_t { kFrameRef = 1 };
} // namespace in_text_on_path

InTextOnPath::InTextOnPath() = default;

InTextOnPath::InTextOnPath(const InTextOnPath &other) : ZTStruct() {
    *this = other;
}

InTextOnPath::~InTextOnPath() = default;

InTextOnPath &InTextOnPath::operator=(const InTextOnPath &other) {
    if (this != &other) {
        m_frameRef = other.m_frameRef;
        m_secondRef = other.m_secondRef;
    }
    return *this;
}

int32_t InTextOnPath::Clear() {
    m_frameRef.Clear();
    m_secondRef.Clear();
    return 0;
}

// Identity is all this value holds, so two are equal when they name the same frames.
bool InTextOnPath::operator==(const InTextOnPath &other) const {
    return m_frameRef == other.m_frameRef && m_secondRef == other.m_secondRef;
}

int32_t InTextOnPath::ReadValues(ZTTagReader &reader) {
    using namespace in_text_on_path;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        if (id != kFrameRef)
            return InValueReader::kUnknownMember;
        int32_t uid = 0;
        const int32_t rc = reader.ReadLong(uid);
        if (rc == 0)
            m_frameRef = IxUIDRef(0, static_cast<int64_t>(static_cast<uint32_t>(uid)));
        return rc;
    });
}

int32_t InTextOnPath::WriteValues(ZTTagWriter &writer) {
    using namespace in_text_on_path;
    InValueWriter out(writer);
    out.Ref(kFrameRef, m_frameRef);
    return m_error = out.GetResult();
}
