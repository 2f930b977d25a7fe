// Entries of the Dunka edition's job list: a job on a document in a catalogue variant, or a job
// on a logo variant, each holding a copy of its job row. The edition's job manager makes them;
// the job lists select and order them with DunkaJobSelector.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ListFont.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aufData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class DunkaJobInfo : public ZTObject {
public:
    enum : int32_t { kDocumentJob = 1, kLogoVariantJob = 2 };

    explicit DunkaJobInfo(const aufData &job) : m_job(job) {}
    DunkaJobInfo(const DunkaJobInfo &other) : ZTObject(other), m_job(other.m_job) {}
    DunkaJobInfo &operator=(const DunkaJobInfo &) = delete;
    ~DunkaJobInfo() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t HashValue() const override { return m_job.aufkeyi; }
    virtual int32_t GetKind() const = 0;
    virtual ZTWString GetDisplayText() const { return ZTWString(); }
    // The font the list shows the entry in; null for the list's own.
    virtual const ListFont *GetFont() const { return nullptr; }

    const aufData &GetJob() const { return m_job; }
    // The due date may be replaced by the workflow's planned end.
    aufData &Job() { return m_job; }

    // The entry behind an object of the job list, or null for any other object.
    static const DunkaJobInfo *From(const ZTObject *object);

private:
    aufData m_job;
};

// What a document job knows of its document, catalogue and pages.
struct DunkaDocJobDetails {
    int32_t documentKey = 0;  // wobobjkeyi
    int32_t variantKey = 0;   // wobvarkeyi
    int32_t versionKey = 0;   // dokdvakeyi
    int32_t catalogNumber1 = 0; // katlf1i
    int32_t catalogKey = 0;   // katkeyi
    int32_t catalogNumber2 = 0; // katlf2i
    ZTWString catalogName;    // katbezc
    ZTWString variantName;    // kavbezc
    int32_t firstPage = 0;    // doksnei
    int32_t lastPage = 0;     // doksnli
    int32_t folioFirstPage = 0; // from the catalogue's pagination
    int32_t folioLastPage = 0;
    ZTKeyArr assetKeys;
    int16_t workflowStatus = 0; // wobstakeys
    int32_t workflowKey = 0;    // wobabpkeyi
    ZTWString documentText1;    // dokvf1c
    ZTWString fileEditor;       // dvfbenc
    ZTWString fileChangedBy;    // dvfnlbc
    ZTDatum fileDate;           // dvfdlad
    int32_t templateKey = 0;    // dvavgbkeyi
    int16_t fileVersion = 0;    // dvfvnrs
    ZTWString assetStatusText;  // how many of the placed assets are available
    ListFont font;              // kvtwfnc and kvtctrs of the catalogue's variant type

    DunkaDocJobDetails() = default;
    DunkaDocJobDetails(const DunkaDocJobDetails &other) { *this = other; }
    DunkaDocJobDetails &operator=(const DunkaDocJobDetails &other);
    void Reset() { *this = DunkaDocJobDetails(); }
    // The document's first page as the lists show it: the pagination's page when there is one.
    int32_t GetListFirstPage() const { return folioFirstPage != 0 ? folioFirstPage : firstPage; }
};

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
    const ListFont *GetFont() const override { return &m_details.font; }
    // Adds an image key once; 0 or the array's error code.
    int32_t AddAssetKey(int32_t imageKey) { return m_details.assetKeys.AddUnique(imageKey); }

private:
    DunkaDocJobDetails m_details;
};

class DunkaLvaJobInfo : public DunkaJobInfo {
public:
    static constexpr int32_t kClassId = 4577;

    DunkaLvaJobInfo(const aufData &job, int32_t logoVariantKey, int32_t logoKey, const ZTWString &variantName,
                    const ZTWString &logoName, int32_t referenceType)
        : DunkaJobInfo(job), m_logoVariantKey(logoVariantKey), m_logoKey(logoKey), m_variantName(variantName),
          m_logoName(logoName), m_referenceType(referenceType) {}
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
