#include "managers/domain/rights/DocumentRightsMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/obzData.h"
#include "datamodel/staData.h"
#include "managers/impl/IDvaMgr.h"
#include "managers/impl/IDvfMgr.h"
#include "managers/impl/IObzMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/UserRights.h"

namespace document_rights_mgr_impl {

constexpr int32_t kInWork = 1;
constexpr int32_t kAnyState = 0;

// The catalogue-variant and status parts of the document check decide alone.
int32_t AccessDocumentTest(const int32_t *, const int32_t *, const int32_t *) {
    return 1;
}

} // namespace document_rights_mgr_impl

using namespace document_rights_mgr_impl;

// ---- the global rights -----------------------------------------------------------------------

int32_t DocumentRightsMgrImpl::MayAccessAllDocuments() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermAccessAllDocuments, nullptr);
}

int32_t DocumentRightsMgrImpl::MayAccessAllDocuments2() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermDocumentOp3, nullptr);
}

int32_t DocumentRightsMgrImpl::MayUseWorkPlans() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermDocumentOp13, nullptr);
}

int32_t DocumentRightsMgrImpl::MayCreateWorkPlan() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermCreateWorkPlan, nullptr);
}

int32_t DocumentRightsMgrImpl::MayUserModifyCompContentOnly() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermUserModifyCompContentOnly, nullptr);
}

int32_t DocumentRightsMgrImpl::MayApplyEleLayout() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermApplyEleLayout, nullptr);
}

int32_t DocumentRightsMgrImpl::MayModifyCompLayout() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermModifyCompLayout, nullptr);
}

// One right offered under three names.
int32_t DocumentRightsMgrImpl::MayEditIndex() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermDocumentOp46, nullptr);
}

int32_t DocumentRightsMgrImpl::MayEditIndex2() {
    return MayEditIndex();
}

int32_t DocumentRightsMgrImpl::MayEditIndex3() {
    return MayEditIndex();
}

// ---- catalogue variants ----------------------------------------------------------------------

int32_t DocumentRightsMgrImpl::MayAccessAllDocuments(const kavKeyObj &variant, int32_t *out) {
    return ClientRightsMgr(Registry()).CheckCatalogVariantRight(variant, kAnyState, PermAccessAllDocuments, out,
                                                                nullptr);
}

int32_t DocumentRightsMgrImpl::MayAccessAllDocuments2(const kavKeyObj &variant, int32_t *out) {
    return ClientRightsMgr(Registry()).CheckCatalogVariantRight(variant, kAnyState, PermDocumentOp3, out, nullptr);
}

// A new document belongs to the whole catalogue: the right must hold in all its variants.
int32_t DocumentRightsMgrImpl::MayCreateDocument(const kavKeyObj &variant) {
    int32_t whole = 0;
    const int32_t result =
        ClientRightsMgr(Registry())
            .CheckCatalogVariantRight(variant, document_rights_mgr_impl::kInWork, PermCreateDocument, &whole, nullptr);
    return result && whole ? 1 : 0;
}

int32_t DocumentRightsMgrImpl::MayApplyEleLayoutForStatuses(const kavKeyObj &variant, const ZTKeyArr &statuses,
                                                            int16_t) {
    return ClientRightsMgr(Registry())
        .CheckVariantRightForStatuses(variant, document_rights_mgr_impl::kInWork, statuses, PermApplyEleLayout, nullptr,
                                      nullptr);
}

// ---- documents -------------------------------------------------------------------------------

#define VESK_DOCUMENT_RIGHT(name, inWork, pred)                                                                        \
    int32_t DocumentRightsMgrImpl::name(const dokKeyObj &document, int32_t *out) {                                     \
        return ClientRightsMgr(Registry()).CheckDocumentRight(document, inWork, pred, out, nullptr, 0);                \
    }

VESK_DOCUMENT_RIGHT(MayDeleteDocument, document_rights_mgr_impl::kInWork, PermDocumentOp6)
VESK_DOCUMENT_RIGHT(MayChangeDocuments, document_rights_mgr_impl::kInWork, PermDocumentOp7)
VESK_DOCUMENT_RIGHT(MayUpdatePlaceHolders, kAnyState, PermUpdatePlaceHolders)
VESK_DOCUMENT_RIGHT(MayRestrictedUpdatePlaceHolders, kAnyState, PermRestrictedUpdatePlaceHolders)
VESK_DOCUMENT_RIGHT(MayRestrictedUpdatePlaceHolders2, kAnyState, PermRestrictedUpdatePlaceHolders2)
VESK_DOCUMENT_RIGHT(MayUpdatePlaceHolders2, kAnyState, PermDocumentOp18)
VESK_DOCUMENT_RIGHT(MayRestrictedUpdatePlaceHolders3, kAnyState, PermDocumentOp53)
VESK_DOCUMENT_RIGHT(MayModifyTextContent, document_rights_mgr_impl::kInWork, PermModifyTextContent)
VESK_DOCUMENT_RIGHT(MayModifyImageContent, document_rights_mgr_impl::kInWork, PermModifyImageContent)
VESK_DOCUMENT_RIGHT(MayModifyAnyContent, document_rights_mgr_impl::kInWork, PermModifyAnyContent)
VESK_DOCUMENT_RIGHT(MayModifyTextLimits, document_rights_mgr_impl::kInWork, PermComponentOp12)
VESK_DOCUMENT_RIGHT(MayModifyImageLimits, document_rights_mgr_impl::kInWork, PermComponentOp13)
VESK_DOCUMENT_RIGHT(MayModifyAnyLimits, document_rights_mgr_impl::kInWork, PermComponentOp14)
VESK_DOCUMENT_RIGHT(MayModifyTextContentInLayout, document_rights_mgr_impl::kInWork, PermDocumentOp26)
VESK_DOCUMENT_RIGHT(MayApplyEleLayoutToDocument, document_rights_mgr_impl::kInWork, PermApplyEleLayout)
VESK_DOCUMENT_RIGHT(MayApplyRasterLayout, document_rights_mgr_impl::kInWork, PermDocumentOp30)
VESK_DOCUMENT_RIGHT(MayModifyTextCompLayout, document_rights_mgr_impl::kInWork, PermModifyTextCompLayout)
VESK_DOCUMENT_RIGHT(MayModifyCompLayout, document_rights_mgr_impl::kInWork, PermModifyCompLayout)
VESK_DOCUMENT_RIGHT(MayUserModifyCompContentOnly, document_rights_mgr_impl::kInWork, PermUserModifyCompContentOnly)
VESK_DOCUMENT_RIGHT(MayPlaceComponents, document_rights_mgr_impl::kInWork, PermPlaceComponents)
VESK_DOCUMENT_RIGHT(MaySaveCompLayout, document_rights_mgr_impl::kInWork, PermSaveCompLayout)
VESK_DOCUMENT_RIGHT(MayOpenDocument, document_rights_mgr_impl::kInWork, PermDocumentOp37)
VESK_DOCUMENT_RIGHT(MayAccessDocument, document_rights_mgr_impl::kInWork, AccessDocumentTest)
VESK_DOCUMENT_RIGHT(MayEditDocumentExtras, document_rights_mgr_impl::kInWork, PermDocumentOp39)
VESK_DOCUMENT_RIGHT(MayModifyLimitsOnly, kAnyState, PermDocumentOp45)
VESK_DOCUMENT_RIGHT(MayEditIndexElements, kAnyState, PermDocumentOp49)

#undef VESK_DOCUMENT_RIGHT

int32_t DocumentRightsMgrImpl::IsTranslationBlocked(const dokKeyObj &document, int32_t *out) {
    const int32_t allowed =
        ClientRightsMgr(Registry()).CheckDocumentRight(document, kAnyState, PermDocumentOp50, out, nullptr, 0);
    if (out)
        *out = *out ? 0 : 1;
    return allowed ? 0 : 1;
}

// ---- variant files ---------------------------------------------------------------------------

int32_t DocumentRightsMgrImpl::MayEditDocumentFields(const dvfKeyObj &file, int32_t *out) {
    return ClientRightsMgr(Registry())
        .CheckDocumentFileRight(file, document_rights_mgr_impl::kInWork, PermEditDocumentFields, out, nullptr, 0);
}

int32_t DocumentRightsMgrImpl::MayEditDocumentFields2(const dvfKeyObj &file, int32_t *out) {
    return ClientRightsMgr(Registry())
        .CheckDocumentFileRight(file, document_rights_mgr_impl::kInWork, PermDocumentOp10, out, nullptr, 0);
}

int32_t DocumentRightsMgrImpl::MaySaveLocalDoc(const dvfKeyObj &file, int32_t *out) {
    return ClientRightsMgr(Registry())
        .CheckDocumentFileRight(file, document_rights_mgr_impl::kInWork, PermSaveLocalDoc, out, nullptr, 0);
}

// Judged in the status the document was opened in, not the one it was moved to since.
int32_t DocumentRightsMgrImpl::MaySaveDvaDocToServer(const dvfKeyObj &file) {
    return ClientRightsMgr(Registry())
        .CheckDocumentFileRight(file, document_rights_mgr_impl::kInWork, PermSaveDvaDocToServer, nullptr, nullptr, 1);
}

int32_t DocumentRightsMgrImpl::StatusAllowsComponentEdit(const dvfKeyObj &file) {
    return ClientRightsMgr(Registry())
        .CheckDocumentFileRight(file, document_rights_mgr_impl::kInWork, PermDocumentOp51, nullptr, nullptr, 0);
}

int32_t DocumentRightsMgrImpl::StatusAllowsSave(const dvfKeyObj &file) {
    return ClientRightsMgr(Registry())
        .CheckDocumentFileRight(file, document_rights_mgr_impl::kInWork, PermDocumentOp52, nullptr, nullptr, 0);
}

int32_t DocumentRightsMgrImpl::MayMarkPlacedElements(const dvfKeyObj &file) {
    return MaySaveLocalDoc(file, nullptr);
}

// No permission of the user or the status speaks of the images: whoever may have the document
// updated has its images brought up to date, in any status.
int32_t DocumentRightsMgrImpl::MayUpdateImages(const dokKeyObj &document) {
    (void)document;
    return 1;
}

// The rules rearrange the file's components, which is a change of the file; no permission of the
// status says more about it.
int32_t DocumentRightsMgrImpl::MayApplyPlacementRules(const dvfKeyObj &file, const staKeyObj &status) {
    (void)status;
    return MaySaveLocalDoc(file, nullptr);
}

// The page ranges taken from the components are written into the file's elements, a change of
// the file; no permission of the status says more about it.
int32_t DocumentRightsMgrImpl::HasStatusPermission13(const dvfKeyObj &file, const staKeyObj &status) {
    (void)status;
    return MaySaveLocalDoc(file, nullptr);
}

// Moving the file through its plan, either way, changes the file; no permission of the status
// says more about it.
int32_t DocumentRightsMgrImpl::MaySetLaterStatus(const dvfKeyObj &file) {
    return MaySaveLocalDoc(file, nullptr);
}

int32_t DocumentRightsMgrImpl::MaySetEarlierStatus(const dvfKeyObj &file) {
    return MaySaveLocalDoc(file, nullptr);
}

int32_t DocumentRightsMgrImpl::MayOpenDocumentVariant(const dvfKeyObj &file) {
    // A variant file opens when the documents palette's open allows it or when the user may open
    // its document for changes (operation 37).
    if (MayEditDocumentFile(file))
        return 1;
    return ClientRightsMgr(Registry())
        .CheckDocumentFileRight(file, document_rights_mgr_impl::kInWork, PermDocumentOp37, nullptr, nullptr, 0);
}

int32_t DocumentRightsMgrImpl::HasStatusPerm1(const dvfKeyObj &file, staKeyObj *status) {
    return ClientRightsMgr(Registry()).CheckDocumentFileStatusRight(file, PermDocumentOp40, status, nullptr);
}

int32_t DocumentRightsMgrImpl::HasStatusPerm2(const dvfKeyObj &file) {
    return ClientRightsMgr(Registry()).CheckDocumentFileStatusRight(file, PermDocumentOp41, nullptr, nullptr);
}

int32_t DocumentRightsMgrImpl::HasStatusPerm3(const dvfKeyObj &file) {
    return ClientRightsMgr(Registry()).CheckDocumentFileStatusRight(file, PermDocumentOp42, nullptr, nullptr);
}

int32_t DocumentRightsMgrImpl::HasStatusPerm4(const dvfKeyObj &file, staKeyObj *status) {
    return ClientRightsMgr(Registry()).CheckDocumentFileStatusRight(file, PermDocumentOp43, status, nullptr);
}

int32_t DocumentRightsMgrImpl::HasStatusPerm5(const dvfKeyObj &file, staKeyObj *status) {
    return ClientRightsMgr(Registry()).CheckDocumentFileStatusRight(file, PermDocumentOp44, status, nullptr);
}

int32_t DocumentRightsMgrImpl::MayEditDocumentFile(const dvfKeyObj &file) {
    MgrRef<IDvfMgr> files(Registry());
    dvfData fileRow;
    if (!files || files->LoadByKey(file, fileRow, 0) != 0 || fileRow.dvfkeyi == 0)
        return 0;
    ClientRightsMgr rights(Registry());
    const kavKeyObj variant(fileRow.dvfkavkeyi);
    if (rights.CheckCatalogVariantRight(variant, kAnyState, PermAccessAllDocuments, nullptr, nullptr))
        return 1;
    if (!rights.IsKavInWork(variant) &&
        rights.CheckCatalogVariantRight(variant, kAnyState, PermDocumentOp3, nullptr, nullptr))
        return 1;
    MgrRef<IDvaMgr> variants(Registry());
    dvaData variantRow;
    if (!variants || variants->LoadByKey(dvaKeyObj(fileRow.dvfdvakeyi), variantRow) != 0 || variantRow.dvakeyi == 0)
        return 0;
    return HasDocumentGrant(dokKeyObj(variantRow.dvadokkeyi, fileRow.dvfkavkeyi));
}

int32_t DocumentRightsMgrImpl::HasDocumentGrant(const dokKeyObj &document) {
    const bnuKeyObj user = ClientRightsMgr(Registry()).GetUserKey();
    if (user.bnunamc.GetLength() == 0)
        return 0;
    ObjectMgr grants(Registry(), kDocumentGrants);
    if (const auto *kept = dynamic_cast<const bnuKeyObj *>(grants.Find(document))) {
        // A grant is the user's it was read for: another user's entry is read again.
        if (kept->bnunamc.GetLength() == 0)
            return 0;
        if (kept->bnunamc == user.bnunamc)
            return 1;
        grants.Remove(document);
    }
    MgrRef<IObzMgr> objectRights(Registry());
    obzData row;
    if (!objectRights || objectRights->LoadDocumentRight(user, document, row) != 0)
        return 0;
    const bool granted = row.obzobjkeyi != 0;
    auto *entry = new bnuKeyObj();
    if (!entry)
        return 0;
    if (granted)
        entry->bnunamc = user.bnunamc;
    if (!grants.IsAttached() || grants.Add(document, entry) != 0) {
        delete entry;
        return 0;
    }
    return granted ? 1 : 0;
}
