// Settings of an open document changed in its cached objects; the next save writes them.
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/selectors/CatalogDocumentSelector.h"
#include "managers/objects/KtyDocumentScope.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/config/ScopeFields.h"

namespace {

// The scope of the document columns that stay alike in every catalogue variant.
constexpr int32_t kSharedDocumentScope = 2;

} // namespace

int32_t DocumentMgrImpl::UpdateCatalogDocument(const dokData &row) {
    ObjectMgr store(Registry(), kCatalogDocumentStore);
    auto *cached = dynamic_cast<CatalogDocument *>(store.Find(dokKeyObj(row.dokkeyi, row.dokkavkeyi)));
    if (!cached)
        return 0;
    // Line breaks alone (CR LF against LF) are no change.
    ZTKeyArr changed;
    if (const int32_t rc = cached->GetData().GetChangedColumns(row, changed))
        return rc;
    if (changed.GetCount() == 0)
        return 0;
    // Taken before the row changes: the new row may name another catalogue.
    const KtyDocumentScope *scope = cached->GetDocumentScopeFields();
    const ScopeFields *shared = scope ? scope->GetScope(kSharedDocumentScope) : nullptr;
    cached->SetDataRaw(row);
    cached->GetState().Change(2);
    if (!shared)
        return 0;
    ZTKeyArr copied;
    for (int32_t i = 0; i < changed.GetCount(); ++i)
        if (shared->HasColumn(changed.GetAt(i)))
            if (const int32_t rc = copied.Add(changed.GetAt(i)))
                return rc;
    if (copied.GetCount() == 0)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = SelectCatalogDocuments(CatalogDocumentSelector(row.dokkeyi), keys, 0))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const dokKeyObj *>(keys.GetAt(i));
        if (key->dokkavkeyi == row.dokkavkeyi)
            continue;
        auto *other = dynamic_cast<CatalogDocument *>(store.Find(*key));
        if (!other)
            continue;
        dokData values = other->GetData();
        if (const int32_t rc = values.CopyColumns(row, copied))
            return rc;
        other->SetDataRaw(values);
        other->GetState().Change(2);
    }
    return 0;
}

namespace document_settings {

// The cached elements of the catalogue on the row's page range, deleted ones left out.
int32_t SelectElementsOfRow(ZTUnknown *registry, const dokData &row, ZTObjArr &keys) {
    return ClientElementMgr(registry).SelectCatalogElements(katKeyObj(row.dokkatkeyi), row.doksnei, row.doksnli,
                                                            keys);
}

// The template of the document variant: the cached one, else its row.
int32_t VariantTemplate(ZTUnknown *registry, int32_t dvakeyi, int32_t &templateKey) {
    templateKey = 0;
    ObjectMgr store(registry, DocumentMgrImpl::kVariantStore);
    if (const auto *cached = dynamic_cast<const DocumentVariant *>(store.Find(dvaKeyObj(dvakeyi)))) {
        templateKey = cached->GetData().dvavgbkeyi;
        return 0;
    }
    dvaData row;
    const int32_t rc = ClientDvaMgr(registry).LoadByKey(dvaKeyObj(dvakeyi), row);
    if (rc == 0)
        templateKey = row.dvavgbkeyi;
    return rc;
}

} // namespace document_settings

int32_t DocumentMgrImpl::ChangeDocumentSettings(const dvfKeyObj &file, const dokData &documentRow,
                                                int32_t templateKey, int32_t gridKey, const ZTWString &variantName,
                                                ZTNotify *notifier) {
    using namespace document_settings;
    Document *document = FindDocument(file);
    if (!document)
        return 0;
    DocumentVariant *variant = document->GetVariant();
    if (!variant)
        return VESKNGERR_DVA_NOTFOUND;
    const CatalogDocument *catalogDocument = document->GetCatalogDocument();
    if (!catalogDocument)
        return VESKNGERR_DOK_NOTFOUND;
    const dokData cached = catalogDocument->GetData();
    const vgbKeyObj oldTemplate = document->GetVgbKey();
    dokData row = documentRow;

    const bool templateChanged = templateKey != oldTemplate.vgbkeyi;
    bool resetComponents = templateChanged;
    const bool variantChanged = row.dokdvakeyi != cached.dokdvakeyi;
    if (variantChanged && !resetComponents) {
        int32_t cachedVariantTemplate = 0;
        if (const int32_t rc = VariantTemplate(Registry(), cached.dokdvakeyi, cachedVariantTemplate))
            return rc;
        resetComponents = cachedVariantTemplate != oldTemplate.vgbkeyi;
    }

    ClientElementMgr elements(Registry());
    ZTObjArr elementKeys;
    bool selected = false;
    if (resetComponents) {
        if (const int32_t rc = SelectElementsOfRow(Registry(), row, elementKeys))
            return rc;
        selected = true;
        for (int32_t i = 0; i < elementKeys.GetCount(); ++i)
            if (Element *element = elements.FindElement(*static_cast<const proKeyObj *>(elementKeys.GetAt(i)), 0))
                if (const int32_t rc = element->SetRasterField(0))
                    return rc;
    }

    if (templateChanged) {
        if (document->VariantMatchesTemplate())
            row.dokvgbkeyi = templateKey;
        DocTemplateMgr templates(Registry());
        DocTemplate *loaded = nullptr;
        if (const int32_t rc = templates.LoadTemplate(vgbKeyObj(templateKey), 0, notifier, &loaded))
            return rc;
        variant->SetTemplate(vgbKeyObj(templateKey));
        if (const int32_t rc = templates.ReleaseTemplate(oldTemplate, 0))
            return rc;
    }

    if (variantChanged) {
        if (!selected)
            if (const int32_t rc = SelectElementsOfRow(Registry(), row, elementKeys))
                return rc;
        ClientComponentMgr components(Registry());
        for (int32_t i = 0; i < elementKeys.GetCount(); ++i) {
            const auto &elementKey = *static_cast<const proKeyObj *>(elementKeys.GetAt(i));
            const Element *element = elements.FindElement(elementKey, 0);
            if (!element)
                continue;
            ZTObjArr componentKeys;
            if (const int32_t rc = element->LoadComponents(componentKeys))
                return rc;
            const kavKeyObj elementVariant(elementKey.prokavkeyi);
            for (int32_t k = 0; k < componentKeys.GetCount(); ++k) {
                const auto &componentKey = *static_cast<const komKeyObj *>(componentKeys.GetAt(k));
                LComponent *component = components.FindComponent(componentKey, 0);
                if (!component)
                    continue;
                const int32_t placed = document->FindInVariantFiles(componentKey, &elementVariant);
                if (const int32_t rc = component->SetDocument(placed ? row.dokkeyi : 0, -1))
                    return rc;
            }
        }
    }

    variant->SetRaster(gridKey);
    variant->SetName(variantName);
    return UpdateCatalogDocument(row);
}
