/*
 * Gathers the rows of element layouts and of elements by first selecting keys and then looking up
 * the object behind each key. LoadObjects chooses the path by the class of the key: rafKeyObj
 * leads to LoadRasterElementRows, proKeyObj to LoadElementComponentRows. Both append to the same
 * list, and apart from stacking entries their rows go through AddOnce, so that a row shared by
 * several keys appears once. A key that was selected but leads to no object ends the load with a
 * not-found code.
 */
#include "managers/domain/lifecycle/LoadRasterElementMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/bloData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/RasterComponentSelector.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/RasterElementSelector.h"

namespace load_raster_element_mgr_impl {

// Blob types of the rows delivered here.
constexpr int16_t kTemplateBlob = 1;
// The type is the second part of a blob key, which keeps owners with equal numbers apart: the blob
// of component 12 is found under 12, 2 and that of template 12 under 12, 1.
constexpr int16_t kComponentBlob = 2;
constexpr int16_t kAssignmentBlob = RasterComponent::kBlobType;

// A row goes in once: two layouts or elements may share an assignment, a template or a blob.
int32_t AddOnce(ZTObjArr &rows, const ZTDataSet2 &row) {
    // Only keys are compared, so if a row with the same key but other values is there already, the
    // first one stays.
    const ZTDataSetKeyComparator sameKey;
    return rows.AddIfMissing(row, &sameKey);
}

// The blob's row from the blob manager, fetched into its read-only cache when not held yet;
// missing stands for the owner's own not-found code.
int32_t AddBlob(ZTUnknown *context, const bloKeyObj &key, int32_t missing, ZTObjArr &rows) {
    // Any failure of the fetch comes back as the code in missing, so the caller learns which kind
    // of owner was affected but not the blob manager's own code. The blob stays in that manager's
    // cache and is not freed here.
    LBlob *blob = nullptr;
    if (ClientBlobMgr(context).GetBlob(key, 0, &blob) != 0 || !blob)
        return missing;
    return AddOnce(rows, blob->GetData());
}

} // namespace load_raster_element_mgr_impl

using namespace load_raster_element_mgr_impl;

int32_t LoadRasterElementMgrImpl::LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) {
    rows.Reset(0);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        int32_t rc = 0;
        if (const auto *layout = dynamic_cast<const rafKeyObj *>(keys.GetAt(i)))
            rc = LoadRasterElementRows(*layout, rows);
        else if (const auto *element = dynamic_cast<const proKeyObj *>(keys.GetAt(i)))
            rc = LoadElementComponentRows(*element, rows);
        if (rc) {
            rows.Reset(0);
            return rc;
        }
    }
    return 0;
}

// The layout's row comes first, then each assignment's row directly followed by its blob. An empty
// selection adds nothing and is not treated as an error here.
int32_t LoadRasterElementMgrImpl::LoadRasterElementRows(const rafKeyObj &key, ZTObjArr &rows) {
    ObjectMgr layouts(Registry(), RasterElement::kReadOnlyStore);
    ZTObjArr found;
    int32_t rc = layouts.Select(RasterElementSelector(key), found, 0);
    for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i) {
        const auto *layout = dynamic_cast<const RasterElement *>(layouts.Find(*found.GetAt(i)));
        rc = layout ? load_raster_element_mgr_impl::AddOnce(rows, layout->GetData()) : VESKNGERR_RAF_NOTFOUND;
    }
    if (rc)
        return rc;
    ObjectMgr assignments(Registry(), RasterComponent::kReadOnlyStore);
    // found is used a second time and has to hold assignment keys only from here on, because a key
    // that does not lead to a RasterComponent ends the load.
    rc = assignments.Select(RasterComponentSelector(key), found, 0);
    for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i) {
        const auto *assignment = dynamic_cast<const RasterComponent *>(assignments.Find(*found.GetAt(i)));
        if (!assignment)
            return VESKNGERR_RKP_NOTFOUND;
        rc = load_raster_element_mgr_impl::AddOnce(rows, assignment->GetData());
        // The blob is mandatory: an assignment without one fails the load with the assignment's
        // own not-found code.
        if (rc == 0)
            rc = AddBlob(Registry(), bloKeyObj(assignment->GetData().rkpkeyi, kAssignmentBlob, 0),
                         VESKNGERR_RKP_NOTFOUND, rows);
    }
    return rc;
}

// Delivers the element first, then each component with its stacking entries, its blob and its
// templates with their blobs. The early returns leave rows partly filled, and it is LoadObjects
// that empties it.
int32_t LoadRasterElementMgrImpl::LoadElementComponentRows(const proKeyObj &key, ZTObjArr &rows) {
    ClientElementMgr elementMgr(Registry());
    ZTObjArr found;
    int32_t rc = elementMgr.SelectElements(ElementSelector(key.prokeyi, key.prokavkeyi), found, 0);
    for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i) {
        const auto *elementKey = dynamic_cast<const proKeyObj *>(found.GetAt(i));
        const Element *element = elementKey ? elementMgr.FindElement(*elementKey, 1) : nullptr;
        rc = element ? load_raster_element_mgr_impl::AddOnce(rows, element->GetData()) : VESKNGERR_PRO_NOTFOUND;
    }
    if (rc)
        return rc;

    ClientComponentMgr componentMgr(Registry());
    ZTObjArr elementKeys;
    // The component selector works on a list of element keys, so the single key is wrapped. It is
    // the key passed in, not the keys found above.
    if ((rc = elementKeys.Add(key)) != 0)
        return rc;
    ZTObjArr components;
    if ((rc = componentMgr.SelectComponents(ComponentSelector(Registry(), elementKeys), components, 0, 0)) != 0)
        return rc;
    ObjectMgr templates(Registry(), CompTemplate::kReadOnlyCache);
    for (int32_t i = 0; rc == 0 && i < components.GetCount(); ++i) {
        // A key of another class and a component that cannot be found end the load with the same
        // code.
        const auto *componentKey = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        const LComponent *component = componentKey ? componentMgr.FindComponent(*componentKey, 0) : nullptr;
        if (!component)
            return VESKNGERR_KOM_NOTFOUND;
        const komData &row = component->GetData();
        if ((rc = load_raster_element_mgr_impl::AddOnce(rows, row)) != 0)
            return rc;
        ZTPtrArr orders;
        if ((rc = componentMgr.GetComponentZOrders(row.komkeyi, row.komkavkeyi, orders)) != 0)
            return rc;
        // Every entry goes in, even when another element delivered it before.
        for (int32_t k = 0; rc == 0 && k < orders.GetCount(); ++k) {
            // The first cast is unchecked, so orders must hold nothing but ZTHashObj pointers. The
            // second is checked, and an entry of another class ends the load.
            const auto *order = dynamic_cast<const CompZOrder *>(static_cast<ZTHashObj *>(orders.GetAt(k)));
            rc = order ? rows.Add(order->GetData()) : VESKNGERR_KOM_NOTFOUND;
        }
        if (rc == 0)
            rc = AddBlob(Registry(),
                         bloKeyObj(row.komkeyi, load_raster_element_mgr_impl::kComponentBlob, row.komkavkeyi),
                         VESKNGERR_KOM_NOTFOUND, rows);
        // A component without template has none to deliver; a selector on key 0 would take every
        // cached template.
        ZTObjArr templateKeys;
        if (rc == 0 && row.komkypkeyi != 0)
            rc = templates.Select(CompTemplateSelector(0, 0, row.komkypkeyi, 0), templateKeys, 0);
        // One kypkeyi can match several templates that differ in kypkvtkeyi, and each brings its
        // own blob; a missing blob fails the load. For a component with komkypkeyi 0 the list is
        // empty and the loop does not run.
        for (int32_t k = 0; rc == 0 && k < templateKeys.GetCount(); ++k) {
            const auto *compTemplate = dynamic_cast<const CompTemplate *>(templates.Find(*templateKeys.GetAt(k)));
            if (!compTemplate)
                return VESKNGERR_KYP_NOTFOUND;
            const kypData &templateRow = compTemplate->GetData();
            rc = load_raster_element_mgr_impl::AddOnce(rows, templateRow);
            if (rc == 0)
                rc = AddBlob(
                    Registry(),
                    bloKeyObj(templateRow.kypkeyi, load_raster_element_mgr_impl::kTemplateBlob, templateRow.kypkvtkeyi),
                    VESKNGERR_KYP_NOTFOUND, rows);
        }
    }
    return rc;
}
