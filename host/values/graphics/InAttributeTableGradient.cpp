#include "host/values/graphics/InAttributeTableGradient.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InValueOrder.h"

#include <new>

InAttributeTableGradient::InAttributeTableGradient(int32_t id) : IxAttribute(IxAttributeType::TableGradient, id) {}

InAttributeTableGradient::~InAttributeTableGradient() = default;

int32_t InAttributeTableGradient::Clear() {
    for (double &value : m_values)
        value = 0.0;
    return m_error = 0;
}

bool InAttributeTableGradient::IsEmpty() const {
    return Compare(InAttributeTableGradient(m_id)) == 0;
}

int32_t InAttributeTableGradient::ReadValues(ZTTagReader &reader) {
    // A failed read keeps what was read before it (the values are independent).
    double read[6] = {};
    const int32_t rc = ReadTags(reader, [&](int16_t tag, ZTTagReader &tags) -> int32_t {
        if (tag >= kFirstTag && tag < kFirstTag + 6)
            return tags.ReadDouble(read[tag - kFirstTag]);
        return tags.SkipValue();
    });
    for (int32_t i = 0; i < 6; ++i)
        m_values[i] = read[i];
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t InAttributeTableGradient::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    for (int32_t i = 0; rc == 0 && i < 6; ++i)
        if (m_values[i] != 0.0)
            rc = writer.WriteDouble(static_cast<uint16_t>(kFirstTag + i), m_values[i]);
    return m_error = rc;
}

IxAttribute *InAttributeTableGradient::Clone() const {
    auto *copy = new (std::nothrow) InAttributeTableGradient(m_id);
    if (copy)
        for (int32_t i = 0; i < 6; ++i)
            copy->m_values[i] = m_values[i];
    return copy;
}

int32_t InAttributeTableGradient::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    const auto &theirs = static_cast<const InAttributeTableGradient &>(other);
    // Whole differences only: values less than 1 apart are the same gradient.
    for (int32_t i = 0; i < 6; ++i)
        if (int32_t c = InTruncatedOrder(m_values[i], theirs.m_values[i]))
            return c;
    return 0;
}

IxAttribute *MakeInAttributeTableGradient(int32_t id) {
    return new (std::nothrow) InAttributeTableGradient(id);
}
