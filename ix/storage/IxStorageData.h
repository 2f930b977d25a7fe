// A record kept on a host object or handed between modules (slugs, marks, module contexts,
// message payloads): a storage type and the serialised bytes, plus the typed members of a
// subclass. The bytes are the type (4 bytes, big-endian) followed by the members in the order
// WriteMembers writes them; no tags, counts, version or trailer. A later version of a class
// appends members and reads a missing trailing one (0x70035) as its default.
#pragma once

#include "base/core/stream/ZTBuffer.h"

#include <cstdint>

class IxReader;
class ZTBufPtrArr2;
class IxWriter;

class IxStorageData {
public:
    // Type 0: the kind is not known yet and is learned from the first buffer read.
    explicit IxStorageData(int32_t type = 0) : m_type(type) {}
    // The buffer is shared, not copied.
    IxStorageData(const IxStorageData &other) = default;
    IxStorageData &operator=(const IxStorageData &other) = default;
    virtual ~IxStorageData() = default;

    // Equal to a freshly made record of the same class. The base knows no members: default
    // exactly while the buffer is empty.
    virtual bool IsDefault() const;
    [[nodiscard]] virtual int32_t ReadMembers(IxReader &reader);
    [[nodiscard]] virtual int32_t WriteMembers(IxWriter &writer);

    int32_t GetType() const { return m_type; }
    // The owner fills the buffer before Read and takes it after Write.
    ZTBuffer &GetBuffer() { return m_buffer; }
    const ZTBuffer &GetBuffer() const { return m_buffer; }

    // Decodes the buffer into the members. 0x70035 for a buffer of another kind (members
    // untouched); a record of type 0 takes the buffer's type and reads no members.
    [[nodiscard]] int32_t Read();
    // Encodes the members into a new buffer. When the members write nothing, an existing buffer
    // is kept, so a class that does not know its members passes on the bytes it read.
    [[nodiscard]] int32_t Write();
    // Same type and byte-equal buffers; the members are not compared.
    bool Equals(const IxStorageData &other) const;
    // Empties the buffer; type and members stay.
    void ClearBuffer();
    // Back to a freshly made record of its type: no bytes, the members of a fresh record.
    void MakeFresh();
    // The members a freshly made record of the class has; the base knows none.
    virtual void ResetMembers();

    // A slug list holds the written bytes of at most one record of each storage type.
    // The index of the slug of the storage type, or -1.
    static int32_t FindSlug(const ZTBufPtrArr2 &slugs, int32_t storageType);
    // Reads this record from the slug of its type; false when there is none or it does not read.
    bool ReadFromSlugs(const ZTBufPtrArr2 &slugs);
    // Writes this record into the slug list: a default record takes the slug of its type out,
    // any other replaces it or is added.
    [[nodiscard]] int32_t WriteToSlugs(ZTBufPtrArr2 &slugs);

protected:
    int32_t m_type = 0;
    ZTBuffer m_buffer;
};
