/*
 * Answers which corrections belong to a document or an element, and creates, changes and deletes
 * single corrections, with the correction store as the shared state. Each document query comes in
 * two forms, which resolve the file with GetLoadedDocument or FindDocument and then share one
 * helper, so both handle errors alike. Keys come from the document or a selection; the done and
 * name lists then look each key up in the store, so a correction that is not cached drops out
 * without an error. The document and element queries leave their output empty when they fail.
 */
#include "managers/domain/documents/CorrectionMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dvfData.h"
#include "datamodel/korData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/objects/Correction.h"
#include "managers/objects/CorrectionSelector.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"

namespace correction_mgr_impl {

constexpr int32_t kDeleted = 4;

// The cast turns a missing object and one of another type alike into null, so callers need one
// test.
Correction *CachedCorrection(ZTUnknown *context, const ZTObject &key) {
    return dynamic_cast<Correction *>(ObjectMgr(context, Correction::kStoreId).Find(key));
}

} // namespace correction_mgr_impl

using namespace correction_mgr_impl;

// A correction in state 4 counts as not found although it is still in the store. Changing or
// deleting it again therefore returns VESKNGERR_KOR_NOTFOUND.
Correction *CorrectionMgrImpl::GetCorrection(const korKeyObj &key) {
    Correction *found = CachedCorrection(Registry(), key);
    return found && found->GetState() != correction_mgr_impl::kDeleted ? found : nullptr;
}

// Passes the store's answer on as it is: unlike the document queries below, it filters no states
// and does not clear keys on failure.
int32_t CorrectionMgrImpl::SelectCorrections(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) {
    return ObjectMgr(Registry(), Correction::kStoreId).Select(selector, keys, sort);
}

// ---- the corrections of a loaded document ----------------------------------------------------

int32_t CorrectionMgrImpl::CorrectionsOf(Document *document, ZTObjArr &keys) {
    // Cleared before the null test, so that a document not found also gives an empty list.
    keys.Reset(0);
    if (!document)
        return VESKNGERR_DVF_NOTFOUND;
    // The 0 leaves deleted corrections out; NamesOf passes 1 to get them as well.
    const int32_t rc = document->LoadCorrections(keys, 0);
    if (rc != 0)
        keys.Reset(0);
    return rc;
}

int32_t CorrectionMgrImpl::GetLoadedDocumentCorrections(const dvfKeyObj &file, ZTObjArr &keys) {
    return CorrectionsOf(DocumentMgr(Registry()).GetLoadedDocument(file), keys);
}

int32_t CorrectionMgrImpl::GetDocumentCorrections(const dvfKeyObj &file, ZTObjArr &keys) {
    return CorrectionsOf(DocumentMgr(Registry()).FindDocument(file), keys);
}

// Appends without clearing, so callers hand in an empty list. It must not be the list being read,
// which would then grow while the loop walks it. With five keys, four of them cached and two of
// those done, keys gets two entries and the result is 0.
int32_t CorrectionMgrImpl::KeepDone(const ZTObjArr &all, ZTObjArr &keys) {
    int32_t rc = 0;
    // Only cached corrections can tell whether they are done.
    for (int32_t i = 0; rc == 0 && i < all.GetCount(); ++i) {
        const Correction *found = CachedCorrection(Registry(), *all.GetAt(i));
        if (found && found->IsDone() != 0)
            rc = keys.Add(found->GetKey());
    }
    if (rc != 0)
        keys.Reset(0);
    return rc;
}

// A failure of the first step returns without touching keys, which is why both callers reset it
// beforehand.
int32_t CorrectionMgrImpl::DoneCorrectionsOf(Document *document, ZTObjArr &keys) {
    ZTObjArr all;
    const int32_t rc = CorrectionsOf(document, all);
    return rc != 0 ? rc : KeepDone(all, keys);
}

// ---- the corrections of an element ------------------------------------------------------------

int32_t CorrectionMgrImpl::GetElementCorrections(const proKeyObj &element, ZTObjArr &keys) {
    int32_t missing = 0;
    const int32_t rc = SelectElementCorrections(Registry(), element, 0, keys, missing);
    if (rc != 0)
        keys.Reset(0);
    // An error code wins over the missing flag; the flag alone becomes an error only when the
    // selection itself succeeded.
    return rc != 0 ? rc : missing ? VESKNGERR_DVF_NOTFOUND : 0;
}

int32_t CorrectionMgrImpl::GetDoneElementCorrections(const proKeyObj &element, ZTObjArr &keys) {
    keys.Reset(0);
    ZTObjArr all;
    const int32_t rc = GetElementCorrections(element, all);
    return rc != 0 ? rc : KeepDone(all, keys);
}

int32_t CorrectionMgrImpl::GetLoadedDocumentDoneCorrections(const dvfKeyObj &file, ZTObjArr &keys) {
    keys.Reset(0);
    return DoneCorrectionsOf(DocumentMgr(Registry()).GetLoadedDocument(file), keys);
}

int32_t CorrectionMgrImpl::GetDocumentDoneCorrections(const dvfKeyObj &file, ZTObjArr &keys) {
    keys.Reset(0);
    return DoneCorrectionsOf(DocumentMgr(Registry()).FindDocument(file), keys);
}

// The first non-zero result of add ends the walk and is returned. Entries added until then stay,
// so the callers clear their lists on failure.
template <class Add> int32_t CorrectionMgrImpl::NamesOf(Document *document, Add add) {
    if (!document)
        return VESKNGERR_DVF_NOTFOUND;
    ZTObjArr all;
    int32_t rc = document->LoadCorrections(all, 1);
    for (int32_t i = 0; rc == 0 && i < all.GetCount(); ++i) {
        const Correction *found = CachedCorrection(Registry(), *all.GetAt(i));
        if (found)
            rc = add(*found);
    }
    return rc;
}

int32_t CorrectionMgrImpl::ListDocumentCorrections(const dvfKeyObj &file, LBObjArr &names) {
    names.DeleteAll();
    const int32_t rc = NamesOf(DocumentMgr(Registry()).FindDocument(file), [&names](const Correction &found) {
        return names.Add(found.GetData().korbezc, found.GetKey());
    });
    if (rc != 0)
        names.DeleteAll();
    return rc;
}

int32_t CorrectionMgrImpl::KeyNamesOf(Document *document, LBArray2 &names) {
    names.Reset(0);
    const int32_t rc = NamesOf(document, [&names](const Correction &found) {
        // Pairs the text with the bare number korkeyi, where ListDocumentCorrections stores the
        // whole key object.
        return names.Add(found.GetData().korbezc, found.GetData().korkeyi);
    });
    if (rc != 0)
        names.Reset(0);
    return rc;
}

int32_t CorrectionMgrImpl::ListLoadedDocumentCorrectionKeys(const dvfKeyObj &file, LBArray2 &names) {
    return KeyNamesOf(DocumentMgr(Registry()).GetLoadedDocument(file), names);
}

int32_t CorrectionMgrImpl::ListDocumentCorrectionKeys(const dvfKeyObj &file, LBArray2 &names) {
    return KeyNamesOf(DocumentMgr(Registry()).FindDocument(file), names);
}

// ---- creating, changing and deleting ---------------------------------------------------------

int32_t CorrectionMgrImpl::CreateCorrection(const korData &row, korKeyObj *key) {
    korData copy;
    // Works on a copy: the user name and the server time replace whatever the caller's row holds
    // in korbnac and kordatd, and the caller's row stays as it was.
    copy = row;
    DataBaseMgr database(Registry());
    database.GetUserName(copy.korbnac);
    if (int32_t rc = database.GetServerDateTime(copy.kordatd))
        return rc;
    ZTObjArr keys;
    if (int32_t rc = ClientKorMgr(Registry()).InsertNumbered(copy, keys))
        return rc;
    if (keys.GetCount() < 1)
        return VESKNGERR_KOR_NOT_IN_DB;
    // The number is known only after the insert. The object and its store key must both carry it,
    // or later lookups by key would miss the object.
    copy.korkeyi = static_cast<const korKeyObj *>(keys.GetAt(0))->korkeyi;
    const korKeyObj newKey(copy.korkeyi, copy.korsdskeyi);
    auto *made = new Correction(Registry(), copy);
    // The row stays stored when the object cannot be made or cached.
    if (int32_t rc = AddToStore(Registry(), Correction::kStoreId, newKey, made, 0))
        return rc;
    // One reference per loaded document that shows the correction's document variant.
    DocumentMgr documents(Registry());
    ZTObjArr loaded;
    // A failure to list the loaded documents does not fail the creation; it only means that no
    // references are added here.
    if (documents.GetAllLoadedDocuments(loaded) == 0) {
        // Element documents are listed under their element keys: they show no document variant.
        for (int32_t i = 0; i < loaded.GetCount(); ++i) {
            const auto *file = dynamic_cast<const dvfKeyObj *>(loaded.GetAt(i));
            const Document *document = file ? documents.FindDocument(*file) : nullptr;
            if (document && document->GetDvaKeyValue() == copy.korobjkeyi)
                made->AddRef();
        }
    }
    // Filled only on success, so after an error the caller's key is unchanged. Null is allowed
    // when the caller does not need it.
    if (key)
        *key = newKey;
    return 0;
}

int32_t CorrectionMgrImpl::UpdateCorrection(const korKeyObj &key, const korData &row) {
    Correction *found = GetCorrection(key);
    if (!found)
        return VESKNGERR_KOR_NOTFOUND;
    return found->SetData(row);
}

int32_t CorrectionMgrImpl::DeleteCorrection(const korKeyObj &key) {
    Correction *found = GetCorrection(key);
    if (!found)
        return VESKNGERR_KOR_NOTFOUND;
    // The object stays in the store as a marked one, because the document save has to find it
    // there to collect its key for deletion.
    found->SetDeleted(1);
    return 0;
}
