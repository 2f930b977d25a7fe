#include "ix/objects/IxTextRunMark.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTTagReader.h"
#include "base/core/stream/ZTTagWriter.h"
#include "ix/objects/IxAttribute.h"

IxTextRunMark::IxTextRunMark(int32_t first, int32_t last) : first(first), last(last) {}

IxTextRunMark::IxTextRunMark(const IxTextRunMark &other) : ZTStruct(), first(other.first), last(other.last) {
    (void)CloneAttributeList(other.attributes, attributes);
}

IxTextRunMark &IxTextRunMark::operator=(const IxTextRunMark &other) {
    if (this != &other) {
        first = other.first;
        last = other.last;
        attributes.SetSize(0);
        (void)CloneAttributeList(other.attributes, attributes);
    }
    return *this;
}

IxTextRunMark::~IxTextRunMark() = default;

int32_t IxTextRunMark::IsEqual(const IxTextRunMark &other) const {
    if (first != other.first || last != other.last || attributes.GetCount() != other.attributes.GetCount())
        return 0;
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        if (attributes.GetAttribute(i)->Compare(*other.attributes.GetAttribute(i)) != 0)
            return 0;
    }
    return 1;
}

int32_t IxTextRunMark::Clear() {
    attributes.SetSize(0);
    return m_error = 0;
}

int32_t IxTextRunMark::IsDefault() const {
    return attributes.GetCount() == 0 ? 1 : 0;
}

IxAttribute *IxTextRunMark::GetAttribute(int32_t index) const {
    return index >= 0 && index < attributes.GetCount() ? attributes.GetAttribute(index) : nullptr;
}

void IxTextRunMark::RemoveAttribute(int32_t index) {
    if (index >= 0 && index < attributes.GetCount())
        delete static_cast<IxAttribute *>(attributes.RemoveAt(index));
}

int32_t IxTextRunMark::AddAttribute(IxAttribute *attribute) {
    if (!attribute)
        return ZTErr::ALLOCERR;
    const int32_t rc = attributes.Add(attribute);
    if (rc != 0)
        delete attribute;
    return rc;
}

int32_t IxTextRunMark::ReadValues(ZTTagReader &reader) {
    Clear();
    // The attribute of the last 303, waiting for its values under 304.
    IxAttribute *pending = nullptr;
    int32_t rc = 0;
    while (rc == 0) {
        int16_t tag = 0;
        uint16_t textLength = 0;
        rc = reader.ReadTag(tag, textLength);
        if (rc != 0)
            break;
        if (tag == 301) {
            rc = reader.ReadLong(first);
        } else if (tag == 302) {
            rc = reader.ReadLong(last);
        } else if (tag == 303) {
            int32_t type = 0;
            rc = reader.ReadLong(type);
            if (rc == 0) {
                IxAttribute *made = nullptr;
                rc = IxAttribute::CreateAttribute(type, 0, made);
                if (rc == 0)
                    rc = AddAttribute(made);
                pending = rc == 0 ? made : nullptr;
            }
        } else if (tag == 304 && pending) {
            rc = reader.ReadStruct(*pending);
            if (rc == 1)
                rc = 0;
            pending = nullptr;
        } else {
            (void)reader.SkipValue();
            rc = ZTErr::SQL_BLSTRUCT;
        }
    }
    if (rc != 1)
        Clear();
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t IxTextRunMark::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(301, first);
    if (rc == 0)
        rc = writer.WriteLong(302, last);
    for (int32_t i = 0; rc == 0 && i < attributes.GetCount(); ++i) {
        IxAttribute *attribute = attributes.GetAttribute(i);
        rc = writer.WriteLong(303, attribute->GetType());
        if (rc == 0)
            rc = writer.WriteStruct(304, *attribute);
    }
    return m_error = rc;
}
