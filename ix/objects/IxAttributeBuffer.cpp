/*
 * Reads, writes, copies and orders an attribute whose value is a byte block. Reading runs through
 * ReadTags, which clears the value first and again on a failure. The count from tag 101 is kept
 * until tag 102 arrives, so it must come first, and writing keeps that order.
 */
#include "ix/objects/IxAttributeBuffer.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

#include <new>

IxAttributeBuffer::IxAttributeBuffer(int32_t id) : IxAttribute(IxAttributeType::Buffer, id) {}

IxAttributeBuffer::~IxAttributeBuffer() = default;

int32_t IxAttributeBuffer::Clear() {
    m_buffer.Release();
    return m_error = 0;
}

bool IxAttributeBuffer::IsEmpty() const {
    return m_buffer.IsEmpty();
}

int32_t IxAttributeBuffer::ReadValues(ZTTagReader &reader) {
    // Lives outside the lambda so that the count survives from one tag to the next.
    int32_t count = 0;
    return ReadTags(reader, [this, &count](int16_t tag, ZTTagReader &tags) -> int32_t {
        if (tag == 101)
            return tags.ReadLong(count);
        if (tag == 102)
            return count > 0 ? ReadBytes(tags, count) : tags.SkipValue();
        if (tag == 2)
            return tags.SkipValue();
        ZTDiscard(tags.SkipValue(), "the record is refused as malformed whatever the skip gives");
        return ZTErr::SQL_BLSTRUCT;
    });
}

// Needs a positive count, since the cast to unsigned would turn a negative one into a huge length.
// A count of 500 with 20 bytes stored is refused before the buffer is resized.
int32_t IxAttributeBuffer::ReadBytes(ZTTagReader &reader, int32_t count) {
    // The count comes from the data: it must not make us allocate more than the value holds.
    if (static_cast<uint32_t>(count) > reader.GetBinaryLength()) {
        ZTDiscard(reader.SkipValue(), "the record is refused as malformed whatever the skip gives");
        return ZTErr::SQL_BLSTRUCT;
    }
    int32_t rc = m_buffer.SetSize(count);
    if (rc == 0)
        rc = reader.ReadBytes(m_buffer.GetData(), static_cast<uint32_t>(count));
    else
        ZTDiscard(reader.SkipValue(), "the record is refused as malformed whatever the skip gives");
    return rc;
}

int32_t IxAttributeBuffer::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    // An empty block writes only the id and reads back as empty, because ReadTags clears first.
    if (rc == 0 && !m_buffer.IsEmpty()) {
        rc = writer.WriteLong(101, m_buffer.GetSize());
        if (rc == 0)
            rc = writer.WriteBytes(102, m_buffer.GetData(), static_cast<uint32_t>(m_buffer.GetSize()));
    }
    return rc;
}

IxAttribute *IxAttributeBuffer::Clone() const {
    auto *copy = new (std::nothrow) IxAttributeBuffer(m_id);
    if (copy)
        copy->m_buffer.Assign(m_buffer);
    return copy;
}

int32_t IxAttributeBuffer::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    // A zero head means equal types, so the cast is valid.
    return m_buffer.Compare(static_cast<const IxAttributeBuffer &>(other).m_buffer);
}
