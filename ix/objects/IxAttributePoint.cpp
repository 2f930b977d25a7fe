/*
 * Keeps a pair of doubles as an attribute value. Zero coordinates are left out when writing, and
 * ReadTags clears both to 0.0 before reading, so a missing tag reads back as zero.
 */
#include "ix/objects/IxAttributePoint.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

#include <new>

namespace {
// Gives a sign because a difference cut to an integer would lose fractions: 0.75 against 0.5 gives
// 1, where the cut 0.25 would give 0. A NaN on either side gives 0.
int32_t Order(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}
} // namespace

IxAttributePoint::IxAttributePoint(int32_t id) : IxAttribute(IxAttributeType::Point, id) {}

IxAttributePoint::~IxAttributePoint() = default;

int32_t IxAttributePoint::Clear() {
    m_x = 0.0;
    m_y = 0.0;
    return m_error = 0;
}

bool IxAttributePoint::IsEmpty() const {
    return m_x == 0.0 && m_y == 0.0;
}

int32_t IxAttributePoint::ReadValues(ZTTagReader &reader) {
    return ReadTags(reader, [this](int16_t tag, ZTTagReader &tags) -> int32_t {
        if (tag == 101)
            return tags.ReadDouble(m_x);
        if (tag == 102)
            return tags.ReadDouble(m_y);
        return tags.SkipValue();
    });
}

int32_t IxAttributePoint::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    if (rc == 0 && m_x != 0.0)
        rc = writer.WriteDouble(101, m_x);
    if (rc == 0 && m_y != 0.0)
        rc = writer.WriteDouble(102, m_y);
    return rc;
}

IxAttribute *IxAttributePoint::Clone() const {
    auto *copy = new (std::nothrow) IxAttributePoint(m_id);
    if (copy)
        copy->SetPoint(m_x, m_y);
    return copy;
}

int32_t IxAttributePoint::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    const auto &theirs = static_cast<const IxAttributePoint &>(other);
    // The second coordinate decides only when the first ones tie: (1, 5) against (1, 7) gives -1.
    if (int32_t x = Order(m_x, theirs.m_x))
        return x;
    return Order(m_y, theirs.m_y);
}
