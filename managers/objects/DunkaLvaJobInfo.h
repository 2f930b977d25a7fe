/*
 * Extends a job row with the keys, names and reference type of the logo variant the job works on.
 * The values are set by the constructor and have no setters, so the display text stays the same
 * for the entry's whole life. The class id lets DunkaJobInfo::From recognise the entry.
 */
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aufData.h"
#include "managers/objects/DunkaJobInfo.h"

#include <cstdint>

class DunkaLvaJobInfo : public DunkaJobInfo {
public:
    static constexpr int32_t kClassId = 4577;

    DunkaLvaJobInfo(const aufData &job, int32_t logoVariantKey, int32_t logoKey, const ZTWString &variantName,
                    const ZTWString &logoName, int32_t referenceType)
        : DunkaJobInfo(job), m_logoVariantKey(logoVariantKey), m_logoKey(logoKey), m_variantName(variantName),
          m_logoName(logoName), m_referenceType(referenceType) {}
    // The defaulted copy runs the base's copy constructor for the job row and then copies the
    // members here.
    DunkaLvaJobInfo(const DunkaLvaJobInfo &other) = default;
    ~DunkaLvaJobInfo() override;

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new DunkaLvaJobInfo(*this); }
    int32_t GetKind() const override { return kLogoVariantJob; }

    int32_t GetLogoVariantKey() const { return m_logoVariantKey; }
    int32_t GetLogoKey() const { return m_logoKey; }
    int32_t GetReferenceType() const { return m_referenceType; }
    // The logo name and "/" when there is one, then the variant name.
    ZTWString GetDisplayText() const override;

private:
    int32_t m_logoVariantKey;
    int32_t m_logoKey;
    ZTWString m_variantName;
    ZTWString m_logoName;
    int32_t m_referenceType;
};
