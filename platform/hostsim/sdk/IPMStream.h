// A stream of typed values over bytes. Every value is stored big-endian (most significant byte
// first) whatever the machine: 8-, 16-, 32- and 64-bit integers as themselves, a real as the 64 bits
// of its IEEE 754 double, a boolean as one byte 0 or 1, a UID as 32 bits, a string as its 32-bit
// count of UTF-16 units followed by the units, 16 bits each. The same call reads or writes,
// depending on the stream's direction; nothing is ever dumped as a struct.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/IXferBytes.h"
#include "platform/hostsim/sdk/PMString.h"

class IPMStream : public IPMUnknown {
public:
    virtual bool IsReading() const = 0;
    virtual bool IsWriting() const = 0;
    virtual void XferByte(uint8_t &value) = 0;
    virtual void XferInt16(int16_t &value) = 0;
    virtual void XferInt32(int32_t &value) = 0;
    virtual void XferInt64(int64_t &value) = 0;
    virtual void XferReal(double &value) = 0;
    virtual void XferBool(bool &value) = 0;
    virtual void XferString(PMString &value) = 0;
    virtual void XferReference(UID &value) = 0;
    // The count of the items that follow, each at least bytesEach bytes long in the stream, as a
    // 32-bit integer. Reading, a count below zero, above most or beyond what the bytes left can hold
    // fails the stream and reads as 0, so that nothing is ever sized from damaged data.
    virtual void XferCount(int32_t &count, int32_t bytesEach, int32_t most) = 0;
    void XferCount(int32_t &count, int32_t bytesEach) { XferCount(count, bytesEach, INT32_MAX); }
    virtual void Flush() = 0;
    // Good until a read runs past the end (or a count or string length does not fit the bytes left)
    // or the bytes fail; a failed read leaves 0 (or empty).
    virtual IXferBytes::StreamState GetStreamState() const = 0;
    // How many bytes a reading stream still holds (0 on a writing stream or after a failed read), so
    // that data of another version can keep what it cannot read.
    virtual int64_t GetBytesLeft() const = 0;

protected:
    ~IPMStream() = default;
};
