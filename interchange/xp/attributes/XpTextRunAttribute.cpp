#include "interchange/xp/attributes/XpTextRunAttribute.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/attributes/XpAttributeKinds.h"
#include "ix/objects/IxAttribute.h"

XpTextRunAttribute::XpTextRunAttribute(int32_t start, int32_t end) : m_start(start), m_end(end) {}

XpTextRunAttribute::XpTextRunAttribute(const XpTextRunAttribute &other)
    : ZTStruct(), m_start(other.m_start), m_end(other.m_end) {
    Assign(other);
}

XpTextRunAttribute &XpTextRunAttribute::operator=(const XpTextRunAttribute &other) {
    Assign(other);
    return *this;
}

XpTextRunAttribute::~XpTextRunAttribute() = default;

void XpTextRunAttribute::Assign(const XpTextRunAttribute &other) {
    if (&other == this)
        return;
    m_start = other.m_start;
    m_end = other.m_end;
    m_list.SetSize(0);
    AppendAttributeClones(other.m_list, m_list);
}

int32_t XpTextRunAttribute::Clear() {
    m_list.SetSize(0);
    return m_error = 0;
}

bool XpTextRunAttribute::IsEmpty() const {
    return m_list.GetCount() == 0;
}

int32_t XpTextRunAttribute::ReadValues(ZTTagReader &reader) {
    Clear();
    IxAttribute *pending = nullptr;
    int32_t rc = 0;
    for (;;) {
        int16_t tag = 0;
        uint16_t length = 0;
        rc = reader.ReadTag(tag, length);
        if (rc != 0)
            break;
        if (tag == 201) {
            rc = reader.ReadLong(m_start);
        } else if (tag == 202) {
            rc = reader.ReadLong(m_end);
        } else if (tag == 203) {
            // A kind that cannot be read or made leaves this one attribute out.
            pending = nullptr;
            int32_t kind = 0;
            if (reader.ReadLong(kind) == 0 && XpCreateStoredAttribute(kind, pending) == 0) {
                rc = m_list.Add(pending);
                if (rc != 0) {
                    delete pending;
                    pending = nullptr;
                }
            }
        } else if (tag == 204 && pending) {
            rc = reader.ReadStruct(*pending);
            pending = nullptr;
        } else {
            rc = reader.SkipValue();
        }
        if (rc != 0)
            break;
    }
    if (rc != 1)
        Clear();
    return rc;
}

int32_t XpTextRunAttribute::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(201, m_start);
    if (rc == 0)
        rc = writer.WriteLong(202, m_end);
    if (rc == 0)
        rc = WriteAttributeList(writer, 203, 204, m_list);
    return rc;
}

bool XpTextRunAttribute::IsEqual(const XpTextRunAttribute &other) const {
    return m_start == other.m_start && m_end == other.m_end && SameAttributesInOrder(m_list, other.m_list);
}
