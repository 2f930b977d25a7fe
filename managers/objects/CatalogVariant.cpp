#include "managers/objects/CatalogVariant.h"

#include "datamodel/druData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientDruMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/FieldDef.h"

namespace catalog_variant {

constexpr int32_t kNameColumn = 7; // kavbezc

constexpr ZTWString kavData::*kFreeFields[] = {
    &kavData::kavvf1c, &kavData::kavvf2c, &kavData::kavvf3c, &kavData::kavvf4c, &kavData::kavvf5c,
    &kavData::kavvf6c, &kavData::kavvf7c, &kavData::kavvf8c, &kavData::kavvf9c, &kavData::kavvf10c};

// Appends the part after the separator; the separator only between two texts.
void AppendPart(ZTWString &text, const char16_t *separator, const ZTWString &part) {
    if (part.IsEmpty())
        return;
    if (!text.IsEmpty())
        text += separator;
    text += part;
}

} // namespace catalog_variant

Catalog *CatalogVariant::GetCatalog() const {
    return ClientCatalogMgr(m_context).FindCatalog(GetCatalogKey());
}

CatalogVariantType *CatalogVariant::GetVariantType() const {
    return ClientCatalogTypeMgr(m_context).FindCatalogVariantType(kvtKeyObj(m_row.kavkvtkeyi));
}

int32_t CatalogVariant::GetVariantTypeCtrs() const {
    const CatalogVariantType *type = GetVariantType();
    return type ? type->GetCtrs() : 0;
}

ZTWString CatalogVariant::GetTranslatedName(int32_t language) const {
    return TranslatedColumn(m_context, m_row, catalog_variant::kNameColumn, language);
}

Element *CatalogVariant::GetElement(const proKeyObj &key) const {
    return ClientElementMgr(m_context).FindElement(key, 0);
}

int32_t CatalogVariant::GetUsedVariantFieldCount() const {
    const Catalog *catalog = GetCatalog();
    const CatalogType *type = catalog ? catalog->GetCatalogType() : nullptr;
    return type ? type->GetUsedFieldCount(CatalogType::VariantFields) : 0;
}

ZTWString CatalogVariant::GetFreeFieldText(int32_t index) const {
    if (index < 0 || index >= 10)
        return ZTWString();
    const ZTWString &stored = m_row.*catalog_variant::kFreeFields[index];
    const Catalog *catalog = GetCatalog();
    const CatalogType *type = catalog ? catalog->GetCatalogType() : nullptr;
    const FieldDef *definition = type ? type->GetVariantField(index) : nullptr;
    return FormatByDefinition(stored, definition);
}

ZTWString CatalogVariant::GetPrintingPlantText() {
    CentralConfig config(m_context);
    if (!config.GetPrintingPlantPlanningEnabled() || !m_printingPlant.IsEmpty())
        return m_printingPlant;
    ClientDruMgr plants(m_context);
    druData plant;
    if (plants.LoadByProjectVariant(m_key, plant) != 0)
        return m_printingPlant;
    config.GetPrintingPlantPlanningTemplate(m_printingPlant);
    if (!m_printingPlant.IsEmpty()) {
        m_printingPlant.Replace(ZTWString(u"$(DRUBEZC)"), plant.drubezc, 1);
        m_printingPlant.Replace(ZTWString(u"$(DRUVF1C)"), plant.druvf1c, 1);
        m_printingPlant.Replace(ZTWString(u"$(DRUVF2C)"), plant.druvf2c, 1);
        m_printingPlant.Replace(ZTWString(u"$(DRUVF3C)"), plant.druvf3c, 1);
        m_printingPlant.Replace(ZTWString(u"$(DRUVF4C)"), plant.druvf4c, 1);
    } else {
        m_printingPlant = plant.drubezc;
        catalog_variant::AppendPart(m_printingPlant, u", ", plant.druvf1c);
        catalog_variant::AppendPart(m_printingPlant, u", ", plant.druvf3c);
        catalog_variant::AppendPart(m_printingPlant, u" ", plant.druvf4c);
    }
    return m_printingPlant;
}
