// The member writer of the interchange values: a member goes into the stream only when its
// condition holds (mostly: it differs from its default), and the first failure stops the
// rest, so that a value is written whole or not at all past the failing member.
#pragma once

#include <cstdint>

class IxAttributeArr;
class IxUIDRef;
class ZTBufPtrArr2;
class ZTRealRect;
class ZTString;
class ZTStruct;
class ZTTagWriter;
class ZTWString;

class InValueWriter {
public:
    explicit InValueWriter(ZTTagWriter &writer) : m_writer(writer) {}
    InValueWriter(const InValueWriter &) = delete;
    InValueWriter &operator=(const InValueWriter &) = delete;

    // Each writes its member when `when` holds and no earlier member failed.
    // Byte: the low 8 bits of the field.
    void Byte(uint16_t id, int32_t value, bool when);
    void Short(uint16_t id, int16_t value, bool when);
    void Long(uint16_t id, int32_t value, bool when);
    void Double(uint16_t id, double value, bool when);
    // Texts when not empty.
    void String(uint16_t id, const ZTString &text);
    void WString(uint16_t id, const ZTWString &text);
    // A nested value when it is not empty.
    void Struct(uint16_t id, ZTStruct &value);
    // Four reals under firstId and the three ids after it, left, top, right, bottom; each
    // when not 0.0.
    void Rect(uint16_t firstId, const ZTRealRect &rect);
    // A host reference by its UID as a long, when it has one; a checksum covers content, not
    // which host object the value came from, so references stay out of it.
    void Uid(uint16_t id, int32_t uid);
    void Ref(uint16_t id, const IxUIDRef &ref);
    // Each attribute of list as its type under typeId, then its data under attributeId; an
    // empty one too, its id is part of the list. 0, or the first failure.
    int32_t AttributeList(uint16_t typeId, uint16_t attributeId, const IxAttributeArr &list);
    // Each slug that is not empty as bytes under id. 0, or the first failure.
    int32_t Slugs(uint16_t id, const ZTBufPtrArr2 &slugs);

    bool IsChecksumPass() const;
    // 0, or the first failure.
    int32_t GetResult() const { return m_rc; }
    ZTTagWriter &GetWriter() const { return m_writer; }

private:
    ZTTagWriter &m_writer;
    int32_t m_rc = 0;
};
