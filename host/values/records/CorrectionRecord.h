// The record of a correction, what the correction slug and the correction mark both are: a
// version, then the members of version 1. A record of another version keeps its stored bytes:
// nothing is read past the version and nothing is written. The XML form leaves the version out:
// a record read from it has version 1. The two kinds differ in their storage type and in what
// assignment copies: the members only, or with CopiesStored the storage type and bytes too.
#pragma once

#include "base/io/xml/IXMLAttrReader.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/xml/IXMLAttrWriter.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxWriter.h"

#include <cstdint>

template <int32_t Type, bool CopiesStored> class CorrectionRecord : public IxStorageData {
public:
    static constexpr int32_t kStorageType = Type;

    // Version 1, the one every record the system makes has.
    explicit CorrectionRecord(int16_t kortype = 0, int32_t korkey = 0, int32_t objkey = 0, int16_t objtype = 0)
        : IxStorageData(kStorageType), korversion(1), kortype(kortype), korkey(korkey), objkey(objkey),
          objtype(objtype) {}
    CorrectionRecord(const CorrectionRecord &other)
        : IxStorageData(kStorageType), korversion(other.korversion), kortype(other.kortype), korkey(other.korkey),
          objkey(other.objkey), objtype(other.objtype) {}
    CorrectionRecord &operator=(const CorrectionRecord &other) {
        if (this == &other)
            return *this;
        if constexpr (CopiesStored)
            IxStorageData::operator=(other);
        korversion = other.korversion;
        kortype = other.kortype;
        korkey = other.korkey;
        objkey = other.objkey;
        objtype = other.objtype;
        return *this;
    }
    ~CorrectionRecord() override = default;

    bool operator==(const CorrectionRecord &other) const {
        return korversion == other.korversion && kortype == other.kortype && korkey == other.korkey &&
               objkey == other.objkey && objtype == other.objtype;
    }
    bool operator!=(const CorrectionRecord &other) const { return !(*this == other); }

    bool IsDefault() const override { return *this == CorrectionRecord(); }
    void ResetMembers() override { *this = CorrectionRecord(); }

    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override {
        int32_t rc = reader.ReadShort(korversion);
        if (rc != 0 || korversion != 1)
            return rc;
        if ((rc = reader.ReadShort(kortype)) != 0 || (rc = reader.ReadInt(korkey)) != 0 ||
            (rc = reader.ReadInt(objkey)) != 0 || (rc = reader.ReadShort(objtype)) != 0)
            return rc;
        return 0;
    }

    // Writes nothing for a version other than 1, so the stored bytes stay as they were read.
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override {
        if (korversion != 1)
            return 0;
        int32_t rc = 0;
        if ((rc = writer.WriteShort(korversion)) != 0 || (rc = writer.WriteShort(kortype)) != 0 ||
            (rc = writer.WriteInt(korkey)) != 0 || (rc = writer.WriteInt(objkey)) != 0 ||
            (rc = writer.WriteShort(objtype)) != 0)
            return rc;
        return 0;
    }

    [[nodiscard]] int32_t WriteAttributes(IXMLAttrWriter &target) const {
        int32_t rc = 0;
        if ((rc = target.WriteShort("kortype", kortype)) != 0 || (rc = target.WriteLong("korkey", korkey)) != 0 ||
            (rc = target.WriteLong("objkey", objkey)) != 0 || (rc = target.WriteShort("objtype", objtype)) != 0)
            return rc;
        return 0;
    }

    void ReadAttributes(IXMLAttrReader &source) {
        ZTDiscard(source.ReadShort("kortype", kortype), "a missing attribute leaves the member's default");
        (void)source.ReadLong("korkey", korkey);
        (void)source.ReadLong("objkey", objkey);
        ZTDiscard(source.ReadShort("objtype", objtype), "a missing attribute leaves the member's default");
    }

    int16_t korversion;
    int16_t kortype;
    int32_t korkey;
    int32_t objkey;
    int16_t objtype;
};
