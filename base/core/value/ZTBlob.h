// Binary values: anything that serialises itself to a byte stream and reads itself back,
// and can tell its serialised length and the CRC-32 of its serialised form.
#pragma once

#include "base/core/value/ZTBindMark.h"

#include <cstdint>

class ZTReader;
class ZTWriter;

class ZTBlob {
public:
    ZTBlob() = default;
    ZTBlob(const ZTBlob &) = default;
    ZTBlob &operator=(const ZTBlob &) = default;
    virtual ~ZTBlob();

    virtual int32_t Clear() = 0;
    virtual bool IsEmpty() const;
    virtual int32_t Read(ZTReader &reader) = 0;
    virtual int32_t Write(ZTWriter &writer) = 0;
    // Bytes that Write produces. Leaves the error field as it was.
    virtual int32_t GetLength();
    // A block size that holds what Write produces, or less where the writer may grow it: a
    // value whose exact length costs a whole encoding gives a cheap upper bound instead.
    virtual int32_t GetWriteCapacity() { return GetLength(); }
    // CRC-32 of what Write produces, written with the checksum pass set. Leaves the error
    // field as it was.
    virtual uint32_t GetChecksum();

    // 1 while GetChecksum runs Write: records may leave volatile members out then.
    int32_t GetChecksumPass() const { return m_checksumPass; }
    void SetChecksumPass(int32_t pass) { m_checksumPass = pass; }
    // The result of the last operation.
    int32_t GetError() const { return m_error; }
    void SetError(int32_t error) { m_error = error; }
    // Set while a cursor holds the blob for its statement.
    ZTBindMark &BindMark() { return m_bindMark; }

protected:
    int32_t m_checksumPass = 0;
    int32_t m_error = 0;

private:
    ZTBindMark m_bindMark;
};

// True when both blobs write the same bytes; false when they differ or a write fails.
bool ZTBlobEqual(ZTBlob &a, ZTBlob &b);
