// The page layout the palettes share: template document, template-document flag, folder, page
// layout and the selected raster fields. The payload of message 1071, which is also its storage
// type. Only hirkeyi of the folder is stored.
#pragma once

#include "app/contracts/ContextKeyArrays.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/hirData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/vgbData.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxWriter.h"

#include <cstdint>

class RasterPageContext : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 1071;

    RasterPageContext() : IxStorageData(kStorageType) {}
    RasterPageContext(const RasterPageContext &other) : IxStorageData(other) { CopyMembers(other); }
    RasterPageContext &operator=(const RasterPageContext &other) {
        Assign(other);
        return *this;
    }
    ~RasterPageContext() override = default;

    // Each field's page-layout key followed by its number.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override {
        m_fieldKeys.Reset(0);
        int32_t rc = reader.ReadInt(m_templateKey.vgbkeyi);
        if (rc == 0)
            rc = reader.ReadInt(m_templateFlag);
        if (rc == 0)
            rc = reader.ReadInt(m_folderKey.hirkeyi);
        if (rc == 0)
            rc = reader.ReadInt(m_layoutKey.raskeyi);
        int32_t count = 0;
        if (rc == 0)
            rc = reader.ReadInt(count);
        for (int32_t i = 0; i < count && rc == 0; ++i) {
            int32_t layout = 0;
            int16_t number = 0;
            if ((rc = reader.ReadInt(layout)) == 0 && (rc = reader.ReadShort(number)) == 0)
                rc = m_fieldKeys.Add(rfpKeyObj(layout, number));
        }
        return rc;
    }
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override {
        int32_t rc = writer.WriteInt(m_templateKey.vgbkeyi);
        if (rc == 0)
            rc = writer.WriteInt(m_templateFlag);
        if (rc == 0)
            rc = writer.WriteInt(m_folderKey.hirkeyi);
        if (rc == 0)
            rc = writer.WriteInt(m_layoutKey.raskeyi);
        if (rc == 0)
            rc = writer.WriteInt(m_fieldKeys.GetCount());
        for (int32_t i = 0; i < m_fieldKeys.GetCount() && rc == 0; ++i) {
            const auto *key = dynamic_cast<const rfpKeyObj *>(m_fieldKeys.GetAt(i));
            rc = writer.WriteInt(key ? key->rfpraskeyi : 0);
            if (rc == 0)
                rc = writer.WriteShort(key ? key->rfprfns : int16_t(0));
        }
        return rc;
    }
    virtual void Clear() { Assign(RasterPageContext()); }

    // The raster fields compare as multisets.
    bool IsSameAs(const RasterPageContext &o) const {
        return m_templateKey.IsEqual(o.m_templateKey) && m_templateFlag == o.m_templateFlag &&
               m_folderKey.IsEqual(o.m_folderKey) && m_layoutKey.IsEqual(o.m_layoutKey) &&
               SameContextKeys(m_fieldKeys, o.m_fieldKeys);
    }
    bool Differs(const RasterPageContext &o) const { return !IsSameAs(o); }
    void Assign(const RasterPageContext &other) {
        if (&other == this)
            return;
        IxStorageData::operator=(other);
        CopyMembers(other);
    }

    vgbKeyObj m_templateKey;
    int32_t m_templateFlag = 0;
    hirKeyObj m_folderKey;
    rasKeyObj m_layoutKey;
    ZTObjArr m_fieldKeys;

private:
    void CopyMembers(const RasterPageContext &o) {
        m_templateKey.vgbkeyi = o.m_templateKey.vgbkeyi;
        m_templateFlag = o.m_templateFlag;
        m_folderKey.hirkeyi = o.m_folderKey.hirkeyi;
        m_folderKey.hirvarkeyi = o.m_folderKey.hirvarkeyi;
        m_layoutKey.raskeyi = o.m_layoutKey.raskeyi;
        m_fieldKeys.Reset(0);
        ZTDiscard(m_fieldKeys.CopyFrom(o.m_fieldKeys), "a copy short of memory keeps the keys it cloned");
    }
};
