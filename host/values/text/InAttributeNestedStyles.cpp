#include "host/values/text/InAttributeNestedStyles.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InValueOrder.h"

#include <new>

namespace in_attribute_nested_styles {

int32_t CopyList(LBArray2 &to, const LBArray2 &from) {
    to.Clear();
    for (int32_t i = 0; i < from.GetCount(); ++i)
        if (int32_t rc = to.Add(*from.GetTextAt(i), from.GetKeyAt(i)); rc != 0) {
            to.Clear();
            return rc;
        }
    return 0;
}

int32_t CompareTexts(const LBArray2 &a, const LBArray2 &b) {
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (int32_t c = a.GetTextAt(i)->Compare(*b.GetTextAt(i)))
            return c < 0 ? -1 : 1;
    return 0;
}

} // namespace in_attribute_nested_styles

InAttributeNestedStyles::InAttributeNestedStyles(int32_t id) : IxAttribute(IxAttributeType::NestedStyles, id) {}

InAttributeNestedStyles::~InAttributeNestedStyles() = default;

int32_t InAttributeNestedStyles::Clear() {
    m_styles.Clear();
    m_texts.Clear();
    return m_error = 0;
}

bool InAttributeNestedStyles::IsEmpty() const {
    return Compare(InAttributeNestedStyles(m_id)) == 0;
}

int32_t InAttributeNestedStyles::SetStyles(const LBArray2 &styles) {
    return in_attribute_nested_styles::CopyList(m_styles, styles);
}

int32_t InAttributeNestedStyles::SetTexts(const LBArray2 &texts) {
    return in_attribute_nested_styles::CopyList(m_texts, texts);
}

int32_t InAttributeNestedStyles::ReadValues(ZTTagReader &reader) {
    // A name takes the last key read before it; none read gives 0.
    int32_t key = 0;
    const int32_t rc = ReadTags(reader, [&](int16_t tag, ZTTagReader &tags) -> int32_t {
        switch (tag) {
        case kKey:
            return tags.ReadLong(key);
        case kStyleName:
        case kText: {
            ZTWString name;
            if (int32_t read = tags.ReadWString(name); read != 0)
                return read;
            return tag == kStyleName ? m_styles.Add(name, key) : m_texts.Add(name, 0);
        }
        default:
            return tags.SkipValue();
        }
    });
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t InAttributeNestedStyles::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    const bool keys = writer.GetChecksumPass() == 0;
    for (int32_t i = 0; rc == 0 && i < m_styles.GetCount(); ++i) {
        if (keys)
            rc = writer.WriteLong(kKey, m_styles.GetKeyAt(i));
        if (rc == 0)
            rc = writer.WriteWString(kStyleName, *m_styles.GetTextAt(i));
    }
    for (int32_t i = 0; rc == 0 && i < m_texts.GetCount(); ++i)
        rc = writer.WriteWString(kText, *m_texts.GetTextAt(i));
    return m_error = rc;
}

IxAttribute *InAttributeNestedStyles::Clone() const {
    auto *copy = new (std::nothrow) InAttributeNestedStyles(m_id);
    if (copy && (copy->SetStyles(m_styles) != 0 || copy->SetTexts(m_texts) != 0)) {
        delete copy;
        copy = nullptr;
    }
    return copy;
}

int32_t InAttributeNestedStyles::Compare(const IxAttribute &other) const {
    using namespace in_attribute_nested_styles;
    if (int32_t head = CompareHead(other))
        return head;
    const auto &theirs = static_cast<const InAttributeNestedStyles &>(other);
    if (int32_t c = InValueOrder(m_styles.GetCount(), theirs.m_styles.GetCount()))
        return c;
    if (int32_t c = InValueOrder(m_texts.GetCount(), theirs.m_texts.GetCount()))
        return c;
    if (int32_t c = CompareTexts(m_styles, theirs.m_styles))
        return c;
    return CompareTexts(m_texts, theirs.m_texts);
}

IxAttribute *MakeInAttributeNestedStyles(int32_t id) {
    return new (std::nothrow) InAttributeNestedStyles(id);
}
