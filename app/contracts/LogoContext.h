// The user's current logo and the logo variants selected in it. The payload of message 1054,
// which is also its storage type.
#pragma once

#include "app/contracts/ContextKeyArrays.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxWriter.h"

#include <cstdint>

class LogoContext : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 1054;

    LogoContext() : IxStorageData(kStorageType) {}
    explicit LogoContext(const lgoKeyObj &logo) : IxStorageData(kStorageType) { m_logoKey.lgokeyi = logo.lgokeyi; }
    LogoContext(const lgoKeyObj &logo, const ZTObjArr &variants) : LogoContext(logo) {
        ZTDiscard(m_variantKeys.CopyFrom(variants), "a copy short of memory keeps the keys it cloned");
    }
    LogoContext(const LogoContext &other) : IxStorageData(other) { CopyMembers(other); }
    LogoContext &operator=(const LogoContext &other) {
        Assign(other);
        return *this;
    }
    ~LogoContext() override = default;

    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override {
        int32_t rc = reader.ReadInt(m_logoKey.lgokeyi);
        int32_t count = 0;
        if (rc == 0)
            rc = reader.ReadInt(count);
        for (int32_t i = 0; i < count && rc == 0; ++i) {
            lvaKeyObj key;
            rc = reader.ReadInt(key.lvakeyi);
            if (rc == 0)
                rc = reader.ReadInt(key.lvakvtkeyi);
            if (rc == 0)
                rc = m_variantKeys.Add(key);
        }
        return rc;
    }
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override {
        int32_t rc = writer.WriteInt(m_logoKey.lgokeyi);
        if (rc == 0)
            rc = writer.WriteInt(m_variantKeys.GetCount());
        for (int32_t i = 0; i < m_variantKeys.GetCount() && rc == 0; ++i) {
            const auto *key = dynamic_cast<const lvaKeyObj *>(m_variantKeys.GetAt(i));
            rc = writer.WriteInt(key ? key->lvakeyi : 0);
            if (rc == 0)
                rc = writer.WriteInt(key ? key->lvakvtkeyi : 0);
        }
        return rc;
    }
    virtual void Clear() { Assign(LogoContext()); }

    lgoKeyObj GetLogoKey() const { return lgoKeyObj(m_logoKey.lgokeyi); }
    // The variant keys compare as multisets.
    bool IsEqual(const LogoContext &o) const {
        return m_logoKey.IsEqual(o.m_logoKey) && SameContextKeys(m_variantKeys, o.m_variantKeys);
    }
    bool Differs(const LogoContext &o) const { return !IsEqual(o); }
    void Assign(const LogoContext &other) {
        if (&other == this)
            return;
        IxStorageData::operator=(other);
        CopyMembers(other);
    }

    lgoKeyObj m_logoKey;
    ZTObjArr m_variantKeys;

private:
    void CopyMembers(const LogoContext &o) {
        m_logoKey.lgokeyi = o.m_logoKey.lgokeyi;
        m_variantKeys.Reset(0);
        ZTDiscard(m_variantKeys.CopyFrom(o.m_variantKeys), "a copy short of memory keeps the keys it cloned");
    }
};
