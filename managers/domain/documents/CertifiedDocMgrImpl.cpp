#include "managers/domain/documents/CertifiedDocMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "datamodel/kdcData.h"
#include "datamodel/korData.h"
#include "datamodel/sdsData.h"
#include "datamodel/snpData.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientKdcMgr.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/proxies/ClientSdsMgr.h"
#include "managers/proxies/ClientSnpMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "services/vfs/FileManager.h"

namespace certified_doc_mgr_impl {

// The snapshot file of one spread onto the file server, as a new file when the snapshot is new.
int32_t StoreSnapshot(FileManager *files, int32_t key, int32_t type, const char16_t *extension, int32_t isNew) {
    if (!files)
        return ZTErr::SQL_DISCON;
    ZTWPath path = files->GetCachePath(key, type, 0);
    path.SetExtension(ZTWString(extension));
    return files->Put(key, type, path, 0, 1, isNew, 0);
}

} // namespace certified_doc_mgr_impl

using namespace certified_doc_mgr_impl;

int32_t CertifiedDocMgrImpl::GetMaxCertificationNumber(const dokKeyObj &document, const dvaKeyObj &variant,
                                                       int16_t &number) {
    ZTObjArr rows;
    if (int32_t rc = ClientSdsMgr(Registry()).LoadByObject(variant, rows))
        return rc;
    int16_t highest = 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const sdsData *>(rows.GetAt(i));
        if (row->sdsvarkeyi == document.dokkavkeyi && row->sdsnums > highest)
            highest = row->sdsnums;
    }
    number = highest;
    return 0;
}

int32_t CertifiedDocMgrImpl::CertifyDocument(FileManager *files, const dokKeyObj &document, const dvaKeyObj &variant,
                                             const staKeyObj &status, const ZTWString &user, const ZTWString &info,
                                             const ZTKeyArr &snapshots, int32_t flags) {
    // Without a connection nothing can be certified: that is an error, not a success.
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;
    SqlTransaction transaction(cursor);
    int32_t rc = transaction.Begin();
    if (rc != 0)
        return rc;

    const kavKeyObj catalogVariant(document.dokkavkeyi);
    ZTObjArr current;
    dokData documentRow;
    wobData workflow;
    int16_t number = 0;
    rc = ClientKdcMgr(Registry()).LoadByDvaSds(variant, catalogVariant, sdsKeyObj(0), current);
    if (rc == 0)
        rc = ClientDokMgr(Registry()).LoadByKey(document, documentRow, 1);
    if (rc == 0)
        rc = ClientWobMgr(Registry()).LoadByObject(document.dokkeyi, document.dokkavkeyi, kDocumentType, workflow);
    if (rc == 0)
        rc = GetMaxCertificationNumber(document, variant, number);

    DataBaseMgr database(Registry());
    ClientKdcMgr proofs(Registry());
    ClientSnpMgr snapshotRows(Registry());
    ClientKorMgr corrections(Registry());
    int32_t certification = 0;
    for (int32_t i = 0; rc == 0 && i < current.GetCount(); ++i) {
        const auto *proof = static_cast<const kdcData *>(current.GetAt(i));
        // The snapshot of the spread: the caller's key, or a new one.
        int32_t snapshot = proof->kdcspns < snapshots.GetCount() ? snapshots.GetAt(proof->kdcspns) : 0;
        int32_t isNew = 1;
        if (snapshot == 0) {
            snpData drawn;
            if ((rc = snapshotRows.NewKey(drawn)) != 0)
                break;
            snapshot = drawn.snpkeyi;
        } else {
            snpData existing;
            isNew = snapshotRows.LoadByKey(snpKeyObj(snapshot), existing) != 0 || existing.snpkeyi == 0 ? 1 : 0;
        }
        if (flags & kStorePdf)
            rc = StoreSnapshot(files, snapshot, kPdfSnapshotFile, u"pdf", isNew);
        if (rc == 0 && (flags & kStoreJpeg))
            rc = StoreSnapshot(files, snapshot, kJpegSnapshotFile, u"jpg", isNew);
        // The record goes in with the first spread; a number taken meanwhile gives the next one.
        if (rc == 0 && i == 0) {
            sdsData record;
            record.sdsobjkeyi = variant.dvakeyi;
            record.sdstyps = kDocumentVariantType;
            record.sdsvarkeyi = document.dokkavkeyi;
            record.sdsstakeys = status.stakeys != 0 ? status.stakeys : workflow.wobstakeys;
            record.sdsbnunamc = user;
            record.sdsctfs = 1;
            record.sdsinfc = info;
            rc = database.GetServerDateTime(record.sdsdatd);
            for (int32_t attempt = 0; rc == 0; ++attempt) {
                record.sdsnums = static_cast<int16_t>(number + 1);
                ZTObjArr keys;
                rc = ClientSdsMgr(Registry()).InsertReturningKey(record, keys);
                if (rc == 0) {
                    certification = static_cast<const sdsKeyObj *>(keys.GetAt(0))->sdskeyi;
                    break;
                }
                if (rc != ZTErr::SQL_NOUNIQ || attempt + 1 >= kRecordAttempts)
                    break;
                rc = GetMaxCertificationNumber(document, variant, number);
            }
        }
        if (rc != 0)
            break;
        // The certified copy of the e-proof row; an existing copy is brought up to date.
        kdcData copy(*proof);
        copy.kdcsdskeyi = certification;
        copy.kdcsnpkeyi = snapshot;
        copy.kdcvnrs = static_cast<int16_t>(number + 1);
        kdcKeyObj copyKey;
        rc = proofs.InsertReturningKey(copy, copyKey);
        if (rc == 0) {
            copyKey.kdcsdskeyi = certification;
        } else if (rc == ZTErr::SQL_NOUNIQ) {
            copyKey = kdcKeyObj(proof->kdckeyi, certification);
            rc = proofs.Update(copyKey, copy);
        }
        if (rc != 0)
            break;
        snpData snapshotRow;
        snapshotRow.snpkeyi = snapshot;
        snapshotRow.snpobjkeyi = copyKey.kdckeyi;
        snapshotRow.snptyps = kSnapshotType;
        snapshotRow.snpnumi = number + 1;
        if ((rc = database.GetServerDateTime(snapshotRow.snpcred)) == 0)
            rc = snapshotRows.Insert(snapshotRow, 0);
        // A snapshot certified before already has its row: it now stands for this certification.
        if (rc == ZTErr::SQL_NOUNIQ && !isNew)
            rc = snapshotRows.Update(snapshotRow);
        // The live corrections of the spread, copied under the certification with their keys.
        ZTObjArr marks;
        if (rc == 0)
            rc = corrections.LoadByDvaPage(variant, catalogVariant, proof->kdcspns, 0, marks);
        for (int32_t m = 0; rc == 0 && m < marks.GetCount(); ++m) {
            korData mark;
            mark = *static_cast<const korData *>(marks.GetAt(m));
            mark.korsdskeyi = certification;
            ZTObjArr keys;
            rc = corrections.InsertNumbered(mark, keys);
        }
    }
    // The snapshot files are on the file server already: a rollback leaves them there.
    return transaction.End(rc);
}
