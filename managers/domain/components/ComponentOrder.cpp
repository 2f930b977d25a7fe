// The order numbers of an element's components and the documents that show a component.
#include "managers/domain/components/ComponentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ObjArrObject.h"
#include "managers/sql/VeskNGErrors.h"

#include <set>
#include <utility>

namespace component_order {

constexpr int32_t kComponentDocumentStore = 4746;
// The kind of the list objects that hold documents.
constexpr int32_t kDocumentListKind = 4610;

using RowKey = std::pair<int32_t, int32_t>;

} // namespace component_order

using namespace component_order;

bool ComponentMgrImpl::NumberComponent(const komKeyObj &key, int16_t number) {
    LComponent *component = FindComponent(key, 0);
    if (!component)
        return false;
    component->SetNumber(number);
    return true;
}

int32_t ComponentMgrImpl::SetComponentOrder(const proKeyObj &element, const ZTObjArr &components, int32_t allVariants) {
    // A list with anything but component keys renumbers nothing.
    for (int32_t i = 0; i < components.GetCount(); ++i)
        if (!dynamic_cast<const komKeyObj *>(components.GetAt(i)))
            return ZTErr::DAT_INVAL;
    const int32_t variant = allVariants ? 0 : element.prokavkeyi;
    ZTObjArr elementKeys;
    if (int32_t rc = elementKeys.Add(proKeyObj(element.prokeyi, variant)))
        return rc;
    const ComponentSelector selector(Registry(), elementKeys);
    ZTObjArr present;
    const int32_t selected = variant != 0 ? SelectVariantComponentsInto(variant, selector, present, 0)
                                          : SelectComponents(selector, present, 0, 0);

    // The rows numbered from the caller's list are not numbered again.
    std::set<RowKey> numbered;
    int16_t number = 1;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*components.GetAt(i));
        if (allVariants && key.komkavkeyi != 0) {
            ZTObjArr rows;
            ZTDiscard(GetComponentVariants(key.komkeyi, rows),
                      "only the selection's code is the result; a component without variant rows numbers none");
            for (int32_t v = 0; v < rows.GetCount(); ++v) {
                const auto &row = static_cast<const komKeyObj &>(*rows.GetAt(v));
                if (NumberComponent(row, number))
                    numbered.emplace(row.komkeyi, row.komkavkeyi);
            }
        } else if (NumberComponent(key, number)) {
            numbered.emplace(key.komkeyi, key.komkavkeyi);
        }
        ++number;
    }
    for (int32_t i = 0; i < present.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*present.GetAt(i));
        if (numbered.count({key.komkeyi, key.komkavkeyi}))
            continue;
        if (NumberComponent(key, number))
            ++number;
    }
    return selected;
}

int32_t ComponentMgrImpl::GetComponentDocuments(const komKeyObj &key, ZTObjArr &documents) {
    documents.Reset(0);
    ObjectMgr store(Registry(), component_order::kComponentDocumentStore);
    if (const auto *cached = dynamic_cast<const ObjArrObject *>(store.Find(key))) {
        const int32_t rc = cached->CopyObjectsTo(documents);
        if (rc)
            documents.Reset(0);
        return rc;
    }
    if (!FindComponent(key, 0))
        return VESKNGERR_KOM_NOTFOUND;
    ZTObjArr keys;
    int32_t rc = ClientDokMgr(Registry()).KeysByComponent(key, keys);
    if (rc == 0) {
        auto *list = new ObjArrObject(Registry(), component_order::kDocumentListKind, key);
        if (!list)
            return ZTErr::ALLOCERR;
        rc = list->SetObjects(keys);
        if (rc == 0)
            rc = store.Add(key, list);
        if (rc)
            delete list;
    }
    if (rc == 0)
        rc = documents.AddCopies(keys);
    if (rc)
        documents.Reset(0);
    return rc;
}
