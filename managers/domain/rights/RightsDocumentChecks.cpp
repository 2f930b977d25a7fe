// Rights on documents: the catalogue-variant right, then the predicate against every workflow
// status the document has in its own variant and, for the whole-catalogue answer, in the other
// variants. Whatever cannot be read denies; nothing half-read is kept for the next check.
#include "managers/domain/rights/RightsMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/abpData.h"
#include "datamodel/dokData.h"
#include "datamodel/dokFieldKeyObj.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "managers/domain/rights/RightsStores.h"
#include "managers/impl/IDvaMgr.h"
#include "managers/impl/IDvfMgr.h"
#include "managers/impl/IStaMgr.h"
#include "managers/impl/IWobMgr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/selectors/CatalogDocumentSelector.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/UserRights.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/values/ObjArrObject.h"
#include "managers/values/StatusObject.h"
#include "managers/values/UserObject.h"
#include "managers/sql/VeskNGErrors.h"

#include <algorithm>

namespace rights_document_checks {

// Used both to read the stored workflow objects and to ask for the current status, so that both
// speak of the same kind of object.
constexpr int16_t kDocumentWorkflow = 150;
constexpr int16_t kAllVariantsScope = 2;

// Status 0 is no status; a status counts once, in the order first met.
void AddStatus(std::vector<int16_t> &list, int16_t status) {
    if (status != 0 && std::find(list.begin(), list.end(), status) == list.end())
        list.push_back(status);
}

} // namespace rights_document_checks

// Stand in for the rights words of a status that is not in the status store. StatusRecord copies
// kRightsWordCount words from them, so the arrays must not be shorter than that count.
const int32_t RightsMgrImpl::kUncachedStatus[5] = {0, int32_t(0xFFFFFFFFu), int32_t(0xFFEFFFFFu),
                                                  int32_t(0xFFBFFEFFu), int32_t(0xFFFFFFFFu)};
// Used when the caller names the statuses itself; it differs from the array above in the words at
// index 2 and 3.
const int32_t RightsMgrImpl::kUncachedNamedStatus[5] = {0, int32_t(0xFFFFFFFFu), int32_t(0xFFFFFFFFu),
                                                       int32_t(0xFFFFFFFFu), int32_t(0xFFFFFFFFu)};

using namespace rights_document_checks;

// The fallback is written first and replaced only when the status is found in the store, so out is
// filled either way.
void RightsMgrImpl::StatusRecord(int16_t status, const int32_t *user, const int32_t *fallback, int32_t *out) const {
    std::copy(fallback, fallback + kRightsWordCount, out);
    if (const auto *cached =
            dynamic_cast<const StatusObject *>(rights::Find(Registry(), kStatusObjectStoreId, staKeyObj(status))))
        cached->GetRights(user, out, 0);
}

bool RightsMgrImpl::StrictRoleCheck() const {
    return CentralConfig(Registry()).GetStrictRoleCheck() != 0;
}

// Asks the predicate status by status and stops at the first refusal. With statuses 3 and 7, a 0
// for 3 means 7 is never asked. An empty list returns the starting result unchanged, which is why
// callers choose that value with care.
int32_t RightsMgrImpl::StatusLoop(const std::vector<int16_t> &statuses, const int32_t *fallback,
                                  RightsPredicate pred, int32_t *user, const int32_t *data, bool strict,
                                  int32_t result) {
    const UserObject *me = FindUser();
    if (!me || !pred)
        return 0;
    for (const int16_t status : statuses) {
        if (!result)
            break;
        // In the strict case the user's words are fetched anew for each status and overwrite the
        // caller's buffer. Otherwise the words the caller put there serve for all statuses.
        if (strict)
            me->GetStatusRights(user, staKeyObj(status));
        int32_t record[kRightsWordCount];
        StatusRecord(status, user, fallback, record);
        result = pred(user, record, data);
    }
    return result;
}

int32_t RightsMgrImpl::EvaluateStatuses(const std::vector<int16_t> &statuses, const int32_t *empty,
                                        const int32_t *fallback, RightsPredicate pred, int32_t *user,
                                        const int32_t *data, bool strict) {
    if (!pred)
        return 0;
    // Without a status the predicate is still asked once, against the record the caller chose for
    // that case.
    if (statuses.empty())
        return pred(user, empty, data);
    return StatusLoop(statuses, fallback, pred, user, data, strict, 1);
}

int32_t RightsMgrImpl::WholeCatalogAnswer(const katKeyObj &catalog, const std::vector<int16_t> &other,
                                          RightsPredicate pred, int32_t *user, const int32_t *data, bool strict) {
    // The assignment is the starting result of the loop, so it is the answer itself when no other
    // variant has a status.
    const int32_t whole = IsWholeCatalogAssigned(catalog);
    return whole ? StatusLoop(other, kUncachedStatus, pred, user, data, strict, whole) : 0;
}

// Returns 1 with a copy of the list in out, or 0 on any failure. A kept list is used without
// calling load. A freshly loaded one is stored only after load succeeded, and an empty list is
// stored too, which spares the next check the read.
int32_t RightsMgrImpl::KeptList(int32_t store, const ZTDataSet2 &key, int32_t kind,
                                const std::function<int32_t(ZTObjArr &)> &load, ZTObjArr &out) {
    out.Reset(0);
    if (auto *kept = dynamic_cast<ObjArrObject *>(rights::Find(Registry(), store, key)))
        return kept->CopyObjectsTo(out) == 0 ? 1 : 0;
    ZTObjArr loaded;
    if (load(loaded) != 0)
        return 0;
    auto *list = new ObjArrObject(Registry(), kind, key);
    if (!list || !list->GetKey() || list->SetObjects(loaded) != 0) {
        delete list;
        return 0;
    }
    if (rights::AddIfAbsent(Registry(), store, key, list) != 0)
        return 0;
    return out.CopyFrom(loaded) == 0 ? 1 : 0;
}

// A document without workflow object has no status; any other failure denies.
int32_t RightsMgrImpl::GetDocumentWorkflowObjects(const dokKeyObj &document, ZTObjArr &rows) {
    const int32_t dokkeyi = document.dokkeyi;
    // The key holds the document but not its variant, so one entry serves all variants and callers
    // must filter the rows by wobvarkeyi.
    return KeptList(
        rights::kDokField2DokWob, dokFieldKeyObj(dokkeyi, 0, rights_document_checks::kAllVariantsScope),
        rights::kDocumentWorkflowsKind,
        [this, dokkeyi](ZTObjArr &loaded) -> int32_t {
            MgrRef<IWobMgr> workflow(Registry());
            // Returning an error for key 0 keeps an entry for it from being stored.
            if (!workflow || dokkeyi == 0)
                return int32_t(VESKNGERR_MGR_NOT_AVAILABLE);
            const int32_t rc = workflow->LoadByObjectType(dokkeyi, rights_document_checks::kDocumentWorkflow, loaded);
            return rc == VESKNGERR_WOB_NOT_IN_DB ? (loaded.Reset(0), 0) : rc;
        },
        rows);
}

// A return of 1 means only that the list could be read. If no row belongs to the document's
// variant, row stays cleared, so callers must look at its content.
int32_t RightsMgrImpl::GetDocumentWorkflowObject(const dokKeyObj &document, wobData &row) {
    row.Clear();
    ZTObjArr rows;
    if (!GetDocumentWorkflowObjects(document, rows))
        return 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *found = dynamic_cast<const wobData *>(rows.GetAt(i));
        if (found && found->wobvarkeyi == document.dokkavkeyi) {
            row = *found;
            break;
        }
    }
    return 1;
}

// Looks in the open documents first, then in the catalogue documents held in memory, and reads the
// database last. On failure document is left with no usable key.
int32_t RightsMgrImpl::GetDocumentOfFile(const dvfKeyObj &file, dokKeyObj &document) {
    document.Clear();
    DocumentMgr documents(Registry());
    if (const Document *open = documents.FindDocument(file)) {
        document = open->GetVariantFileDokKey(file);
        // An open document may give no key for the file; the search then goes on with the next
        // source.
        if (document.dokkeyi != 0)
            return 1;
    }
    if (const CatalogDocument *held = documents.FindCatalogDocumentOfVariantFile(file)) {
        document = held->GetKey();
        return 1;
    }
    MgrRef<IDvfMgr> files(Registry());
    MgrRef<IDvaMgr> variants(Registry());
    dvfData fileRow;
    dvaData variantRow;
    if (!files || !variants || files->LoadByKey(file, fileRow, 0) != 0 || fileRow.dvfkeyi == 0 ||
        variants->LoadByKey(dvaKeyObj(fileRow.dvfdvakeyi), variantRow) != 0 || variantRow.dvakeyi == 0)
        return 0;
    // The two halves come from different rows: a variant row with document 40 and a file row with
    // variant 3 give the key (40, 3).
    document = dokKeyObj(variantRow.dvadokkeyi, fileRow.dvfkavkeyi);
    return 1;
}

// Sorts the statuses into those of the asked variant and those of the others. If variant 3 has
// status 5, variant 4 has 5 and variant 6 has 7, asking for variant 3 gives own {5} and other {5,
// 7}, because duplicates are removed per list only. A return of 0 means the statuses could not be
// told, which is not the same as two empty lists.
int32_t RightsMgrImpl::CollectDocumentStatuses(const dokKeyObj &document, int32_t useLoadedStatus,
                                               std::vector<int16_t> &own, std::vector<int16_t> &other) {
    own.clear();
    other.clear();
    DocumentMgr documents(Registry());
    // The statuses in memory follow the document's status changes; without the workflow-object
    // manager the current ones cannot be told there, and the stored rows decide.
    const bool inMemory = useLoadedStatus || WorkflowObjectMgr(Registry()).IsAttached();
    if (inMemory && documents.FindCatalogDocument(document)) {
        ZTObjArr keys;
        // Selected by document key with 0 in the place of the variant, as the statuses of the
        // other variants are wanted too.
        if (documents.SelectCatalogDocuments(CatalogDocumentSelector(document.dokkeyi, 0), keys, 0) != 0)
            return 0;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const dokKeyObj *>(keys.GetAt(i));
            const CatalogDocument *held = key ? documents.FindCatalogDocument(*key) : nullptr;
            if (!held)
                continue;
            const int16_t status = useLoadedStatus ? held->GetLoadedStatus() : held->GetStatus();
            AddStatus(held->GetKavKeyValue() == document.dokkavkeyi ? own : other, status);
        }
        return 1;
    }
    ZTObjArr rows;
    if (!GetDocumentWorkflowObjects(document, rows))
        return 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const wobData *>(rows.GetAt(i)))
            AddStatus(row->wobvarkeyi == document.dokkavkeyi ? own : other, row->wobstakeys);
    return 1;
}

// The variant right must be given before any status is looked at. Then all statuses of the own
// variant must allow it; their verdict is the return value. The other variants affect only out,
// which says whether the right holds for the whole catalogue.
int32_t RightsMgrImpl::CheckDocumentRight(const dokKeyObj &document, int32_t flag, RightsPredicate pred,
                                          int32_t *out, const int32_t *data, int32_t useLoadedStatus) {
    const kavKeyObj variant(document.dokkavkeyi);
    int32_t result = CheckCatalogVariantRight(variant, flag, pred, out, data);
    if (!result)
        return 0;
    std::vector<int16_t> own, other;
    katKeyObj catalog;
    const UserObject *user = FindUser();
    if (!user || !CollectDocumentStatuses(document, useLoadedStatus, own, other) || !GetKatOfKav(variant, catalog)) {
        // The variant check above was given out and may have set it, so it is cleared before
        // refusing.
        if (out)
            *out = 0;
        return 0;
    }
    int32_t record[kRightsWordCount];
    // The words for status 0 are the starting point; they stay in use for all statuses unless the
    // strict check replaces them.
    user->GetStatusRights(record, staKeyObj(0));
    const bool strict = StrictRoleCheck();
    result = EvaluateStatuses(own, NoStatusRecord, kUncachedStatus, pred, record, data, strict);
    if (out)
        *out = result ? WholeCatalogAnswer(catalog, other, pred, record, data, strict) : 0;
    return result;
}

int32_t RightsMgrImpl::CheckDocumentFileRight(const dvfKeyObj &file, int32_t flag, RightsPredicate pred,
                                              int32_t *out, const int32_t *data, int32_t useLoadedStatus) {
    if (out)
        *out = 0;
    dokKeyObj document;
    if (!GetDocumentOfFile(file, document))
        return 0;
    if (!out)
        return CheckDocumentRight(document, flag, pred, nullptr, data, useLoadedStatus);
    int32_t whole = 0;
    const int32_t result = CheckDocumentRight(document, flag, pred, &whole, data, 0);
    *out = whole;
    return result;
}

// Judges a variant against statuses named by the caller instead of those of a document. The list
// is taken as it is, without dropping 0 or duplicates. An empty list is asked against
// AllRightsRecord, not NoStatusRecord as for a document without status.
int32_t RightsMgrImpl::CheckVariantRightForStatuses(const kavKeyObj &variant, int32_t flag,
                                                    const ZTKeyArr &statuses, RightsPredicate pred, int32_t *out,
                                                    const int32_t *data) {
    if (out)
        *out = 0;
    katKeyObj catalog;
    const UserObject *user = FindUser();
    if (!user || !VariantAssigned(variant, flag, catalog))
        return 0;
    int32_t record[kRightsWordCount];
    user->GetStatusRights(record, staKeyObj(0));
    std::vector<int16_t> list;
    for (int32_t i = 0; i < statuses.GetCount(); ++i)
        list.push_back(int16_t(statuses.GetAt(i)));
    const int32_t result =
        EvaluateStatuses(list, AllRightsRecord, kUncachedNamedStatus, pred, record, data, StrictRoleCheck());
    // There are no other variants' statuses to ask here, so the catalogue assignment alone decides
    // out.
    if (out)
        *out = result ? IsWholeCatalogAssigned(catalog) : 0;
    return result;
}

// Unlike StatusRecord this has no fallback: a status missing from the store refuses.
int32_t RightsMgrImpl::AskOwnWords(const UserObject &user, int16_t status, RightsPredicate pred, int32_t *record,
                                   const int32_t *data, bool strict) {
    if (strict)
        user.GetStatusRights(record, staKeyObj(status));
    const auto *cached =
        dynamic_cast<const StatusObject *>(rights::Find(Registry(), kStatusObjectStoreId, staKeyObj(status)));
    if (!cached)
        return 0;
    int32_t words[kRightsWordCount];
    cached->GetRights(record, words, 1);
    return pred(record, words, data);
}

// Handles two cases. If the held document's loaded status differs from its current one, the
// statuses passed on the way are asked, and status receives the one that allowed it. Otherwise
// status is an input naming the single status to ask, and a null pointer gives 0.
int32_t RightsMgrImpl::CheckDocumentStatusRight(const dokKeyObj &document, RightsPredicate pred, staKeyObj *status,
                                                const int32_t *data) {
    const UserObject *user = FindUser();
    if (!user || !pred)
        return 0;
    int16_t loaded = 0, current = 0;
    std::vector<std::pair<int16_t, int16_t>> plan; // (stanums, stakeys)
    if (const CatalogDocument *held = DocumentMgr(Registry()).FindCatalogDocument(document)) {
        MgrRef<IStaMgr> statuses(Registry());
        ZTObjArr rows;
        // Statuses that cannot be read refuse at once, even if the document's status turns out to
        // be unchanged.
        if (!statuses || statuses->LoadByAbp(abpKeyObj(held->GetWorkflowValue()), rows) != 0)
            return 0;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const staData *>(rows.GetAt(i)))
                plan.emplace_back(row->stanums, row->stakeys);
        const int16_t workflow =
            WorkflowObjectMgr(Registry())
                .GetStatusKey(document.dokkeyi, document.dokkavkeyi, rights_document_checks::kDocumentWorkflow);
        // Both values stay 0 when nothing changed, which leads to the single-status case at the
        // end.
        if (held->GetLoadedStatus() != workflow) {
            loaded = held->GetLoadedStatus();
            current = workflow;
        }
    }
    int32_t record[kRightsWordCount];
    user->GetStatusRights(record, staKeyObj(0));
    const bool strict = StrictRoleCheck();
    if (loaded != 0 && current != 0) {
        // The steps between two statuses make sense only in stanums order, and the order of the
        // rows as read is not relied on.
        std::stable_sort(plan.begin(), plan.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        const auto at = [&plan](int16_t key) {
            return std::find_if(plan.begin(), plan.end(), [key](const auto &entry) { return entry.second == key; });
        };
        const auto from = at(loaded), to = at(current);
        // A status that is not part of the workflow's plan has no place in the order, so no path
        // can be walked.
        if (from == plan.end() || to == plan.end())
            return 0;
        int32_t result = 0;
        // One allowing status is enough, and the current one is not asked. With keys 5, 8, 9 in
        // order, loaded 5 and current 9, first 5 and then 8 are tried. If the current status
        // stands before the loaded one, the loop does not run and the result is 0.
        for (auto step = from; step < to && !result; ++step) {
            result = AskOwnWords(*user, step->second, pred, record, data, strict);
            if (result && status)
                *status = staKeyObj(step->second);
        }
        return result;
    }
    return status ? AskOwnWords(*user, status->stakeys, pred, record, data, strict) : 0;
}

// A file whose document cannot be found is refused, and status is then left untouched.
int32_t RightsMgrImpl::CheckDocumentFileStatusRight(const dvfKeyObj &file, RightsPredicate pred, staKeyObj *status,
                                                    const int32_t *data) {
    dokKeyObj document;
    return GetDocumentOfFile(file, document) ? CheckDocumentStatusRight(document, pred, status, data) : 0;
}
