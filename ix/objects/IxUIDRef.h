// The host-neutral handle of a host object: the document database it lives in and its id
// there. Modules only ever see these values; the host binding turns them into host references
// and back. Four words in this order: database, a spare word the conversions leave alone, the
// id, and an extra word that a conversion from a host reference sets to 0. The database word
// stays pointer-wide, as the host's database is a pointer within the running process.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <type_traits>

class IxUIDRef {
public:
    // The null handle: no database, id 0.
    IxUIDRef() = default;
    IxUIDRef(uintptr_t database, int64_t id) : m_database(database), m_id(id) {}
    IxUIDRef(uintptr_t database, uint32_t spare, int64_t id, uint32_t extra)
        : m_database(database), m_spare(spare), m_id(id), m_extra(extra) {}
    IxUIDRef(const IxUIDRef &other) = default;
    IxUIDRef &operator=(const IxUIDRef &other) = default;

    uintptr_t GetDatabase() const { return m_database; }
    int64_t GetId() const { return m_id; }
    uint32_t GetSpare() const { return m_spare; }
    uint32_t GetExtra() const { return m_extra; }
    void SetDatabase(uintptr_t database) { m_database = database; }
    void SetId(int64_t id) { m_id = id; }
    void SetSpare(uint32_t spare) { m_spare = spare; }
    void SetExtra(uint32_t extra) { m_extra = extra; }

    // The spare word does not count.
    bool IsNull() const { return m_id == 0 && m_database == 0 && m_extra == 0; }
    bool IsValid() const { return !IsNull(); }
    void Clear() {
        m_database = 0;
        m_spare = 0;
        m_id = 0;
        m_extra = 0;
    }

    // By id (signed), then by database word (unsigned): -1, 0 or 1. The order of sorted lists;
    // the spare and extra words do not take part, so a list finds a handle by database and id.
    int32_t Compare(const IxUIDRef &other) const;
    // Database, id and extra word equal; the spare word does not count.
    bool operator==(const IxUIDRef &other) const { return Compare(other) == 0 && m_extra == other.m_extra; }
    bool operator!=(const IxUIDRef &other) const { return !(*this == other); }

    // Through the record streams (IxReader, IxWriter), which sit a layer above the handles and
    // therefore reach this code as a template argument. The id as a 64-bit integer, then the
    // database word sign-extended to 64 bits; the spare and extra words are not stored (the
    // record form has 16 bytes). The database word only means something within the running
    // host, so a written handle never outlives the process.
    template <class Reader> [[nodiscard]] int32_t Read(Reader &reader);
    template <class Writer> [[nodiscard]] int32_t Write(Writer &writer) const;

    // "DocRef: 0x<database>, ID: <id>", for the debug palette.
    ZTWString ToString() const;

    // The handle out of a carrier: one built on a handle (CopyTo), or one that holds it as a
    // member (CopyMemberTo). The carrier's type says where the handle is, so nothing is guessed
    // from the object's bytes.
    template <class Carrier>
    requires std::is_base_of_v<IxUIDRef, Carrier>
    static void CopyTo(const Carrier &carrier, IxUIDRef &out) { out = static_cast<const IxUIDRef &>(carrier); }
    template <class Carrier>
    static void CopyMemberTo(const Carrier &carrier, IxUIDRef Carrier::*member, IxUIDRef &out) {
        out = carrier.*member;
    }

private:
    uintptr_t m_database = 0;
    uint32_t m_spare = 0;
    int64_t m_id = 0;
    uint32_t m_extra = 0;
};

// Lists of handles keep them as raw bytes.
static_assert(std::is_trivially_copyable_v<IxUIDRef>);

template <class Reader> int32_t IxUIDRef::Read(Reader &reader) {
    // A handle half read stays null.
    Clear();
    int64_t id = 0;
    int64_t database = 0;
    int32_t rc = reader.ReadInt64(id);
    if (rc != 0)
        return rc;
    rc = reader.ReadInt64(database);
    if (rc != 0)
        return rc;
    m_id = id;
    m_database = static_cast<uintptr_t>(database);
    return 0;
}

template <class Writer> int32_t IxUIDRef::Write(Writer &writer) const {
    int32_t rc = writer.WriteInt64(m_id);
    if (rc != 0)
        return rc;
    return writer.WriteInt64(static_cast<int64_t>(static_cast<intptr_t>(m_database)));
}
