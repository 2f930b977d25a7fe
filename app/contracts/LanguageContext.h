// The current language: the front document's catalogue type, the content language (a row of
// table lan, for database texts and field values) and the interface language code (2 German,
// 3 English, 4 French). It travels as the payload of message 1109, which is also its storage
// type: lankeyi, ktykeyi, code.
#pragma once

#include "base/core/value/ZTDataSet2.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxWriter.h"

#include <cstdint>

class LanguageContext : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 1109;

    LanguageContext() : IxStorageData(kStorageType) {}
    LanguageContext(const LanguageContext &other) : IxStorageData(other) { CopyMembers(other); }
    LanguageContext &operator=(const LanguageContext &other) {
        Assign(other);
        return *this;
    }
    ~LanguageContext() override = default;

    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override {
        int32_t rc = reader.ReadInt(m_contentLanguage.lankeyi);
        if (rc == 0)
            rc = reader.ReadInt(m_catalogType.ktykeyi);
        if (rc == 0)
            rc = reader.ReadInt(m_languageCode);
        return rc;
    }
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override {
        int32_t rc = writer.WriteInt(m_contentLanguage.lankeyi);
        if (rc == 0)
            rc = writer.WriteInt(m_catalogType.ktykeyi);
        if (rc == 0)
            rc = writer.WriteInt(m_languageCode);
        return rc;
    }
    virtual void Clear() { Assign(LanguageContext()); }

    bool IsEqual(const LanguageContext &other) const {
        return m_contentLanguage.IsEqual(other.m_contentLanguage) && m_catalogType.IsEqual(other.m_catalogType) &&
               m_languageCode == other.m_languageCode;
    }
    bool Differs(const LanguageContext &other) const { return !IsEqual(other); }
    void Assign(const LanguageContext &other) {
        if (&other == this)
            return;
        IxStorageData::operator=(other);
        CopyMembers(other);
    }

    ktyKeyObj m_catalogType;
    lanKeyObj m_contentLanguage;
    int32_t m_languageCode = 0;

private:
    void CopyMembers(const LanguageContext &other) {
        m_catalogType.ktykeyi = other.m_catalogType.ktykeyi;
        m_contentLanguage.lankeyi = other.m_contentLanguage.lankeyi;
        m_languageCode = other.m_languageCode;
    }
};
