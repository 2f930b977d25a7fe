// The records of a page item on its storage object (persistent). Saved as a 16-bit version, a
// 16-bit count and each buffer as a 32-bit length and its bytes. Data of another version is not
// understood here: its bytes are kept as read and written back unchanged until the records are
// changed, so that an older program never drops what a newer one stored.
#pragma once

#include "host/core/IInMultyStorageData.h"
#include "host/document/storage/InUnreadBytes.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/IPMStream.h"

class InMultyStorageData : public CPMUnknown<IInMultyStorageData> {
public:
    static constexpr int16_t kVersion = 1;

    explicit InMultyStorageData(IPMUnknown *boss) : CPMUnknown<IInMultyStorageData>(boss) {}

    void Clear() override;
    int32_t GetCount() const override { return m_buffers.GetCount(); }
    ZTBuffer *GetAt(int32_t index) const override { return m_buffers.At(index); }
    [[nodiscard]] int32_t CopyTo(ZTBufPtrArr &array) const override;
    void SetAt(int32_t index, const ZTBuffer &buffer) override;
    [[nodiscard]] int32_t SetAll(const ZTBufPtrArr &array) override;
    [[nodiscard]] int32_t Add(const ZTBuffer &buffer) override;
    [[nodiscard]] int32_t InsertAt(int32_t index, const ZTBuffer &buffer) override;
    void RemoveAt(int32_t index) override;

    void ReadWrite(IPMStream &stream, ImplementationID implId);

    int16_t GetVersion() const { return m_version; }

private:
    // Before every change: the undo step keeps the old bytes, and the data is ours from then on.
    void MarkChanged();

    int16_t m_version = kVersion;
    ZTBufPtrArr m_buffers;
    // The bytes behind the version of data of another version, as read.
    InUnreadBytes m_unread;
};
