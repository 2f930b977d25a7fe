#include "host/values/text/InAttributeBulletCharacter.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InValueOrder.h"
#include "host/values/scheme/InValueWriter.h"

#include <new>

InAttributeBulletCharacter::InAttributeBulletCharacter(int32_t id)
    : IxAttribute(IxAttributeType::BulletCharacter, id) {}

InAttributeBulletCharacter::~InAttributeBulletCharacter() = default;

int32_t InAttributeBulletCharacter::Clear() {
    m_first = 0;
    m_second = 0;
    return m_error = 0;
}

bool InAttributeBulletCharacter::IsEmpty() const {
    return Compare(InAttributeBulletCharacter(m_id)) == 0;
}

int32_t InAttributeBulletCharacter::ReadValues(ZTTagReader &reader) {
    // The read loop clears on a failure; the two numbers are independent, so what was read stays.
    int32_t first = 0;
    int32_t second = 0;
    const int32_t rc = ReadTags(reader, [&](int16_t tag, ZTTagReader &tags) -> int32_t {
        switch (tag) {
        case kFirst:
            return tags.ReadLong(first);
        case kSecond:
            return tags.ReadLong(second);
        default:
            return tags.SkipValue();
        }
    });
    m_first = first;
    m_second = second;
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t InAttributeBulletCharacter::WriteValues(ZTTagWriter &writer) {
    const int32_t rc = IxAttribute::WriteValues(writer);
    if (rc != 0)
        return m_error = rc;
    InValueWriter out(writer);
    out.Long(kFirst, m_first, m_first != 0);
    out.Long(kSecond, m_second, m_second != 0);
    return m_error = out.GetResult();
}

IxAttribute *InAttributeBulletCharacter::Clone() const {
    auto *copy = new (std::nothrow) InAttributeBulletCharacter(m_id);
    if (copy) {
        copy->m_first = m_first;
        copy->m_second = m_second;
    }
    return copy;
}

int32_t InAttributeBulletCharacter::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    const auto &theirs = static_cast<const InAttributeBulletCharacter &>(other);
    if (int32_t c = InValueOrder(m_first, theirs.m_first))
        return c;
    return InValueOrder(m_second, theirs.m_second);
}

IxAttribute *MakeInAttributeBulletCharacter(int32_t id) {
    return new (std::nothrow) InAttributeBulletCharacter(id);
}
