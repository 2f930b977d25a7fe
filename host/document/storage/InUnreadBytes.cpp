#include "host/document/storage/InUnreadBytes.h"

void InUnreadBytes::Read(IPMStream &stream) {
    m_bytes.clear();
    // Exactly what the stream holds: a read past its end would mark the data short.
    const int64_t left = stream.GetBytesLeft();
    for (int64_t n = 0; n < left; ++n) {
        uint8_t byte = 0;
        stream.XferByte(byte);
        if (stream.GetStreamState() != IXferBytes::kStreamStateGood)
            return;
        m_bytes.push_back(byte);
    }
}

void InUnreadBytes::Write(IPMStream &stream) const {
    for (uint8_t byte : m_bytes)
        stream.XferByte(byte);
}
