/*
 * Keeps the text-on-path settings, the point list and the two host objects of a page item. Points
 * have no count in the stream: WriteValues emits an x and a y tag for each, and ReadValues
 * collects x in a pending point and appends it when the y arrives. Only the first host object is
 * written, and comparison ignores both.
 */
#include "host/values/layout/InTextOnPath.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace in_text_on_path {
// The settings use runs of ids: 3 to 5 are values[0] to values[2], 6 and 7 are flags[0] and
// flags[1]. Id 4, for example, lands in values[4 - 3].
enum : int16_t { kFrameRef = 1, kFirstValue = 3, kFirstFlag = 6, kPointX = 8, kPointY = 9 };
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
        for (int32_t i = 0; i < 3; ++i)
            values[i] = other.values[i];
        flags[0] = other.flags[0];
        flags[1] = other.flags[1];
        // Add appends, so the old points go first.
        points.SetSize(0);
        for (int32_t i = 0; i < other.points.GetCount(); ++i)
            (void)points.Add(other.points[i]);
    }
    return *this;
}

int32_t InTextOnPath::Clear() {
    m_frameRef.Clear();
    m_secondRef.Clear();
    for (int32_t &value : values)
        value = 0;
    flags[0] = flags[1] = 0;
    points.SetSize(0);
    return 0;
}

bool InTextOnPath::IsEmpty() const {
    // The frame needs its own test, since operator== would call an object with nothing but a frame
    // equal to a default one.
    return m_frameRef.IsNull() && *this == InTextOnPath();
}

// The host objects are identities of one document, not content.
bool InTextOnPath::operator==(const InTextOnPath &other) const {
    for (int32_t i = 0; i < 3; ++i)
        if (values[i] != other.values[i])
            return false;
    if (flags[0] != other.flags[0] || flags[1] != other.flags[1] || points.GetCount() != other.points.GetCount())
        return false;
    for (int32_t i = 0; i < points.GetCount(); ++i)
        if (!(points[i] == other.points[i]))
            return false;
    return true;
}

int32_t InTextOnPath::ReadValues(ZTTagReader &reader) {
    using namespace in_text_on_path;
    // Each point starts at (0, 0) for the read; a y without an x keeps the previous x.
    ZTRealPoint pending(0.0, 0.0);
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        if (id >= kFirstValue && id < kFirstValue + 3)
            return reader.ReadLong(values[id - kFirstValue]);
        if (id >= kFirstFlag && id < kFirstFlag + 2)
            return reader.ReadShort(flags[id - kFirstFlag]);
        switch (id) {
        case kFrameRef: {
            int32_t uid = 0;
            const int32_t rc = reader.ReadLong(uid);
            if (rc == 0)
                m_frameRef = IxUIDRef(0, static_cast<int64_t>(uid));
            return rc;
        }
        case kPointX:
            return reader.ReadDouble(pending.x);
        // The y closes the point, so the order of the tags matters: x 10, y 20, x 30, y 40 become
        // (10, 20) and (30, 40).
        case kPointY: {
            const int32_t rc = reader.ReadDouble(pending.y);
            return rc == 0 ? points.Add(pending) : rc;
        }
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InTextOnPath::WriteValues(ZTTagWriter &writer) {
    using namespace in_text_on_path;
    m_error = 0;
    InValueWriter out(writer);
    out.Ref(kFrameRef, m_frameRef);
    for (int32_t i = 0; i < 3; ++i)
        out.Long(static_cast<uint16_t>(kFirstValue + i), values[i], values[i] != 0);
    for (int32_t i = 0; i < 2; ++i)
        out.Short(static_cast<uint16_t>(kFirstFlag + i), flags[i], flags[i] != 0);
    for (int32_t i = 0; i < points.GetCount(); ++i) {
        // Both coordinates are written even at 0; without the y tag the reader would not append a
        // point such as (5, 0).
        out.Double(kPointX, points[i].x, true);
        out.Double(kPointY, points[i].y, true);
    }
    return m_error = out.GetResult();
}
