#include "host/document/storage/InUnreadBytes.h"

void InUnreadBytes::Read(IPMStream &stream) {
    m_bytes.clear();
    for (;;) {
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
