// The job list of the Dunka edition, read directly with SQL: the open jobs on documents of a
// catalogue type's catalogues, with folio pages, the workflow's due dates and how many of the
// assets placed on the document are available; the open jobs on logo variants of a VL. It also
// finishes logo-variant jobs. Entries go into a hash table the caller owns, keyed by job key.
#pragma once

#include "managers/impl/IDunkaJobMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class DunkaDocJobInfo;
class ZTKeyArr;
class aufKeyObj;

class DunkaJobMgrImpl : public MgrImplBase<IDunkaJobMgr> {
public:
    // Keys pasted into statements go in blocks of this many.
    static constexpr int32_t kBlockSize = 200;
    // Asset keys above this are ids of the edition's asset system (PCS ids).
    static constexpr int32_t kLastImageKey = 999999999;

    explicit DunkaJobMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~DunkaJobMgrImpl() override;

    ZTObject *Clone() const override { return new DunkaJobMgrImpl(Registry()); }

    [[nodiscard]] int32_t LoadDocumentJobs(const ktyKeyObj &catalogType, const ZTObjArr &catalogs,
                                           ZTHashTable &entries) override;
    [[nodiscard]] int32_t LoadLogoVariantJobs(const ktyKeyObj &catalogType, ZTHashTable &entries) override;
    [[nodiscard]] int32_t FinishLogoVariantJobs(const ZTObjArr &jobs, ZTObjArr &finished) override;

    // Folio pages of an entry from the pag row of its document in the pagination version.
    [[nodiscard]] int32_t SetFolioPages(DunkaDocJobInfo &entry, int32_t pagination);
    // The workflow's planned end dates replace the due dates of the entries.
    [[nodiscard]] int32_t LoadDueDates(ZTHashTable &entries, const ZTKeyArr &jobs);
    // The asset keys of the entries' documents and the status text of each entry.
    [[nodiscard]] int32_t LoadAssetStatus(ZTHashTable &entries, const ZTKeyArr &catalogs, const ZTKeyArr &jobs);
    // The document job of a document and variant in the table, or null.
    DunkaDocJobInfo *FindDocumentJob(ZTHashTable &entries, int32_t document, int32_t variant);
    // The first attachment of type 2 (a logo variant) of the job; 0 without one.
    [[nodiscard]] int32_t GetFirstJobAttachment(const aufKeyObj &job, int32_t &id);
    // Switches the variant's reference type and marks the job's pjo row delivered.
    [[nodiscard]] int32_t CloseAssetOrder(const aufKeyObj &job, int32_t logoVariant);
};
