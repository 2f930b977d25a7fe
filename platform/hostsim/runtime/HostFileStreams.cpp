// Writing streams on files that come into being with their first byte.
#include <cstdio>

#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/sdk/StreamUtil.h"

namespace hostsim {

namespace {

// Opening waits for the first write that has bytes. A stream that gets none creates no file and
// leaves an existing one as it was, since it is the "wb" mode that empties it.
class LazyFileBytes final : public IXferBytes {
public:
    explicit LazyFileBytes(std::string path) : fPath(std::move(path)) {}
    ~LazyFileBytes() override {
        if (fFile)
            std::fclose(fFile);
    }
    uint32_t Read(void *, uint32_t) override { return 0; }
    uint32_t Write(const void *buffer, uint32_t count) override {
        // Failure sticks: after a failed open or a short write, later calls write nothing and do
        // not try to open again.
        if (fState != kStreamStateGood || count == 0)
            return 0;
        if (!fFile && !(fFile = std::fopen(fPath.c_str(), "wb"))) {
            fState = kStreamStateFailure;
            return 0;
        }
        const size_t n = std::fwrite(buffer, 1, count, fFile);
        // A short write still answers what went through: 10 of 16 bytes gives 10 and sets the
        // failure state.
        if (n != count)
            fState = kStreamStateFailure;
        return static_cast<uint32_t>(n);
    }
    // Without a file the only position is 0, so offset 0 succeeds in every mode and other offsets
    // fail; asking does not create the file.
    int64_t Seek(int64_t offset, SeekMode mode) override {
        if (!fFile)
            return offset == 0 ? 0 : -1;
        const int whence = mode == kSeekFromStart ? SEEK_SET : mode == kSeekFromEnd ? SEEK_END : SEEK_CUR;
        if (std::fseek(fFile, static_cast<long>(offset), whence) != 0)
            return -1;
        return std::ftell(fFile);
    }
    void Flush() override {
        if (fFile)
            std::fflush(fFile);
    }
    StreamState GetStreamState() const override { return fState; }
    void SetEndOfStream() override {}

private:
    std::string fPath;
    std::FILE *fFile = nullptr;
    StreamState fState = kStreamStateGood;
};

// The typed stream over the file's bytes; it owns both.
class LazyFileStream final : public IPMStream {
public:
    explicit LazyFileStream(std::string path)
        : fBytes(std::move(path)), fInner(StreamUtil::CreateMemoryStreamWrite(&fBytes)) {}
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override { ++fCount; }
    void Release() const override {
        // A release too many is reported and leaves the count at 0, so the stream is not deleted
        // twice.
        if (fCount <= 0) {
            ReportFault("release below zero on a file stream");
            return;
        }
        if (--fCount == 0)
            delete this;
    }
    bool IsReading() const override { return false; }
    bool IsWriting() const override { return true; }
    void XferByte(uint8_t &value) override { fInner->XferByte(value); }
    void XferInt16(int16_t &value) override { fInner->XferInt16(value); }
    void XferInt32(int32_t &value) override { fInner->XferInt32(value); }
    void XferInt64(int64_t &value) override { fInner->XferInt64(value); }
    void XferReal(double &value) override { fInner->XferReal(value); }
    void XferBool(bool &value) override { fInner->XferBool(value); }
    void XferString(PMString &value) override { fInner->XferString(value); }
    void XferCount(int32_t &count, int32_t bytesEach, int32_t most) override {
        fInner->XferCount(count, bytesEach, most);
    }
    void XferReference(UID &value) override { fInner->XferReference(value); }
    void Flush() override { fInner->Flush(); }
    IXferBytes::StreamState GetStreamState() const override { return fInner->GetStreamState(); }
    int64_t GetBytesLeft() const override { return 0; }

private:
    // Private, so the stream can only go through Release. The inner stream is released here, while
    // the bytes it writes to still exist; fBytes closes the file afterwards.
    ~LazyFileStream() { fInner->Release(); }

    // Must stay declared before fInner, which the constructor builds over its address.
    LazyFileBytes fBytes;
    IPMStream *fInner;
    // Starts at 1: the creator holds the first reference.
    mutable int32_t fCount = 1;
};

} // namespace

} // namespace hostsim

// The caller owns the reference it gets. An empty file answers null, but a path that cannot be
// opened shows only in the stream state after the first write. The three numbers are ignored.
IPMStream *StreamUtil::CreateFileStreamWriteLazy(const IDFile &file, uint32_t, uint32_t, uint32_t) {
    return file.IsEmpty() ? nullptr : new hostsim::LazyFileStream(file.GetPath());
}
