// The catalogue descriptor of a content export run: header, properties and variants.
#include "modules/mobile/export/MobileExporter.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/fdfData.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/mobile/VeskMobileDescriptor.h"
#include "datamodel/mobile/VeskMobileProperty.h"
#include "datamodel/mobile/VeskMobileVariant.h"
#include "datamodel/pflData.h"
#include "datamodel/ptyData.h"
#include "datamodel/stoData.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientPflMgr.h"
#include "managers/proxies/ClientStoMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

#include <string>

namespace mobile_descriptor_builder {

// Object types of properties and store assignments.
constexpr int16_t kVariantTypeObject = 110;
// Used twice for the catalogue itself: to ask the type for its property types, and as part of the
// key under which each property value is read.
constexpr int16_t kCatalogObject = 130;
// The flag of field definitions and property types that go to the mobile export.
constexpr int32_t kMobileFlag = 0x40;

// The definition of a column among the field definitions of a catalogue type, or null.
const fdfData *Definition(const ZTObjArr &definitions, const std::string &column) {
    // The name is widened once before the loop, because fdffldc is compared as wide text. The
    // match is exact, and a null result tells the callers that the column is not exported.
    const ZTWString name = ZTStringToWide(ZTString(column.c_str()), 0);
    for (int32_t i = 0; i < definitions.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const fdfData *>(definitions.GetAt(i)); row && row->fdffldc == name)
            return row;
    return nullptr;
}

// Pairs a resolved label with its text, so the free-field and property loops can add the result in
// one expression.
VeskMobileProperty Property(const ZTWString &name, const ZTWString &value) {
    VeskMobileProperty property;
    property.name = name;
    property.value = value;
    return property;
}

// The free field's label: its translation for the catalogue type, else the definition's name.
using Translation = ZTWString (LanguageMgr::*)(const ZTObject &, int32_t, const ZTObject &);

// The translation method comes in as a member pointer, so catalogue, variant type and catalogue
// variant fields share one fallback rule. The table is needed only to turn the column name into
// the index the translation is looked up by.
ZTWString Label(LanguageMgr &languages, Translation translate, const ZTObject &type, const ZTDataSet2 &table,
                const std::string &column, const lanKeyObj &language, const fdfData &definition) {
    const ZTWString label = (languages.*translate)(type, table.FindColumn(column.c_str()), language);
    return label.GetLength() > 0 ? label : definition.fdfbezc;
}

// A column the row does not have gives index below zero and therefore empty text, so GetWText is
// not called with a negative index.
ZTWString ColumnText(const ZTDataSet2 &row, const std::string &column) {
    const int32_t index = row.FindColumn(column.c_str());
    return index >= 0 ? row.GetWText(index) : ZTWString();
}

} // namespace mobile_descriptor_builder

using namespace mobile_descriptor_builder;

// Fills the descriptor in the order header, catalogue free fields, catalogue properties, variants.
// The first non-zero code ends the run and is returned as it is; the descriptor then holds
// whatever was added up to that point, so its content counts only after a return of 0.
int32_t MobileExporter::BuildDescriptor(const Catalog &catalog, const lanKeyObj &language, const ZTDatum &runDate,
                                        VeskMobileDescriptor &descriptor) {
    // Properties and variants are appended below, so a descriptor used before would otherwise keep
    // its old entries.
    descriptor.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const katData &row = catalog.GetData();
    descriptor.katkeyi = row.katkeyi;
    descriptor.katexpd = runDate;
    descriptor.katvfrd = row.katvfrd;
    descriptor.katvtod = row.katvtod;
    descriptor.katbezc = row.katbezc;
    descriptor.katinac = row.katinac;
    LanguageMgr languages(factory);
    const CatalogType *type = catalog.GetCatalogType();
    // The key comes from the catalogue row and not from the type object, so the free fields can
    // still be labelled when GetCatalogType gives null.
    const ktyKeyObj typeKey(row.katktykeyi);
    if (type) {
        const ktyData &typeRow = type->GetData();
        descriptor.ktybezc = languages.GetRecordTranslation(typeRow, typeRow.FindColumn("ktybezc"), language);
    }

    ZTObjArr definitions;
    // One load serves all ten columns; Definition then searches the list in memory for each of
    // them.
    if (const int32_t rc = ClientFdfMgr(factory).LoadByObject(row.katktykeyi, 0, definitions); rc != 0)
        return rc;
    // The columns are numbered from 1, so n = 3 looks up katpf3c. Properties are added in this
    // order.
    for (int n = 1; n <= 10; ++n) {
        const std::string column = "katpf" + std::to_string(n) + "c";
        const fdfData *definition = Definition(definitions, column);
        // The flag is tested as a bit: flags 0x41 pass because 0x41 & 0x40 is 0x40, while 0x3F
        // gives 0 and the field is skipped. A column without any definition is skipped too.
        if (!definition || !(definition->fdfflgi & kMobileFlag))
            continue;
        // A marked catalogue field goes out also when it is empty.
        const ZTWString label =
            Label(languages, &LanguageMgr::GetCatalogueFieldTranslation, typeKey, row, column, language, *definition);
        if (const int32_t rc = descriptor.properties.Add(Property(label, ColumnText(row, column))); rc != 0)
            return rc;
    }

    // Property types are reached through the type object alone, so a catalogue without one gets
    // its free fields but no properties.
    if (type) {
        ZTObjArr propertyTypes;
        if (const int32_t rc = type->GetPropertyTypeKeys(kCatalogObject, propertyTypes); rc != 0)
            return rc;
        for (int32_t i = 0; i < propertyTypes.GetCount(); ++i) {
            // A list entry of another class casts to null, and a key the type does not know finds
            // no property type; both are skipped without an error.
            const auto *key = dynamic_cast<const ptyKeyObj *>(propertyTypes.GetAt(i));
            const GenericPropertyType *propertyType = key ? type->FindPropertyType(*key) : nullptr;
            if (!propertyType || !(propertyType->GetData().ptyflgi & kMobileFlag))
                continue;
            // Declared inside the loop so that no value read for an earlier property type can be
            // taken for this one.
            pflData value;
            const int32_t rc = ClientPflMgr(factory).LoadByKey(
                pflKeyObj(row.katkeyi, kCatalogObject, 0, 0, propertyType->GetData().ptykeyi), value);
            // This test has to come before the general error check: a property without a stored
            // value is normal, and its code would otherwise end the whole export. Unlike the
            // catalogue's free fields, a property with empty text is left out.
            if (rc == VESKNGERR_PFL_NOT_IN_DB || (rc == 0 && value.pflfldc.GetLength() == 0))
                continue;
            if (rc != 0)
                return rc;
            const ptyData &typeRow = propertyType->GetData();
            // The property name has no fallback here; whatever the translation of ptybezc returns
            // is used.
            const ZTWString name = languages.GetRecordTranslation(typeRow, typeRow.FindColumn("ptybezc"), language);
            if (const int32_t added = descriptor.properties.Add(Property(name, value.pflfldc)); added != 0)
                return added;
        }
    }

    ZTObjArr variantKeys;
    if (const int32_t rc = catalog.GetVariantKeys(variantKeys); rc != 0)
        return rc;
    // Each catalogue variant yields at most one entry, which carries the keys and names of its
    // variant type together with the stores and free fields of both.
    for (int32_t i = 0; i < variantKeys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kavKeyObj *>(variantKeys.GetAt(i));
        const CatalogVariant *variant = key ? catalog.GetVariant(*key) : nullptr;
        const CatalogVariantType *variantType = variant ? variant->GetVariantType() : nullptr;
        // Catches a foreign list entry, a variant that was not found and a variant without a type.
        // None of them is an error; the entry is simply missing from the descriptor.
        if (!variantType)
            continue;
        kvtData typeRow;
        variantType->GetData(typeRow);
        VeskMobileVariant entry;
        entry.kvtkeyi = typeRow.kvtkeyi;
        entry.kvtbezc = typeRow.kvtbezc;
        entry.kvtinac = typeRow.kvtinac;
        ZTObjArr stores;
        // Stores are assigned to the variant type and not to the single catalogue variant, hence
        // the type's key with the matching object type.
        if (const int32_t rc = ClientStoMgr(factory).LoadByObject(typeRow.kvtkeyi, 0, kVariantTypeObject, stores);
            rc != 0)
            return rc;
        for (int32_t s = 0; s < stores.GetCount(); ++s) {
            const auto *store = dynamic_cast<const stoData *>(stores.GetAt(s));
            // The store's stoinac is preferred and stobezc is taken only when that is empty. An
            // entry of another class gives empty text, which the next check drops.
            const ZTWString text = !store                           ? ZTWString()
                                   : store->stoinac.GetLength() > 0 ? store->stoinac
                                                                    : store->stobezc;
            if (text.GetLength() == 0)
                continue;
            // The space goes in only when something is already in the list, so texts "A", "" and
            // "B" become "A B" without leading, trailing or double blanks.
            if (entry.stolist.GetLength() > 0)
                entry.stolist += ZTWString(u" ");
            entry.stolist += text;
        }
        ZTObjArr typeDefinitions;
        // These definitions belong to the type named in the variant type's row, and both loops
        // below use them, so they are loaded once per variant.
        if (const int32_t rc = ClientFdfMgr(factory).LoadByObject(typeRow.kvtktykeyi, 0, typeDefinitions); rc != 0)
            return rc;
        const ktyKeyObj variantCatalogType(typeRow.kvtktykeyi);
        for (int n = 1; n <= 10; ++n) {
            const std::string column = "kvtvf" + std::to_string(n) + "c";
            const fdfData *definition = Definition(typeDefinitions, column);
            const ZTWString value = ColumnText(typeRow, column);
            // Here an empty value is skipped even when its field is marked, in contrast to the
            // catalogue's own fields.
            if (!definition || !(definition->fdfflgi & kMobileFlag) || value.GetLength() == 0)
                continue;
            const ZTWString label = Label(languages, &LanguageMgr::GetVariantTypeFieldTranslation, variantCatalogType,
                                          typeRow, column, language, *definition);
            if (const int32_t rc = entry.properties.Add(Property(label, value)); rc != 0)
                return rc;
        }
        const kavData &variantRow = variant->GetData();
        for (int n = 1; n <= 10; ++n) {
            const std::string column = "kavvf" + std::to_string(n) + "c";
            const fdfData *definition = Definition(typeDefinitions, column);
            // GetFreeFieldText takes an index one lower than the column number: kavvf1c is read
            // with 0 and kavvf10c with 9. Changing the loop bounds means keeping both in step.
            const ZTWString value = variant->GetFreeFieldText(n - 1);
            if (!definition || !(definition->fdfflgi & kMobileFlag) || value.GetLength() == 0)
                continue;
            // The column index must come from the catalogue variant's row, because kavvf columns
            // belong to that row and not to typeRow.
            const ZTWString label = Label(languages, &LanguageMgr::GetCatalogueVariantFieldTranslation,
                                          variantCatalogType, variantRow, column, language, *definition);
            if (const int32_t rc = entry.properties.Add(Property(label, value)); rc != 0)
                return rc;
        }
        // Added last, once stores and both sets of fields are in, so a failure earlier in the pass
        // leaves no half-filled variant in the descriptor.
        if (const int32_t rc = descriptor.variants.Add(entry); rc != 0)
            return rc;
    }
    return 0;
}
