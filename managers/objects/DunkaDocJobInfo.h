/*
 * Pairs the job row held by the base class with a copy of the details of the document the job
 * works on. The class id is what DunkaJobInfo::From recognises the entry by, and the display text
 * and the font are drawn from the details at each call.
 */
#pragma once

#include "base/core/misc/ListFont.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aufData.h"
#include "managers/objects/DunkaDocJobDetails.h"
#include "managers/objects/DunkaJobInfo.h"

#include <cstdint>

class DunkaDocJobInfo : public DunkaJobInfo {
public:
    static constexpr int32_t kClassId = 4576;

    DunkaDocJobInfo(const aufData &job, const DunkaDocJobDetails &details) : DunkaJobInfo(job), m_details(details) {}
    DunkaDocJobInfo(const DunkaDocJobInfo &other) : DunkaJobInfo(other), m_details(other.m_details) {}
    ~DunkaDocJobInfo() override;

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new DunkaDocJobInfo(*this); }
    int32_t GetKind() const override { return kDocumentJob; }

    const DunkaDocJobDetails &GetDetails() const { return m_details; }
    DunkaDocJobDetails &Details() { return m_details; }
    // Catalogue name, variant name in brackets and the page range, each only when present.
    ZTWString GetDisplayText() const override;
    // Unlike the base's answer this is not null; it points into this entry and dies with it.
    const ListFont *GetFont() const override { return &m_details.font; }
    // Adds an image key once; 0 or the array's error code.
    [[nodiscard]] int32_t AddAssetKey(int32_t imageKey) { return m_details.assetKeys.AddUnique(imageKey); }

private:
    DunkaDocJobDetails m_details;
};
