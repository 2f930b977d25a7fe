/*
 * Stores two independent byte buffers under one attribute id and carries them through reading,
 * writing, cloning and comparing. In a stream each buffer is a pair of members, the size first and
 * the bytes under the next tag, so reading depends on that order. An empty buffer is not written
 * at all and therefore reads back as empty.
 */
#include "interchange/xp/attributes/XpAttributeHidden.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

#include <new>

namespace {

// Reads the bytes value into the buffer sized by the preceding size member; a size of 0 or less
// skips the value.
int32_t XpAttributeHiddenReadBytes(ZTTagReader &reader, int32_t size, ZTBuffer &buffer) {
    if (size <= 0)
        return reader.SkipValue();
    // The size comes from the data: it must not make us allocate more than the value holds.
    if (static_cast<uint32_t>(size) > reader.GetBinaryLength()) {
        // With a size of 10 and a value that holds 4 bytes, the read ends here before anything is
        // allocated.
        ZTDiscard(reader.SkipValue(),
                  "the error returned already ends the read; the skip only keeps the reader in step");
        return ZTErr::SQL_BLSTRUCT;
    }
    int32_t rc = buffer.SetSize(size);
    if (rc != 0) {
        ZTDiscard(reader.SkipValue(),
                  "the error returned already ends the read; the skip only keeps the reader in step");
        return rc;
    }
    return reader.ReadBytes(buffer.GetData(), static_cast<uint32_t>(size));
}

// The bytes go under the tag after the size: 5 bytes of begin data become a long 5 under 101 and
// the bytes under 102.
int32_t XpAttributeHiddenWriteBytes(ZTTagWriter &writer, uint16_t sizeTag, const ZTBuffer &buffer) {
    if (buffer.IsEmpty())
        return 0;
    int32_t rc = writer.WriteLong(sizeTag, buffer.GetSize());
    if (rc == 0)
        rc = writer.WriteBytes(static_cast<uint16_t>(sizeTag + 1), buffer.GetData(),
                               static_cast<uint32_t>(buffer.GetSize()));
    return rc;
}

} // namespace

XpAttributeHidden::XpAttributeHidden(int32_t id) : IxAttribute(IxAttributeType::XpHidden, id) {}

XpAttributeHidden::~XpAttributeHidden() = default;

int32_t XpAttributeHidden::Clear() {
    m_begin.Release();
    m_end.Release();
    return m_error = 0;
}

bool XpAttributeHidden::IsEmpty() const {
    return m_begin.IsEmpty() && m_end.IsEmpty();
}

int32_t XpAttributeHidden::ReadValues(ZTTagReader &reader) {
    // Both sizes live only for this read and start at 0, so bytes that arrive before their size
    // are skipped.
    int32_t beginSize = 0;
    int32_t endSize = 0;
    return ReadTags(reader, [&](int16_t tag, ZTTagReader &tags) -> int32_t {
        switch (tag) {
        case 101:
            return tags.ReadLong(beginSize);
        case 102:
            return XpAttributeHiddenReadBytes(tags, beginSize, m_begin);
        case 103:
            return tags.ReadLong(endSize);
        case 104:
            return XpAttributeHiddenReadBytes(tags, endSize, m_end);
        default:
            return tags.SkipValue();
        }
    });
}

int32_t XpAttributeHidden::WriteValues(ZTTagWriter &writer) {
    // The base part goes first, and an error at any step stops the later ones.
    int32_t rc = IxAttribute::WriteValues(writer);
    if (rc == 0)
        rc = XpAttributeHiddenWriteBytes(writer, 101, m_begin);
    if (rc == 0)
        rc = XpAttributeHiddenWriteBytes(writer, 103, m_end);
    return rc;
}

// The id goes in through the constructor and the buffers are assigned after it; null means that
// memory failed.
IxAttribute *XpAttributeHidden::Clone() const {
    auto *copy = new (std::nothrow) XpAttributeHidden(m_id);
    if (copy) {
        copy->m_begin.Assign(m_begin);
        copy->m_end.Assign(m_end);
    }
    return copy;
}

int32_t XpAttributeHidden::Compare(const IxAttribute &other) const {
    // The cast further down is valid only for the same type, so a different type or id is settled
    // by CompareHead alone.
    if (other.GetType() != m_type)
        return CompareHead(other);
    if (m_id != other.GetId())
        return CompareHead(other);
    const auto &theirs = static_cast<const XpAttributeHidden &>(other);
    if (const int32_t rc = m_begin.Compare(theirs.m_begin))
        return rc;
    return m_end.Compare(theirs.m_end);
}

namespace {

int32_t XpAttributeHiddenCopy(const ZTBuffer &data, ZTBuffer &into) {
    // Empty input drops the old bytes, so setting empty data erases what was there.
    if (data.IsEmpty()) {
        into.Release();
        return 0;
    }
    return into.SetData(data.GetData(), data.GetSize());
}

} // namespace

int32_t XpAttributeHidden::SetBeginData(const ZTBuffer &data) {
    return XpAttributeHiddenCopy(data, m_begin);
}

int32_t XpAttributeHidden::SetEndData(const ZTBuffer &data) {
    return XpAttributeHiddenCopy(data, m_end);
}

IxAttribute *MakeXpAttributeHidden(int32_t id) {
    return new (std::nothrow) XpAttributeHidden(id);
}
