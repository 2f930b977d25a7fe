/*
 * Turns the persistent data behind one interface into a byte vector and back by running the
 * object's own ReadWrite over a memory stream. Saving lets it write into a memory buffer and then
 * copies the content out; loading fills such a buffer, rewinds it and lets ReadWrite consume it.
 * With a UID map, a wrapping stream sits between ReadWrite and the buffer and translates
 * references as they are read. In both directions the buffer is declared before the stream made
 * over it, so it is destroyed last.
 */
#include "platform/hostsim/runtime/ObjectBytes.h"

#include <memory>

#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/StreamUtil.h"

namespace hostsim {

namespace {

// Reads through another stream, mapping each UID reference.
class RemapStream final : public IPMStream {
public:
    RemapStream(IPMStream &inner, const std::map<UID, UID> &remap) : fInner(inner), fRemap(remap) {}
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    bool IsReading() const override { return fInner.IsReading(); }
    bool IsWriting() const override { return fInner.IsWriting(); }
    void XferByte(uint8_t &v) override { fInner.XferByte(v); }
    void XferInt16(int16_t &v) override { fInner.XferInt16(v); }
    void XferInt32(int32_t &v) override { fInner.XferInt32(v); }
    void XferInt64(int64_t &v) override { fInner.XferInt64(v); }
    void XferReal(double &v) override { fInner.XferReal(v); }
    void XferBool(bool &v) override { fInner.XferBool(v); }
    void XferString(PMString &v) override { fInner.XferString(v); }
    void XferCount(int32_t &count, int32_t bytesEach, int32_t most) override {
        fInner.XferCount(count, bytesEach, most);
    }
    // Maps after the transfer, which suits reading: with a map of 5 to 9, a stored 5 arrives as 9.
    // On writing, the inner stream would receive the unmapped UID.
    void XferReference(UID &v) override {
        fInner.XferReference(v);
        auto it = fRemap.find(v);
        v = it == fRemap.end() ? kInvalidUID : it->second;
    }
    void Flush() override { fInner.Flush(); }
    IXferBytes::StreamState GetStreamState() const override { return fInner.GetStreamState(); }
    int64_t GetBytesLeft() const override { return fInner.GetBytesLeft(); }

private:
    // Both are borrowed, so the stream and the map must outlive this object.
    IPMStream &fInner;
    const std::map<UID, UID> &fRemap;
};

} // namespace

bool SaveObjectBytes(HostObject &object, PMIID iid, std::vector<uint8_t> &bytes) {
    std::unique_ptr<IXferBytes> memory(StreamUtil::CreateMemoryBytes());
    InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite(memory.get()));
    if (!object.ReadWrite(iid, *out))
        return false;
    // Read at the exact size: a step keeps these bytes until its history goes, so no slack of
    // a growing buffer stays with them.
    const int64_t size = memory->Seek(0, IXferBytes::kSeekFromEnd);
    // The seek to the end gave the length; without this rewind the read would start there and find
    // nothing.
    memory->Seek(0, IXferBytes::kSeekFromStart);
    std::vector<uint8_t> exact(size > 0 ? static_cast<size_t>(size) : 0);
    const uint32_t read = exact.empty() ? 0 : memory->Read(exact.data(), static_cast<uint32_t>(exact.size()));
    exact.resize(read);
    // Assigned last, so the caller's vector is untouched when the function answers false.
    bytes = std::move(exact);
    return true;
}

bool LoadObjectBytes(HostObject &object, PMIID iid, const std::vector<uint8_t> &bytes,
                     const std::map<UID, UID> *remap) {
    // Noted before reading, so the change counts even if the bytes then run short.
    HostDataBase::NoteModelChange();
    // The list of spreads and the page items' places in the hierarchy are what pages move with.
    if (auto *db = static_cast<HostDataBase *>(object.GetDataBase());
        db && (iid == IPageItemTree::kDefaultIID || iid == IDocSpreadRoster::kDefaultIID))
        db->NoteSpreadChange();
    std::unique_ptr<IXferBytes> memory(StreamUtil::CreateMemoryBytes());
    memory->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // Writing left the position at the end, and ReadWrite has to start at the first byte.
    memory->Seek(0, IXferBytes::kSeekFromStart);
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(memory.get()));
    if (remap) {
        RemapStream mapped(*in, *remap);
        (void)object.ReadWrite(iid, mapped);
    } else {
        (void)object.ReadWrite(iid, *in);
    }
    // The verdict is the stream's state alone; ReadWrite's own answer is dropped in both branches.
    return in->GetStreamState() == IXferBytes::kStreamStateGood;
}

} // namespace hostsim
