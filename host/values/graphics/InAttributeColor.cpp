#include "host/values/graphics/InAttributeColor.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InValueOrder.h"
#include "host/values/scheme/InValueWriter.h"

#include <new>

InAttributeColor::InAttributeColor(int32_t id) : IxAttribute(IxAttributeType::Color, id) {}

InAttributeColor::~InAttributeColor() = default;

int32_t InAttributeColor::Clear() {
    m_name.Empty();
    m_colorData.Clear();
    m_tint = kNoTint;
    m_colorReference = 0;
    m_colorIndex = -1;
    return m_error = 0;
}

bool InAttributeColor::IsEmpty() const {
    return m_name.IsEmpty() && m_colorData.IsEmpty() && m_tint == kNoTint && m_colorReference == 0 &&
           m_colorIndex == -1;
}

int32_t InAttributeColor::ReadValues(ZTTagReader &reader) {
    int32_t oldSpace = 0;
    InColorData oldColor;
    int32_t rc = ReadTags(reader, [&](int16_t tag, ZTTagReader &tags) -> int32_t {
        switch (tag) {
        case kName:
            return tags.ReadWString(m_name);
        case kColorData:
            return tags.ReadStruct(m_colorData);
        case kTint:
            return tags.ReadDouble(m_tint);
        case kColorReference:
            return tags.ReadLong(m_colorReference);
        case kColorIndex:
            return tags.ReadShort(m_colorIndex);
        case kOldColorSpace:
            return tags.ReadLong(oldSpace);
        case kOldDropped: {
            int32_t dropped = 0;
            return tags.ReadLong(dropped);
        }
        case kOldValue: {
            double value = 0.0;
            const int32_t read = tags.ReadDouble(value);
            return read == 0 ? oldColor.AddValue(value) : read;
        }
        default:
            return tags.SkipValue();
        }
    });
    if (rc == 1 && oldSpace != 0) {
        oldColor.SetColorSpace(oldSpace);
        m_colorData = oldColor;
    }
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t InAttributeColor::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    if (rc != 0)
        return m_error = rc;
    InValueWriter out(writer);
    out.WString(kName, m_name);
    out.Struct(kColorData, m_colorData);
    out.Double(kTint, m_tint, m_tint != kNoTint);
    out.Long(kColorReference, m_colorReference, m_colorReference != 0);
    out.Short(kColorIndex, m_colorIndex, m_colorIndex != -1);
    return m_error = out.GetResult();
}

IxAttribute *InAttributeColor::Clone() const {
    auto *copy = new (std::nothrow) InAttributeColor(m_id);
    if (copy) {
        copy->m_name = m_name;
        copy->m_colorData = m_colorData;
        copy->m_tint = m_tint;
        copy->m_colorReference = m_colorReference;
        copy->m_colorIndex = m_colorIndex;
        // A colour list that could not be copied would make the clone another colour.
        if (copy->m_colorData.GetValueCount() != m_colorData.GetValueCount()) {
            delete copy;
            copy = nullptr;
        }
    }
    return copy;
}

int32_t InAttributeColor::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    const auto &color = static_cast<const InAttributeColor &>(other);
    if (int32_t c = m_name.Compare(color.m_name))
        return c;
    if (int32_t c = m_colorData.Compare(color.m_colorData))
        return c;
    // Tints less than a percent apart are the same tint.
    if (int32_t c = InTruncatedOrder(m_tint, color.m_tint))
        return c;
    if (int32_t c = InValueOrder(m_colorReference, color.m_colorReference))
        return c;
    return InValueOrder(m_colorIndex, color.m_colorIndex);
}

IxAttribute *MakeInAttributeColor(int32_t id) {
    return new (std::nothrow) InAttributeColor(id);
}
