#include "host/values/scheme/InValueWriter.h"

#include "base/core/stream/ZTBufPtrArr2.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxUIDRef.h"

void InValueWriter::Byte(uint16_t id, int32_t value, bool when) {
    if (m_rc == 0 && when)
        m_rc = m_writer.WriteByte(id, static_cast<uint8_t>(value & 0xFF));
}

void InValueWriter::Short(uint16_t id, int16_t value, bool when) {
    if (m_rc == 0 && when)
        m_rc = m_writer.WriteShort(id, value);
}

void InValueWriter::Long(uint16_t id, int32_t value, bool when) {
    if (m_rc == 0 && when)
        m_rc = m_writer.WriteLong(id, value);
}

void InValueWriter::Double(uint16_t id, double value, bool when) {
    if (m_rc == 0 && when)
        m_rc = m_writer.WriteDouble(id, value);
}

void InValueWriter::String(uint16_t id, const ZTString &text) {
    if (m_rc == 0 && text.GetLength() > 0)
        m_rc = m_writer.WriteString(id, text);
}

void InValueWriter::WString(uint16_t id, const ZTWString &text) {
    if (m_rc == 0 && !text.IsEmpty())
        m_rc = m_writer.WriteWString(id, text);
}

void InValueWriter::Struct(uint16_t id, ZTStruct &value) {
    if (m_rc == 0 && !value.IsEmpty())
        m_rc = m_writer.WriteStruct(id, value);
}

void InValueWriter::Rect(uint16_t firstId, const ZTRealRect &rect) {
    Double(firstId, rect.left, rect.left != 0.0);
    Double(static_cast<uint16_t>(firstId + 1), rect.top, rect.top != 0.0);
    Double(static_cast<uint16_t>(firstId + 2), rect.right, rect.right != 0.0);
    Double(static_cast<uint16_t>(firstId + 3), rect.bottom, rect.bottom != 0.0);
}

void InValueWriter::Uid(uint16_t id, int32_t uid) {
    Long(id, uid, uid != 0 && !IsChecksumPass());
}

void InValueWriter::Ref(uint16_t id, const IxUIDRef &ref) {
    Uid(id, static_cast<int32_t>(ref.GetId()));
}

bool InValueWriter::IsChecksumPass() const {
    return m_writer.GetChecksumPass() != 0;
}

int32_t InValueWriter::AttributeList(uint16_t typeId, uint16_t attributeId, const IxAttributeArr &list) {
    if (m_rc == 0)
        m_rc = WriteAttributeList(m_writer, typeId, attributeId, list);
    return m_rc;
}

int32_t InValueWriter::Slugs(uint16_t id, const ZTBufPtrArr2 &slugs) {
    for (int32_t i = 0; m_rc == 0 && i < slugs.GetCount(); ++i) {
        const ZTBuffer *slug = slugs.GetBuffer(i);
        if (!slug->IsEmpty())
            m_rc = m_writer.WriteBytes(id, slug->GetData(), uint32_t(slug->GetSize()));
    }
    return m_rc;
}
