#include "host/values/scheme/InTextInset.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InTextInset::InTextInset() = default;

InTextInset::InTextInset(const InTextInset &other) : ZTStruct() {
    *this = other;
}

InTextInset::~InTextInset() = default;

InTextInset &InTextInset::operator=(const InTextInset &other) {
    if (this != &other) {
        inset = other.inset;
        sides = other.sides;
    }
    return *this;
}

int32_t InTextInset::Clear() {
    *this = InTextInset();
    return 0;
}

bool InTextInset::IsEmpty() const {
    return *this == InTextInset();
}

bool InTextInset::operator==(const InTextInset &other) const {
    return inset == other.inset && sides == other.sides;
}

int32_t InTextInset::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kInset:
            return reader.ReadDouble(inset);
        case kLeft:
            return reader.ReadDouble(sides.left);
        case kTop:
            return reader.ReadDouble(sides.top);
        case kRight:
            return reader.ReadDouble(sides.right);
        case kBottom:
            return reader.ReadDouble(sides.bottom);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InTextInset::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Double(kInset, inset, inset != 0.0);
    out.Rect(kLeft, sides);
    return m_error = out.GetResult();
}
