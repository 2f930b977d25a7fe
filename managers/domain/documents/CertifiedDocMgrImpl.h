// Certified documents: the frozen state of a document variant at one moment. Per spread the
// snapshot files go to the file server, and in one transaction a numbered certification record,
// a copy of every current e-proof row and of the corrections of its spread under that record,
// and one snapshot row per spread are written. The live rows are never changed.
#pragma once

#include "managers/impl/ICertifiedDocMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class kdcData;

class CertifiedDocMgrImpl : public MgrImplBase<ICertifiedDocMgr> {
public:
    // Object types: the document variant of the record, the e-proof rows and the corrections;
    // the snapshot; the document of the workflow object.
    static constexpr int16_t kDocumentVariantType = 160;
    static constexpr int16_t kSnapshotType = 370;
    static constexpr int16_t kDocumentType = 150;
    // File types of the snapshots on the file server.
    static constexpr int32_t kPdfSnapshotFile = 14;
    static constexpr int32_t kJpegSnapshotFile = 18;
    static constexpr int32_t kStorePdf = 1;
    static constexpr int32_t kStoreJpeg = 4;
    // Certification numbers tried after duplicate reports before giving up.
    static constexpr int32_t kRecordAttempts = 50;

    explicit CertifiedDocMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~CertifiedDocMgrImpl() override = default;

    ZTObject *Clone() const override { return new CertifiedDocMgrImpl(Registry()); }

    [[nodiscard]] int32_t CertifyDocument(FileManager *files, const dokKeyObj &document, const dvaKeyObj &variant,
                                          const staKeyObj &status, const ZTWString &user, const ZTWString &info,
                                          const ZTKeyArr &snapshots, int32_t flags) override;
    [[nodiscard]] int32_t GetMaxCertificationNumber(const dokKeyObj &document, const dvaKeyObj &variant,
                                                    int16_t &number) override;
};
