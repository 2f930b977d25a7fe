// Creating and editing elements of a database document: the dialog's outcome stored through the
// element manager, the positions numbered again, then the placeholders, the palettes and the
// document follow. Steps already done stay done when a later one fails.
#include "app/contracts/IModJob.h"
#include "app/core/MessageIds.h"
#include "app/core/ModJobPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/staData.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientCompInheritanceMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/elementdata/ElementEdit.h"
#include "modules/elementdata/ModEleArtData.h"

#include <climits>

int16_t ModEleArtData::NewElementPositionType(int32_t configured) {
    // A missing key reads as INT_MIN, which is outside as well.
    return configured < 0 || configured > 4 ? int16_t(2) : static_cast<int16_t>(configured);
}

int32_t ModEleArtData::PrepareNewElement(const IxUIDRef &document, proData &row) const {
    DataModelFactory *factory = Factory();
    Document *dbDocument = DbDocument(document);
    if (!factory || !dbDocument)
        return VESKNGERR_DOK_NOTFOUND;
    int32_t configured = INT_MIN;
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central) {
        central->SetSectionA("PositionNumbers", 0);
        ZTDiscard(central->GetLong("DefaultType", configured, INT_MIN), "a missing key gives the default");
    }
    row.Clear();
    row.prokeyi = 0;
    row.prokatkeyi = dbDocument->GetKatKeyValue();
    row.proetykeyi = 0;
    int32_t first = 0, last = 0;
    dbDocument->GetPageRange(first, last);
    row.prosnei = first;
    row.prosnli = last;
    row.proptys = NewElementPositionType(configured);
    row.protyps = 0;
    row.prokopi = 0;
    row.provnrs = 1;
    return 0;
}

int32_t ModEleArtData::CreateEditedElement(const IxUIDRef &document, ElementEdit &edit, ZTObjArr *newKeys) {
    DataModelFactory *factory = Factory();
    Document *dbDocument = DbDocument(document);
    if (!factory || !dbDocument)
        return VESKNGERR_DOK_NOTFOUND;
    // The target variants: the document's variants of a chosen variant type.
    ZTObjArr variants, targets;
    if (const int32_t rc = dbDocument->GetKavKeys(variants))
        return rc;
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const auto &variant = static_cast<const kavKeyObj &>(*variants.GetAt(i));
        const CatalogVariant *record = dbDocument->GetCatalogVariant(variant);
        if (!record)
            continue;
        kvtKeyObj type;
        record->GetVariantTypeKey(type);
        if (edit.variantTypes.Find(type.kvtkeyi) >= 0)
            if (const int32_t rc = targets.Add(variant))
                return rc;
    }
    if (targets.GetCount() == 0)
        return 0; // no chosen variant type belongs to the document: nothing to create
    // The current order of the document's elements.
    ZTObjArr loaded;
    if (const int32_t rc = dbDocument->LoadElements(loaded))
        return rc;
    ClientElementMgr elements(factory);
    ZTObjArr created;
    if (const int32_t rc = elements.CreateElement(edit.row, targets, created))
        return rc;
    if (created.GetCount() == 0)
        return 0;
    const proKeyObj newKey = static_cast<const proKeyObj &>(*created.GetAt(0));
    for (int32_t i = 0; i < created.GetCount(); ++i)
        if (Element *element = elements.FindElement(static_cast<const proKeyObj &>(*created.GetAt(i)), 0))
            element->SetDescription(edit.description);
    // An element that starts in a workflow gets its jobs in each target variant.
    if (ModJobPtr jobs; jobs) {
        const staKeyObj status = WorkflowObjectMgr(factory).GetInitialStatus(newKey.prokeyi, 0, kElementKind);
        if (status.stakeys != 0)
            if (const int32_t rc = jobs->StartElementWorkflow(newKey, targets, status, 1))
                return rc;
    }
    // The new order: a group element stands where its first sub-element stood, any other last.
    int32_t at = loaded.GetCount();
    if (edit.row.protyps == ElementEdit::kGroupElement && edit.subElements.GetCount() > 0) {
        const int32_t first = static_cast<const proKeyObj &>(*edit.subElements.GetAt(0)).prokeyi;
        for (int32_t i = 0; i < loaded.GetCount(); ++i)
            if (static_cast<const proKeyObj &>(*loaded.GetAt(i)).prokeyi == first) {
                at = i;
                break;
            }
    }
    ZTObjArr order;
    for (int32_t i = 0; i <= loaded.GetCount(); ++i) {
        if (i == at)
            if (const int32_t rc = order.Add(proKeyObj(newKey.prokeyi, dbDocument->GetVariantKavKeyValue())))
                return rc;
        if (i < loaded.GetCount())
            if (const int32_t rc = order.Add(*loaded.GetAt(i)))
                return rc;
    }
    if (const int32_t rc = elements.SetElementNumbers(dbDocument->GetDokKey(), order))
        return rc;
    if (const int32_t rc = RenumberPositions(document, *dbDocument))
        return rc;
    if (edit.row.protyps == ElementEdit::kGroupElement)
        if (const int32_t rc = StoreSubElements(newKey, edit.subElements))
            return rc;
    // With component inheritance the new rows follow the element's master variant, when it has one.
    if (CentralConfig(factory).GetComponentInheritance()) {
        ClientCompInheritanceMgr inheritance(factory);
        proKeyObj master;
        if (const int32_t rc =
                inheritance.FindMasterElement(proKeyObj(newKey.prokeyi, dbDocument->GetVariantKavKeyValue()), master))
            return rc;
        if (master.prokeyi != 0)
            if (const int32_t rc = inheritance.InheritComponents(created, kavKeyObj(master.prokavkeyi), 0))
                return rc;
    }
    // Each created row of the document's variants takes the colours of its sections.
    for (int32_t i = 0; i < created.GetCount(); ++i) {
        const auto &key = static_cast<const proKeyObj &>(*created.GetAt(i));
        proData row;
        row.prokeyi = key.prokeyi;
        row.prokavkeyi = key.prokavkeyi;
        if (const int32_t rc = UpdateSectionColors(document, *dbDocument, row))
            return rc;
    }
    if (newKeys)
        for (int32_t i = 0; i < created.GetCount(); ++i)
            if (const int32_t rc = newKeys->Add(*created.GetAt(i)))
                return rc;
    Finish(document, MessageIds::kElementsChanged, true);
    return 0;
}

int32_t ModEleArtData::StoreSubElements(const proKeyObj &parent, const ZTObjArr &subElements) const {
    ZTKeyArr keys;
    for (int32_t i = 0; i < subElements.GetCount(); ++i)
        if (const int32_t rc = keys.Add(static_cast<const proKeyObj &>(*subElements.GetAt(i)).prokeyi))
            return rc;
    return ClientElementMgr(Factory()).StoreSubElements(parent, keys);
}

int32_t ModEleArtData::StoreEditedElement(const IxUIDRef &document, const ElementEdit &edit) {
    DataModelFactory *factory = Factory();
    Document *dbDocument = DbDocument(document);
    if (!factory || !dbDocument)
        return VESKNGERR_DOK_NOTFOUND;
    ClientElementMgr elements(factory);
    ZTObjArr scopes;
    // The description and every other edit reach the shared element only here.
    if (const int32_t rc = elements.UpdateElement(edit.row, 0, scopes))
        return rc;
    const proKeyObj key(edit.row.prokeyi, edit.row.prokavkeyi);
    if (Element *element = elements.FindElement(key, 0))
        element->SetDescription(edit.description);
    if (edit.row.protyps == ElementEdit::kGroupElement)
        if (const int32_t rc = StoreSubElements(key, edit.subElements))
            return rc;
    if (const int32_t rc = RenumberPositions(document, *dbDocument))
        return rc;
    if (const int32_t rc = elements.UpdateElementComponents(key, edit.components))
        return rc;
    for (int32_t i = 0; i < edit.properties.GetCount(); ++i) {
        const auto *property = dynamic_cast<const pflData *>(edit.properties.GetAt(i));
        if (!property)
            return ZTErr::DAT_INVAL;
        if (const int32_t rc = elements.SetElementProperty(*property))
            return rc;
    }
    if (const int32_t rc = UpdateSectionColors(document, *dbDocument, edit.row))
        return rc;
    if (const int32_t rc = UpdatePlaceholders(document, *dbDocument))
        return rc;
    Finish(document, MessageIds::kElementsChanged, true);
    return 0;
}
