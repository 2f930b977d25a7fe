/*
 * Copies, compares, stores and edits one table cell, with most of the work going into its slugs.
 * The cell owns the slugs as separately allocated buffers, so a buffer belongs to the list only
 * once Add has returned 0, and until then the method that created it has to free it. No type is
 * kept beside a buffer: FindSlug decodes the buffers to find one, and GetSlug, SetSlug and
 * GetBoxName all go through it. Reading and writing pair a length value with the bytes that follow
 * it.
 */
#include "interchange/xp/tables/XpTableCell.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxStorageData.h"

#include <new>

XpTableCell::XpTableCell() = default;

XpTableCell::XpTableCell(const XpTableCell &other) : ZTStruct() {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
}

XpTableCell::~XpTableCell() = default;

int32_t XpTableCell::Assign(const XpTableCell &other) {
    // Without this check, CopySlugsFrom would delete the very buffers it is about to copy, and the
    // cell would lose its slugs.
    if (this == &other)
        return 0;
    m_ref = other.m_ref;
    m_secondRef = other.m_secondRef;
    m_type = other.m_type;
    m_height = other.m_height;
    m_width = other.m_width;
    m_attributes.Assign(other.m_attributes);
    return CopySlugsFrom(other);
}

int32_t XpTableCell::CopySlugsFrom(const XpTableCell &other) {
    // The old slugs go first, so a failure leaves the leading part of the other's list: with three
    // slugs and an error on the second, one remains.
    m_slugs.DeleteBuffers();
    for (int32_t i = 0; i < other.m_slugs.GetCount(); ++i) {
        auto *copy = new (std::nothrow) ZTBuffer(*other.m_slugs.At(i));
        if (!copy)
            return ZTErr::ALLOCERR;
        const int32_t rc = m_slugs.Add(copy);
        if (rc != 0) {
            delete copy;
            return rc;
        }
    }
    return 0;
}

bool XpTableCell::Equals(const XpTableCell &other) const {
    // The equal counts tested here make the index valid in both lists below. Slugs are compared by
    // position, so the same slugs in another order make the cells unequal.
    if (m_type != other.m_type || m_height != other.m_height || m_width != other.m_width ||
        !m_attributes.IsEqual(other.m_attributes) || m_slugs.GetCount() != other.m_slugs.GetCount())
        return false;
    for (int32_t i = 0; i < m_slugs.GetCount(); ++i)
        if (*m_slugs.At(i) != *other.m_slugs.At(i))
            return false;
    return true;
}

int32_t XpTableCell::Clear() {
    m_ref.Clear();
    m_secondRef.Clear();
    m_type = 1;
    m_height = 1;
    m_width = 1;
    m_attributes.Clear();
    m_slugs.DeleteBuffers();
    return m_error = 0;
}

bool XpTableCell::IsEmpty() const {
    // Equals ignores the references, so both are tested separately; a default cell with an id is
    // not empty.
    return m_ref.IsNull() && m_secondRef.IsNull() && Equals(XpTableCell());
}

int32_t XpTableCell::ReadValues(ZTTagReader &reader) {
    // Lives outside the lambda because it carries the length from tag 7 to the call that handles
    // tag 8.
    int32_t pendingLength = 0;
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case 2: {
            // The older form: a 32-bit id, sign-extended.
            int32_t id = 0;
            const int32_t rc = reader.ReadLong(id);
            if (rc == 0)
                SetId(id);
            return rc;
        }
        case 9: {
            int64_t id = 0;
            const int32_t rc = reader.ReadInt64(id);
            if (rc == 0)
                SetId(id);
            return rc;
        }
        case 3:
            return reader.ReadShort(m_type);
        case 4:
            return reader.ReadLong(m_height);
        case 5:
            return reader.ReadLong(m_width);
        case 6:
            return reader.ReadStruct(m_attributes);
        case 7:
            return reader.ReadLong(pendingLength);
        case 8: {
            const int32_t n = pendingLength;
            // Each length serves one slug. If tag 7 gives 12 and two tag 8 values follow, the
            // first takes 12 and the second falls back to its stored count.
            pendingLength = 0;
            return ReadSlug(reader, n);
        }
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

int32_t XpTableCell::ReadSlug(ZTTagReader &reader, int32_t length) {
    // The length comes from tag 7; a stream without it gives the stored count.
    const int64_t n = length != 0 ? length : int64_t(reader.GetBinaryLength());
    if (n < 0) {
        ZTDiscard(reader.SkipValue(),
                  "the error returned already ends the read; the skip only keeps the reader in step");
        return ZTErr::SQL_BLSTRUCT;
    }
    // An empty value is still consumed so that the reader reaches the next tag, but no slug is
    // added for it.
    if (n == 0)
        return reader.SkipValue();
    auto *slug = new (std::nothrow) ZTBuffer();
    if (!slug) {
        ZTDiscard(reader.SkipValue(),
                  "the error returned already ends the read; the skip only keeps the reader in step");
        return ZTErr::ALLOCERR;
    }
    int32_t rc = slug->SetSize(static_cast<int32_t>(n));
    if (rc == 0)
        rc = reader.ReadBytes(slug->GetData(), static_cast<uint32_t>(n));
    else
        ZTDiscard(reader.SkipValue(),
                  "the error returned already ends the read; the skip only keeps the reader in step");
    if (rc == 0)
        rc = m_slugs.Add(slug);
    // One cleanup for a failed sizing, read or Add; in all three cases the list has not taken the
    // buffer.
    if (rc != 0)
        delete slug;
    return rc;
}

int32_t XpTableCell::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    // The id is written in the 64-bit form only; tag 2 is accepted on reading but not produced.
    out.IdInt64(9, GetId());
    out.Short(3, m_type);
    out.Long(4, m_height);
    out.Long(5, m_width);
    out.Struct(6, m_attributes);
    for (int32_t i = 0; i < m_slugs.GetCount(); ++i) {
        const ZTBuffer *slug = m_slugs.At(i);
        // The length must come before the bytes, since ReadValues holds it until tag 8 arrives. An
        // empty slug writes neither value.
        out.Long(7, slug->GetSize(), !slug->IsEmpty());
        out.Bytes(8, slug->GetData(), static_cast<uint32_t>(slug->GetSize()), !slug->IsEmpty());
    }
    return out.Finish(*this);
}

// Decodes a scratch copy of each buffer until the type matches, so the stored bytes are untouched
// and a buffer that fails to decode is passed over. With duplicates the lowest index wins.
int32_t XpTableCell::FindSlug(int32_t storageType) const {
    for (int32_t i = 0; i < m_slugs.GetCount(); ++i) {
        IxStorageData data(0);
        data.GetBuffer() = *m_slugs.At(i);
        if (data.Read() == 0 && data.GetType() == storageType)
            return i;
    }
    return -1;
}

bool XpTableCell::GetSlug(IxStorageData &data) const {
    // The type the caller's object already has selects the slug, and without a match its buffer is
    // left alone.
    const int32_t i = FindSlug(data.GetType());
    if (i < 0)
        return false;
    data.GetBuffer() = *m_slugs.At(i);
    // A slug the data's class cannot read leaves its members as they are.
    ZTDiscard(data.Read(), "a slug its class cannot read keeps its members; its bytes are what travels");
    return true;
}

int32_t XpTableCell::SetSlug(IxStorageData &data) {
    // Writing comes first so that an error returns before the list is touched and the buffer
    // copied below reflects the current members.
    const int32_t rc = data.Write();
    if (rc != 0)
        return rc;
    const int32_t i = FindSlug(data.GetType());
    if (data.IsDefault()) {
        // RemoveAt only hands the pointer back, so the buffer is freed here. With no slug of this
        // type there is nothing to remove, and the result is still 0.
        if (i >= 0)
            delete static_cast<ZTBuffer *>(m_slugs.RemoveAt(i));
        return 0;
    }
    // Replacing the bytes in place keeps the slug's position, which Equals depends on.
    if (i >= 0) {
        *m_slugs.At(i) = data.GetBuffer();
        return 0;
    }
    auto *slug = new (std::nothrow) ZTBuffer(data.GetBuffer());
    if (!slug)
        return ZTErr::ALLOCERR;
    const int32_t added = m_slugs.Add(slug);
    if (added != 0)
        delete slug;
    return added;
}

int32_t XpTableCell::CopyContentFrom(const XpTableCell &other, int32_t flags) {
    // A different kind also returns 0, so a caller that needs to know must compare the kinds
    // itself.
    if (this == &other || m_type != other.m_type)
        return 0;
    // A bit test: flags 5 copies the path, flags 3 does not. References, spans and the other
    // attributes stay as they are.
    if (flags & kCopyFullPath) {
        ZTWString path;
        other.m_attributes.GetName(kFullPathId, path);
        m_attributes.SetIdName(kFullPathId, 0, path);
    }
    return CopySlugsFrom(other);
}

ZTWString XpTableCell::GetBoxName() const {
    IxBoxNameSlug slug;
    if (!GetSlug(slug))
        return ZTWString();
    return slug.GetName();
}
