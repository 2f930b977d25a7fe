/*
 * Saves and loads the record buffer in one routine, with the same field order both ways.
 */
#include "host/document/storage/InSingleStorageDataPersist.h"

#include <vector>

void InSingleStorageDataPersist::ReadWrite(IPMStream &stream, ImplementationID) {
    int16_t version = 1;
    stream.XferInt16(version);
    int32_t length = m_buffer.GetSize();
    stream.XferInt32(length);
    if (stream.IsReading()) {
        std::vector<uint8_t> bytes;
        // A length larger than the data yields just the bytes that arrived: with length 10 and 6
        // bytes present, the buffer gets 6. A length of zero or less leaves it empty.
        for (int32_t n = 0; n < length && stream.GetStreamState() == IXferBytes::kStreamStateGood; ++n) {
            uint8_t byte = 0;
            stream.XferByte(byte);
            if (stream.GetStreamState() == IXferBytes::kStreamStateGood)
                bytes.push_back(byte);
        }
        m_buffer.Release();
        if (!bytes.empty())
            (void)m_buffer.SetData(bytes.data(), static_cast<int32_t>(bytes.size()));
        return;
    }
    const uint8_t *data = m_buffer.GetData();
    for (int32_t n = 0; n < length; ++n) {
        uint8_t byte = data[n];
        stream.XferByte(byte);
    }
}
