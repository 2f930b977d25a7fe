// Rights on elements and components: the catalogue-variant right, the element's workflow
// statuses in the variant and then those of the documents it stands on; the whole-catalogue
// answer looks at the statuses of the other variants. Lists are read once per key and login.
#include "managers/domain/rights/RightsMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/proFieldKeyObj.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "managers/domain/rights/RightsStores.h"
#include "managers/impl/IDokMgr.h"
#include "managers/impl/IKomMgr.h"
#include "managers/impl/IProMgr.h"
#include "managers/impl/IWobMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/UserRights.h"
#include "managers/values/UserObject.h"
#include "managers/sql/VeskNGErrors.h"

#include <algorithm>
#include <utility>

namespace rights_element_checks {

constexpr int16_t kElementWorkflow = 170;
constexpr int16_t kAllVariantsScope = 2;

proFieldKeyObj ListKey(const proKeyObj &element) {
    return proFieldKeyObj(element.prokeyi, 0, kAllVariantsScope);
}

// No workflow object is no status, not a failure.
int32_t NoneIsEmpty(int32_t rc, ZTObjArr &rows) {
    if (rc != VESKNGERR_WOB_NOT_IN_DB)
        return rc;
    rows.Reset(0);
    return 0;
}

void AddOnce(std::vector<int32_t> &list, int32_t value) {
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

} // namespace rights_element_checks

using namespace rights_element_checks;

void RightsMgrImpl::SplitStatuses(const ZTObjArr &rows, int32_t variant, std::vector<int16_t> &own,
                                  std::vector<int16_t> &other) {
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const wobData *>(rows.GetAt(i));
        if (!row || row->wobstakeys == 0)
            continue;
        std::vector<int16_t> &list = row->wobvarkeyi == variant ? own : other;
        if (std::find(list.begin(), list.end(), row->wobstakeys) == list.end())
            list.push_back(row->wobstakeys);
    }
}

int32_t RightsMgrImpl::CollectElementVariants(const proKeyObj &element, ZTObjArr &keys) {
    const int32_t prokeyi = element.prokeyi;
    return KeptList(rights::kProField2Pro, ListKey(element), rights::kElementVariantsKind,
                    [this, prokeyi](ZTObjArr &loaded) -> int32_t {
                        MgrRef<IProMgr> elements(Registry());
                        return elements ? elements->LoadKeysByPro(prokeyi, loaded) : VESKNGERR_MGR_NOT_AVAILABLE;
                    },
                    keys);
}

int32_t RightsMgrImpl::CollectElementDocuments(const proKeyObj &element, ZTObjArr &keys) {
    const int32_t prokeyi = element.prokeyi;
    return KeptList(rights::kProField2Dok, ListKey(element), rights::kElementDocumentsKind,
                    [this, prokeyi](ZTObjArr &loaded) -> int32_t {
                        MgrRef<IDokMgr> documents(Registry());
                        return documents ? documents->KeysByElementProject(prokeyi, loaded)
                                         : VESKNGERR_MGR_NOT_AVAILABLE;
                    },
                    keys);
}

int32_t RightsMgrImpl::GetElementWorkflowObjects(const proKeyObj &element, ZTObjArr &rows) {
    const int32_t prokeyi = element.prokeyi;
    return KeptList(rights::kProField2ProWob, ListKey(element), rights::kElementWorkflowsKind,
                    [this, prokeyi](ZTObjArr &loaded) -> int32_t {
                        MgrRef<IWobMgr> workflow(Registry());
                        if (!workflow)
                            return VESKNGERR_MGR_NOT_AVAILABLE;
                        return NoneIsEmpty(workflow->LoadByObjectType(prokeyi, kElementWorkflow, loaded), loaded);
                    },
                    rows);
}

int32_t RightsMgrImpl::GetElementDocumentWorkflowObjects(const proKeyObj &element, ZTObjArr &rows) {
    ZTObjArr documents;
    if (!CollectElementDocuments(element, documents))
        return 0;
    return KeptList(rights::kProField2DokWob, ListKey(element), rights::kElementDocumentWorkflowsKind,
                    [this, &documents](ZTObjArr &loaded) -> int32_t {
                        MgrRef<IWobMgr> workflow(Registry());
                        if (!workflow)
                            return VESKNGERR_MGR_NOT_AVAILABLE;
                        if (documents.GetCount() == 0)
                            return 0;
                        return NoneIsEmpty(workflow->LoadDocumentWobs(documents, loaded), loaded);
                    },
                    rows);
}

int32_t RightsMgrImpl::GetComponentElement(const komKeyObj &component, const kavKeyObj &variant, proKeyObj &element) {
    element.Clear();
    ClientComponentMgr components(Registry());
    const LComponent *found = components.FindComponent(komKeyObj(component.komkeyi, 0), 0);
    if (!found)
        found = components.FindComponent(komKeyObj(component.komkeyi, variant.kavkeyi), 0);
    int32_t number = found ? found->GetData().komprokeyi : 0;
    if (!found) {
        MgrRef<IKomMgr> rows(Registry());
        ZTObjArr loaded;
        if (!rows || rows->LoadVariantsByKey(komKeyObj(component.komkeyi, 0), loaded) != 0 || loaded.GetCount() == 0)
            return 0;
        const auto *row = dynamic_cast<const komData *>(loaded.GetAt(0));
        number = row ? row->komprokeyi : 0;
    }
    element = proKeyObj(number, variant.kavkeyi);
    return number != 0 ? 1 : 0;
}

int32_t RightsMgrImpl::CheckElementStatuses(const kavKeyObj &variant, const proKeyObj &element, int32_t flag,
                                            RightsPredicate pred, int32_t *out, const int32_t *data,
                                            const int32_t *documentEmpty, const int32_t *documentFallback) {
    int32_t result = CheckCatalogVariantRight(variant, flag, pred, out, data);
    if (!result)
        return 0;
    const UserObject *user = FindUser();
    katKeyObj catalog;
    ZTObjArr rows, documentRows;
    if (!user || !GetKatOfKav(variant, catalog) || !GetElementWorkflowObjects(element, rows) ||
        !GetElementDocumentWorkflowObjects(element, documentRows)) {
        if (out)
            *out = 0;
        return 0;
    }
    std::vector<int16_t> own, other, documentOwn, documentOther;
    SplitStatuses(rows, variant.kavkeyi, own, other);
    SplitStatuses(documentRows, variant.kavkeyi, documentOwn, documentOther);
    for (const int16_t status : documentOther)
        if (std::find(other.begin(), other.end(), status) == other.end())
            other.push_back(status);
    int32_t record[kRightsWordCount];
    user->GetStatusRights(record, staKeyObj(0));
    const bool strict = StrictRoleCheck();
    result = EvaluateStatuses(own, NoStatusRecord, RightsMgrImpl::kUncachedStatus, pred, record, data, strict);
    if (result)
        result = EvaluateStatuses(documentOwn, documentEmpty, documentFallback, pred, record, data, strict);
    if (out)
        *out = result ? WholeCatalogAnswer(catalog, other, pred, record, data, strict) : 0;
    return result;
}

int32_t RightsMgrImpl::CheckElementRight(const proKeyObj &element, int32_t flag, RightsPredicate pred, int32_t *out,
                                         const int32_t *data) {
    return CheckElementStatuses(kavKeyObj(element.prokavkeyi), element, flag, pred, out, data, kUncachedStatus,
                                kUncachedStatus);
}

int32_t RightsMgrImpl::CheckComponentRight(const kavKeyObj &variant, const komKeyObj &component, int32_t flag,
                                           RightsPredicate pred, int32_t *out, const int32_t *data) {
    proKeyObj element;
    if (!GetComponentElement(component, variant, element)) {
        if (out)
            *out = 0;
        return 0;
    }
    // The documents of a component without status there are judged like objects without status.
    return CheckElementStatuses(variant, element, flag, pred, out, data, NoStatusRecord, kUncachedNamedStatus);
}

int32_t RightsMgrImpl::GetComponentDeniedVariants(const komKeyObj &component, int32_t flag, RightsPredicate pred,
                                                  ZTObjArr &denied, const int32_t *data) {
    denied.Reset(0);
    proKeyObj element;
    ZTObjArr variants, documents, rows, documentRows;
    const UserObject *user = FindUser();
    if (!user || !pred || !GetComponentElement(component, kavKeyObj(0), element) ||
        !CollectElementVariants(element, variants) || !CollectElementDocuments(element, documents) ||
        !GetElementWorkflowObjects(element, rows) || !GetElementDocumentWorkflowObjects(element, documentRows))
        return 0;
    std::vector<std::pair<int16_t, int32_t>> pairs; // (status, variant), repetitions kept
    for (const ZTObjArr *list : {&rows, &documentRows})
        for (int32_t i = 0; i < list->GetCount(); ++i)
            if (const auto *row = dynamic_cast<const wobData *>(list->GetAt(i)); row && row->wobstakeys != 0)
                pairs.emplace_back(row->wobstakeys, row->wobvarkeyi);
    std::vector<int32_t> refused;
    DenyByStatuses(pairs, flag, pred, data, refused);
    if (pairs.empty()) {
        int32_t record[kRightsWordCount];
        user->GetStatusRights(record, staKeyObj(0));
        std::vector<int32_t> candidates;
        for (int32_t i = 0; i < variants.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const proKeyObj *>(variants.GetAt(i)))
                AddOnce(candidates, key->prokavkeyi);
        for (int32_t i = 0; i < documents.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const dokKeyObj *>(documents.GetAt(i)))
                AddOnce(candidates, key->dokkavkeyi);
        for (const int32_t variant : candidates)
            if (!CheckCatalogVariantRight(kavKeyObj(variant), flag, pred, nullptr, nullptr) ||
                !pred(record, AllRightsRecord, data))
                refused.push_back(variant);
    }
    return DeniedAnswer(refused, denied);
}

void RightsMgrImpl::DenyByStatuses(const std::vector<std::pair<int16_t, int32_t>> &pairs, int32_t flag,
                                   RightsPredicate pred, const int32_t *data, std::vector<int32_t> &refused) {
    const UserObject *user = FindUser();
    if (!user || !pred)
        return;
    int32_t record[kRightsWordCount];
    user->GetStatusRights(record, staKeyObj(0));
    const bool strict = StrictRoleCheck();
    for (const auto &[status, variant] : pairs) {
        if (strict)
            user->GetStatusRights(record, staKeyObj(status));
        int32_t words[kRightsWordCount];
        StatusRecord(status, record, kUncachedStatus, words);
        if (!CheckCatalogVariantRight(kavKeyObj(variant), flag, pred, nullptr, nullptr) || !pred(record, words, data))
            AddOnce(refused, variant);
    }
}

int32_t RightsMgrImpl::DeniedAnswer(const std::vector<int32_t> &refused, ZTObjArr &denied) {
    for (const int32_t variant : refused)
        if (denied.Add(kavKeyObj(variant)) != 0) {
            denied.Reset(0);
            return 0;
        }
    return refused.empty() ? 1 : 0;
}

// ---- through the documents the components stand on ---------------------------------------------

int32_t RightsMgrImpl::GetElementComponents(const proKeyObj &element, ZTObjArr &rows) {
    rows.Reset(0);
    ClientComponentMgr components(Registry());
    if (ClientElementMgr(Registry()).FindElement(element, 0)) {
        ZTObjArr elements, keys;
        if (elements.Add(proKeyObj(element.prokeyi, 0)) != 0 ||
            components.SelectComponents(ComponentSelector(Registry(), elements), keys, 0, 0) != 0)
            return 0;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const LComponent *found = components.FindComponent(*static_cast<const komKeyObj *>(keys.GetAt(i)), 0))
                if (rows.Add(found->GetData()) != 0)
                    return 0;
        return 1;
    }
    MgrRef<IKomMgr> table(Registry());
    ZTKeyArr numbers;
    return table && numbers.Add(element.prokeyi) == 0 && table->LoadByProList(numbers, 0, rows) == 0 ? 1 : 0;
}

int32_t RightsMgrImpl::GetComponentRows(const komKeyObj &component, ZTObjArr &rows) {
    rows.Reset(0);
    ClientComponentMgr components(Registry());
    if (components.FindComponent(component, 0)) {
        ZTObjArr keys;
        if (components.SelectComponents(ComponentSelector(Registry(), component.komkeyi), keys, 0, 0) != 0)
            return 0;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const LComponent *found = components.FindComponent(*static_cast<const komKeyObj *>(keys.GetAt(i)), 0))
                if (rows.Add(found->GetData()) != 0)
                    return 0;
        return 1;
    }
    MgrRef<IKomMgr> table(Registry());
    return table && table->LoadVariantsByKey(component, rows) == 0 ? 1 : 0;
}

int32_t RightsMgrImpl::ComponentDocumentStatuses(const ZTObjArr &components, const ZTObjArr &documents,
                                                 std::vector<std::pair<int16_t, int32_t>> &statuses) {
    for (int32_t c = 0; c < components.GetCount(); ++c) {
        const auto *component = dynamic_cast<const komData *>(components.GetAt(c));
        for (int32_t d = 0; component && d < documents.GetCount(); ++d) {
            const auto *document = dynamic_cast<const dokKeyObj *>(documents.GetAt(d));
            if (!document || component->komdokkeyi != document->dokkeyi ||
                (component->komkavkeyi != 0 && component->komkavkeyi != document->dokkavkeyi))
                continue;
            wobData workflow;
            if (!GetDocumentWorkflowObject(*document, workflow))
                return 0;
            if (workflow.wobstakeys != 0)
                statuses.emplace_back(workflow.wobstakeys, document->dokkavkeyi);
        }
    }
    return 1;
}

int32_t RightsMgrImpl::CheckComponentsDocumentRight(const kavKeyObj &variant, const proKeyObj &element,
                                                    const ZTObjArr &components, RightsPredicate pred,
                                                    int32_t *out, const int32_t *data) {
    const UserObject *user = FindUser();
    katKeyObj catalog;
    ZTObjArr documents;
    std::vector<std::pair<int16_t, int32_t>> statuses;
    if (!user || !GetKatOfKav(variant, catalog) || !CollectElementDocuments(element, documents) ||
        !ComponentDocumentStatuses(components, documents, statuses)) {
        if (out)
            *out = 0;
        return 0;
    }
    std::vector<int16_t> own, other;
    for (const auto &[status, documentVariant] : statuses) {
        std::vector<int16_t> &list = documentVariant == variant.kavkeyi ? own : other;
        if (std::find(list.begin(), list.end(), status) == list.end())
            list.push_back(status);
    }
    int32_t record[kRightsWordCount];
    user->GetStatusRights(record, staKeyObj(0));
    const bool strict = StrictRoleCheck();
    const int32_t result = EvaluateStatuses(own, NoStatusRecord, kUncachedStatus, pred, record, data, strict);
    if (out)
        *out = result ? WholeCatalogAnswer(catalog, other, pred, record, data, strict) : 0;
    return result;
}

int32_t RightsMgrImpl::CheckElementDocumentRight(const proKeyObj &element, int32_t flag, RightsPredicate pred,
                                                 int32_t *out, const int32_t *data) {
    const kavKeyObj variant(element.prokavkeyi);
    if (!CheckCatalogVariantRight(variant, flag, pred, out, data))
        return 0;
    ZTObjArr components;
    if (!GetElementComponents(element, components)) {
        if (out)
            *out = 0;
        return 0;
    }
    return CheckComponentsDocumentRight(variant, element, components, pred, out, data);
}

int32_t RightsMgrImpl::CheckComponentDocumentRight(const kavKeyObj &variant, const komKeyObj &component,
                                                   int32_t flag, RightsPredicate pred, int32_t *out,
                                                   const int32_t *data) {
    if (!CheckCatalogVariantRight(variant, flag, pred, out, data))
        return 0;
    proKeyObj element;
    ZTObjArr components;
    if (!GetComponentElement(component, variant, element) || !GetComponentRows(component, components)) {
        if (out)
            *out = 0;
        return 0;
    }
    return CheckComponentsDocumentRight(variant, element, components, pred, out, data);
}

int32_t RightsMgrImpl::GetComponentDeniedDocumentVariants(const komKeyObj &component, int32_t flag,
                                                          RightsPredicate pred, ZTObjArr &denied,
                                                          const int32_t *data) {
    denied.Reset(0);
    proKeyObj element;
    ZTObjArr components, documents;
    std::vector<std::pair<int16_t, int32_t>> pairs;
    if (!FindUser() || !pred || !GetComponentElement(component, kavKeyObj(0), element) ||
        !GetComponentRows(component, components) || !CollectElementDocuments(element, documents) ||
        !ComponentDocumentStatuses(components, documents, pairs))
        return 0;
    std::vector<int32_t> refused;
    DenyByStatuses(pairs, flag, pred, data, refused);
    return DeniedAnswer(refused, denied);
}
