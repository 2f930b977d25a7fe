// The bytes behind the version of persistent data of a version this program does not know: kept
// as read so that they are written back unchanged.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/hostsim/sdk/IPMStream.h"

class InUnreadBytes {
public:
    // Takes every byte left in the stream.
    void Read(IPMStream &stream);
    void Write(IPMStream &stream) const;
    void Clear() { m_bytes.clear(); }
    const std::vector<uint8_t> &GetBytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};
