// The user's place among component templates: template document, edit mode, catalogue variant
// type, type filter and template group. The payload of message 1047, which is also its storage
// type.
#pragma once

#include "datamodel/kvtData.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxWriter.h"

#include <cstdint>

// Holds five values in memory, moves them to and from a storage stream, and compares and copies
// them. ReadMembers and WriteMembers go through the same sequence of int, short, int, short, int,
// so a change to one needs the same change in the other. Copy constructor, assignment and Reset
// all end in CopyMembers. A new field therefore belongs in CopyMembers, IsEqual and both stream
// methods.
class CompTemplateContext : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 1047;

    CompTemplateContext() : IxStorageData(kStorageType) {}
    CompTemplateContext(const CompTemplateContext &other) : IxStorageData(other) { CopyMembers(other); }
    CompTemplateContext &operator=(const CompTemplateContext &other) {
        Assign(other);
        return *this;
    }
    ~CompTemplateContext() override = default;

    // The first failing read ends the chain and its code is returned. Fields read before it
    // already hold new values while later ones keep their old ones, so after an error the object
    // can be a mixture.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override {
        int32_t rc = reader.ReadInt(vgbKey.vgbkeyi);
        if (rc == 0)
            rc = reader.ReadShort(editMode);
        if (rc == 0)
            rc = reader.ReadInt(kvtKey.kvtkeyi);
        if (rc == 0)
            rc = reader.ReadShort(typeFilter);
        if (rc == 0)
            rc = reader.ReadInt(thiKey.thikeyi);
        return rc;
    }
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override {
        int32_t rc = writer.WriteInt(vgbKey.vgbkeyi);
        if (rc == 0)
            rc = writer.WriteShort(editMode);
        if (rc == 0)
            rc = writer.WriteInt(kvtKey.kvtkeyi);
        if (rc == 0)
            rc = writer.WriteShort(typeFilter);
        if (rc == 0)
            rc = writer.WriteInt(thiKey.thikeyi);
        return rc;
    }
    virtual void Reset() { Assign(CompTemplateContext()); }

    bool IsEqual(const CompTemplateContext &o) const {
        return vgbKey.IsEqual(o.vgbKey) && editMode == o.editMode && kvtKey.IsEqual(o.kvtKey) &&
               thiKey.IsEqual(o.thiKey) && typeFilter == o.typeFilter;
    }
    bool IsDifferent(const CompTemplateContext &o) const { return !IsEqual(o); }
    void Assign(const CompTemplateContext &other) {
        if (&other == this)
            return;
        // CopyMembers covers only the fields of this class, so the base part has to be copied
        // separately here.
        IxStorageData::operator=(other);
        CopyMembers(other);
    }

    vgbKeyObj vgbKey;
    int16_t editMode = 0;
    kvtKeyObj kvtKey;
    int16_t typeFilter = 0;
    thiKeyObj thiKey;

private:
    // Copies the key number inside each key object, not the key object as a whole.
    void CopyMembers(const CompTemplateContext &o) {
        vgbKey.vgbkeyi = o.vgbKey.vgbkeyi;
        editMode = o.editMode;
        kvtKey.kvtkeyi = o.kvtKey.kvtkeyi;
        typeFilter = o.typeFilter;
        thiKey.thikeyi = o.thiKey.thikeyi;
    }
};
