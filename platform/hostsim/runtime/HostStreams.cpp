// Memory bytes and the typed stream over bytes, big-endian as IPMStream.h states.
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <cstring>
#include <vector>

#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostStreams.h"
#include "platform/hostsim/sdk/StreamUtil.h"

namespace hostsim {

namespace {

// A growable byte buffer with one position shared by reads and writes. The position stays between
// 0 and the size: Seek refuses anything outside, Write grows the buffer to cover what it adds, and
// SetEndOfStream cuts the buffer at the position.
class MemoryBytes final : public IXferBytes {
public:
    uint32_t Read(void *buffer, uint32_t count) override {
        if (fState == kStreamStateFailure)
            return 0;
        size_t left = fPos < fBytes.size() ? fBytes.size() - fPos : 0;
        uint32_t n = static_cast<uint32_t>(std::min<size_t>(count, left));
        if (n)
            std::memcpy(buffer, fBytes.data() + fPos, n);
        fPos += n;
        // Only a read that asks for more than is left marks the end: with 4 bytes left, reading 4
        // leaves the state good, and reading 6 gives 4 and sets EOF.
        if (n < count)
            fState = kStreamStateEOF;
        return n;
    }
    uint32_t Write(const void *buffer, uint32_t count) override {
        if (fState == kStreamStateFailure)
            return 0;
        // Writing in the middle overwrites in place; the buffer grows only when the write passes
        // its end. At position 2 of 4 bytes, writing 3 makes the size 5.
        if (fPos + count > fBytes.size())
            fBytes.resize(fPos + count);
        if (count)
            std::memcpy(fBytes.data() + fPos, buffer, count);
        fPos += count;
        return count;
    }
    int64_t Seek(int64_t offset, SeekMode mode) override {
        int64_t base = mode == kSeekFromStart     ? 0
                       : mode == kSeekFromCurrent ? static_cast<int64_t>(fPos)
                                                  : static_cast<int64_t>(fBytes.size());
        int64_t to = base + offset;
        // The end itself is a valid target, since appending starts there. A refused seek leaves
        // position and state as they were.
        if (to < 0 || to > static_cast<int64_t>(fBytes.size()))
            return -1;
        fPos = static_cast<size_t>(to);
        // A successful seek ends the EOF state, even one that does not move.
        if (fState == kStreamStateEOF)
            fState = kStreamStateGood;
        return to;
    }
    void Flush() override {}
    StreamState GetStreamState() const override { return fState; }
    void SetEndOfStream() override { fBytes.resize(fPos); }

private:
    std::vector<uint8_t> fBytes;
    size_t fPos = 0;
    StreamState fState = kStreamStateGood;
};

// Typed values over an IXferBytes, in one direction fixed at construction. The stream keeps its
// own state: after the first failed transfer, reads give zero and writes are dropped, so a caller
// may check once after a run of transfers. It does not delete the bytes, which must outlive its
// use.
class BytesStream final : public IPMStream {
public:
    BytesStream(IXferBytes *bytes, bool reading) : fBytes(bytes), fReading(reading) {}
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override { ++fCount; }
    void Release() const override {
        if (fCount <= 0) {
            ReportFault("release below zero on a stream");
            return;
        }
        if (--fCount == 0)
            delete this;
    }
    bool IsReading() const override { return fReading; }
    bool IsWriting() const override { return !fReading; }
    void XferByte(uint8_t &value) override { Move(value); }
    void XferInt16(int16_t &value) override { Move(value); }
    void XferInt32(int32_t &value) override { Move(value); }
    void XferInt64(int64_t &value) override { Move(value); }
    void XferReal(double &value) override {
        uint64_t bits;
        // The double travels as its 64-bit pattern, so it gets the same byte order as the integers
        // and comes back bit for bit.
        std::memcpy(&bits, &value, sizeof bits);
        Move(bits);
        if (fReading)
            std::memcpy(&value, &bits, sizeof bits);
    }
    void XferBool(bool &value) override {
        uint8_t b = value ? 1 : 0;
        Move(b);
        if (fReading)
            value = b != 0;
    }
    void XferString(PMString &value) override {
        int32_t count = value.CharCount();
        if (!fReading) {
            Move(count);
            for (char16_t unit : value.GetUTF16()) {
                uint16_t u = unit;
                Move(u);
            }
            return;
        }
        // The count is checked against the bytes left, at 2 per unit, before the string is
        // allocated, so a damaged count cannot ask for a huge buffer.
        XferCount(count, 2, INT32_MAX);
        std::u16string text(static_cast<size_t>(count), u'\0');
        for (char16_t &unit : text) {
            uint16_t u = 0;
            Move(u);
            unit = static_cast<char16_t>(u);
        }
        // A string cut short comes back empty, not half filled with zero units.
        value.SetString(fState == IXferBytes::kStreamStateGood ? text : std::u16string());
    }
    void XferCount(int32_t &count, int32_t bytesEach, int32_t most) override {
        Move(count);
        if (!fReading || fState != IXferBytes::kStreamStateGood)
            return;
        // Dividing the bytes left avoids the overflow that multiplying the count could cause, and
        // the max keeps a bytesEach of 0 from dividing by zero. With 9 bytes left and 2 each, 4
        // passes and 5 is refused.
        if (count < 0 || count > most || count > GetBytesLeft() / std::max(bytesEach, 1)) {
            // The rest of the bytes cannot be what this count says: nothing after it is read.
            fState = IXferBytes::kStreamStateEOF;
            count = 0;
        }
    }
    void XferReference(UID &value) override { Move(value); }
    void Flush() override { fBytes->Flush(); }
    IXferBytes::StreamState GetStreamState() const override { return fState; }
    int64_t GetBytesLeft() const override {
        if (!fReading || fState != IXferBytes::kStreamStateGood)
            return 0;
        // The size is found by seeking to the end, so the position is taken first and put back
        // afterwards; otherwise the next read would start at the end.
        const int64_t at = fBytes->Seek(0, IXferBytes::kSeekFromCurrent);
        const int64_t end = fBytes->Seek(0, IXferBytes::kSeekFromEnd);
        fBytes->Seek(at, IXferBytes::kSeekFromStart);
        return at < 0 || end < at ? 0 : end - at;
    }

    void WriteBytes(const uint8_t *bytes, size_t count) {
        while (count > 0 && fState == IXferBytes::kStreamStateGood) {
            // Write takes a 32-bit count, so larger blocks go in several parts.
            const auto part = static_cast<uint32_t>(std::min<size_t>(count, UINT32_MAX));
            if (fBytes->Write(bytes, part) != part)
                fState = IXferBytes::kStreamStateFailure;
            bytes += part;
            count -= part;
        }
    }

private:
    ~BytesStream() = default;

    template <class T> void Move(T &value) {
        using U = std::make_unsigned_t<T>;
        uint8_t raw[sizeof(T)];
        if (fReading) {
            if (fState != IXferBytes::kStreamStateGood || fBytes->Read(raw, sizeof raw) != sizeof raw) {
                // The first failure decides the state. Bytes that came up short while still
                // reporting good count as EOF.
                if (fState == IXferBytes::kStreamStateGood)
                    fState = fBytes->GetStreamState() == IXferBytes::kStreamStateGood ? IXferBytes::kStreamStateEOF
                                                                                      : fBytes->GetStreamState();
                value = 0;
                return;
            }
            U v = 0;
            // The highest byte comes first: 0x01 0x02 gives 1 * 256 + 2 = 258. Building the value
            // unsigned keeps sign bits out of the shifts; the cast afterwards restores negatives,
            // so 0xFF 0xFE read as int16_t is -2.
            for (uint8_t byte : raw)
                v = static_cast<U>((v << 8) | byte);
            value = static_cast<T>(v);
            return;
        }
        U v = static_cast<U>(value);
        for (size_t i = 0; i < sizeof(T); ++i)
            raw[i] = static_cast<uint8_t>(v >> (8 * (sizeof(T) - 1 - i)));
        if (fState == IXferBytes::kStreamStateGood && fBytes->Write(raw, sizeof raw) != sizeof raw)
            fState = IXferBytes::kStreamStateFailure;
    }

    IXferBytes *fBytes;
    bool fReading;
    // The creator holds the first reference; the private destructor leaves Release as the way to
    // destroy the stream.
    mutable int32_t fCount = 1;
    IXferBytes::StreamState fState = IXferBytes::kStreamStateGood;
};

} // namespace

void WriteStreamBytes(IPMStream *stream, const uint8_t *bytes, size_t count) {
    // A reading stream of this host also takes the byte loop, where XferByte fills only the local
    // copy and the caller's bytes stay unchanged.
    if (auto *own = dynamic_cast<BytesStream *>(stream); own && own->IsWriting()) {
        own->WriteBytes(bytes, count);
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        uint8_t b = bytes[i];
        stream->XferByte(b);
    }
}

} // namespace hostsim

IPMStream *StreamUtil::CreateMemoryStreamWrite(IXferBytes *bytes) {
    return bytes ? new hostsim::BytesStream(bytes, false) : nullptr;
}

IPMStream *StreamUtil::CreateMemoryStreamRead(IXferBytes *bytes) {
    return bytes ? new hostsim::BytesStream(bytes, true) : nullptr;
}

// The buffer starts empty at position 0. After writing, seek back to the start before reading the
// same bytes.
IXferBytes *StreamUtil::CreateMemoryBytes() {
    return new hostsim::MemoryBytes();
}
