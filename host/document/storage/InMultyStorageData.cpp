/*
 * Holds a page item's records as a list of owned byte buffers and moves them to and from the
 * host's stream. Buffers are copied on the way in, and by CopyTo on the way out, whereas GetAt
 * gives the stored buffer itself. Each editing method calls MarkChanged before it alters the list.
 * ReadWrite serves both directions and puts data of another version into m_unread, leaving
 * m_buffers empty.
 */
#include "host/document/storage/InMultyStorageData.h"

#include <new>

#include "base/core/object/ZTErrors.h"

namespace in_multy_storage_data {

// A copy of the bytes, or null without memory.
ZTBuffer *CopyBuffer(const ZTBuffer &buffer) {
    auto *copy = new (std::nothrow) ZTBuffer();
    if (!copy)
        return nullptr;
    // An empty buffer skips SetData and is copied as a new, empty ZTBuffer, so empty records keep
    // their place in the list.
    if (buffer.GetSize() > 0 && copy->SetData(buffer.GetData(), buffer.GetSize()) != 0) {
        delete copy;
        return nullptr;
    }
    return copy;
}

// Appends copies of every buffer of from to to; 0 or 0x70019 (the copies made so far stay).
int32_t AppendCopies(ZTBufPtrArr &to, const ZTBufPtrArr &from) {
    for (int32_t i = 0; i < from.GetCount(); ++i) {
        ZTBuffer *copy = CopyBuffer(*from.At(i));
        if (!copy)
            return ZTErr::ALLOCERR;
        // The array owns the copy only once Add has succeeded; until then it must be deleted here.
        if (const int32_t rc = to.Add(copy); rc != 0) {
            delete copy;
            return rc;
        }
    }
    return 0;
}

} // namespace in_multy_storage_data

// PreDirty has to come first, while the old version, bytes and records are still in place for the
// undo step. The version and m_unread change together because ReadWrite chooses what to write by
// the version alone.
void InMultyStorageData::MarkChanged() {
    PreDirty();
    m_version = kVersion;
    m_unread.Clear();
}

void InMultyStorageData::Clear() {
    // Data of another version also has a count of 0, so Clear leaves its kept bytes alone.
    if (m_buffers.GetCount() == 0)
        return;
    MarkChanged();
    m_buffers.DeleteBuffers();
}

int32_t InMultyStorageData::CopyTo(ZTBufPtrArr &array) const {
    array.DeleteBuffers();
    return in_multy_storage_data::AppendCopies(array, m_buffers);
}

void InMultyStorageData::SetAt(int32_t index, const ZTBuffer &buffer) {
    ZTBuffer *target = m_buffers.At(index);
    // Tested before MarkChanged, so an index without a buffer neither dirties the object nor drops
    // unread bytes.
    if (!target)
        return;
    MarkChanged();
    (void)target->SetData(buffer.GetData(), buffer.GetSize());
}

// The old records are gone before the copying starts. If the third of three copies fails, the list
// holds the first two new records and the error is returned.
int32_t InMultyStorageData::SetAll(const ZTBufPtrArr &array) {
    MarkChanged();
    m_buffers.DeleteBuffers();
    return in_multy_storage_data::AppendCopies(m_buffers, array);
}

int32_t InMultyStorageData::Add(const ZTBuffer &buffer) {
    MarkChanged();
    ZTBuffer *copy = in_multy_storage_data::CopyBuffer(buffer);
    if (!copy)
        return ZTErr::ALLOCERR;
    const int32_t rc = m_buffers.Add(copy);
    if (rc != 0)
        delete copy;
    return rc;
}

int32_t InMultyStorageData::InsertAt(int32_t index, const ZTBuffer &buffer) {
    MarkChanged();
    ZTBuffer *copy = in_multy_storage_data::CopyBuffer(buffer);
    if (!copy)
        return ZTErr::ALLOCERR;
    const int32_t rc = m_buffers.InsertAt(index, copy);
    if (rc != 0)
        delete copy;
    return rc;
}

void InMultyStorageData::RemoveAt(int32_t index) {
    MarkChanged();
    // The array only gives the entry up, so the buffer must be deleted here.
    delete static_cast<ZTBuffer *>(m_buffers.RemoveAt(index));
}

// Two records of 3 and 0 bytes are transferred as version 1, count 2, length 3, the three bytes,
// then length 0: 2 + 2 + 4 + 3 + 4 = 15 bytes of values.
void InMultyStorageData::ReadWrite(IPMStream &stream, ImplementationID) {
    if (stream.IsReading()) {
        int16_t version = 0;
        stream.XferInt16(version);
        m_version = version;
        // Reading replaces the content: records and unread bytes from before must not mix with
        // what comes now.
        m_buffers.DeleteBuffers();
        m_unread.Clear();
        if (version != kVersion) {
            // Not ours to understand: kept as read and written back as read.
            m_unread.Read(stream);
            return;
        }
        int16_t count = 0;
        stream.XferInt16(count);
        for (int32_t i = 0; i < count && stream.GetStreamState() == IXferBytes::kStreamStateGood; ++i) {
            int32_t length = 0;
            stream.XferInt32(length);
            if (length < 0 || stream.GetStreamState() != IXferBytes::kStreamStateGood)
                return;
            // Grown as the bytes come, so that a damaged length cannot ask for more than the data holds.
            std::vector<uint8_t> bytes;
            for (int32_t n = 0; n < length; ++n) {
                uint8_t byte = 0;
                stream.XferByte(byte);
                if (stream.GetStreamState() != IXferBytes::kStreamStateGood)
                    return;
                bytes.push_back(byte);
            }
            auto *buffer = new (std::nothrow) ZTBuffer();
            // Adding to the list is the last test, so on any failure the list does not own the
            // buffer and it can be deleted; deleting null does nothing.
            if (!buffer || (length > 0 && buffer->SetData(bytes.data(), length) != 0) || m_buffers.Add(buffer) != 0) {
                delete buffer;
                return;
            }
        }
        return;
    }
    // The remembered version is written, not kVersion, so that data of another version keeps its
    // own number in front of its bytes.
    int16_t version = m_version;
    stream.XferInt16(version);
    if (m_version != kVersion) {
        m_unread.Write(stream);
        return;
    }
    int16_t count = static_cast<int16_t>(m_buffers.GetCount());
    stream.XferInt16(count);
    for (int32_t i = 0; i < m_buffers.GetCount(); ++i) {
        const ZTBuffer *buffer = m_buffers.At(i);
        int32_t length = buffer->GetSize();
        stream.XferInt32(length);
        const uint8_t *data = buffer->GetData();
        for (int32_t n = 0; n < length; ++n) {
            uint8_t byte = data[n];
            stream.XferByte(byte);
        }
    }
}
