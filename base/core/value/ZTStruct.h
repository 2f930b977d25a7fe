// Structure values: a binary value made of typed members, each under a 12-bit member id,
// stored in the tagged binary value stream. Records derive from it and override the two
// member hooks; the generic class keeps whatever members it reads in a list, so it can carry
// a record it does not know and write it back unchanged.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/value/ZTBlob.h"

#include <cstdint>

class ZTBinary;
class ZTString;
class ZTStruct;
class ZTTagReader;
class ZTTagWriter;
class ZTWString;

// One member of a generic structure. Types 5, 6, 7 and 9 own an object, type 8 a raw block
// (never produced by reading); the record frees what it owns.
struct _ZTStructValue {
    int32_t id = 0;
    int32_t type = 0;
    union {
        uint8_t byteValue; // types 1 and 13
        int16_t shortValue;
        int32_t longValue;
        double doubleValue;
        int64_t int64Value;
        void *object;
    } value{};

    _ZTStructValue() = default;
    _ZTStructValue(const _ZTStructValue &) = delete;
    _ZTStructValue &operator=(const _ZTStructValue &) = delete;
    ~_ZTStructValue();

    // The owned object of the matching type, else null.
    ZTString *GetString() const;
    ZTStruct *GetStruct() const;
    ZTBinary *GetBinary() const;
    ZTWString *GetWString() const;
};

// Owning list of member records: resetting or destroying it frees every record.
class _ZTStructValueArr : public ZTPtrArr {
public:
    _ZTStructValueArr() = default;
    ~_ZTStructValueArr() override;
    void SetSize(int32_t n) override;

    _ZTStructValue *GetValue(int32_t i) const { return static_cast<_ZTStructValue *>(GetAt(i)); }

private:
    void FreeAll();
};

class ZTStruct : public ZTBlob {
public:
    ZTStruct();
    ~ZTStruct() override;
    ZTStruct(const ZTStruct &) = delete;
    ZTStruct &operator=(const ZTStruct &) = delete;

    // Deletes the members.
    int32_t Clear() override;
    // A structure never counts as empty.
    bool IsEmpty() const override;
    // The members up to the end marker or the end of the data.
    int32_t Read(ZTReader &reader) override;
    // The members, then the end marker.
    int32_t Write(ZTWriter &writer) override;

    // Reads members up to the end marker: 1 at the end, or an error.
    virtual int32_t ReadValues(ZTTagReader &reader);
    // Writes all members; stops at the first error.
    virtual int32_t WriteValues(ZTTagWriter &writer);

    // Reads the value whose tag the reader has just read into a new member record.
    int32_t ReadMember(int32_t id, ZTTagReader &reader);

    int32_t GetVersion() const { return m_version; }
    void SetVersion(int32_t version) { m_version = version; }
    int32_t GetMemberCount() const { return m_members.GetCount(); }
    const _ZTStructValue *GetMember(int32_t i) const { return m_members.GetValue(i); }

protected:
    int32_t m_version;
    _ZTStructValueArr m_members;
};
