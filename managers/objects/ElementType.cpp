/*
 * Keeps the field definitions of one element type and finds them by index or by name. AddFieldDef
 * puts an accepted row into m_definitions, which FindFieldDef searches, and then, depending on its
 * name, into m_elementFields or m_otherFields. Translated names, the catalogue type and its
 * property types are not held here but asked for through the managers on each call.
 */
#include "managers/objects/ElementType.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/fdfData.h"
#include "datamodel/ptyData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/objects/NumberTexts.h"

namespace element_type {

constexpr int16_t kElementFieldKind = 2;  // fdfmtys of an element type's definitions
constexpr int32_t kNameColumn = 2;        // etybezc
constexpr int32_t kFirstFieldColumn = 27; // pro's provf1c

} // namespace element_type

ElementType::ElementType(ZTUnknown *context, const etyData &row) : m_context(context), m_key(row.etykeyi) {
    m_row = row;
    ZTDiscard(m_elementFields.BuildDefaults(kElementFields, m_row.etykeyi, element_type::kElementFieldKind,
                                            u"provf%ddc", context),
              "a constructor has no result; a field left without its default shows as undefined");
}

ElementType::ElementType(const ElementType &other)
    : ZTUnknown(other), m_context(other.m_context), m_key(other.m_key.etykeyi), m_propertyTypes(other.m_propertyTypes) {
    m_row = other.m_row;
    // The defaults come first and the other type's defined fields go over them below, so a field
    // the other type leaves undefined still has its default name.
    ZTDiscard(m_elementFields.BuildDefaults(kElementFields, m_row.etykeyi, element_type::kElementFieldKind,
                                            u"provf%ddc", m_context),
              "a constructor has no result; a field left without its default shows as undefined");
    ZTDiscard(m_otherFields.AppendCopies(other.m_otherFields, 0, nullptr),
              "a constructor has no result; a field not copied shows as undefined");
    ZTDiscard(m_elementFields.CopyDefined(other.m_elementFields, nullptr),
              "a constructor has no result; a field not copied shows as undefined");
    // m_definitions owns its objects, so each one is copied; with shared pointers both types would
    // delete them. FindFieldDef depends on the order, which the loop keeps.
    for (int32_t i = 0; i < other.m_definitions.GetCount(); ++i) {
        const auto *definition = static_cast<const FieldDef *>(other.m_definitions.GetAt(i));
        if (definition)
            m_definitions.AddOwned(new FieldDef(*definition));
    }
}

ElementType::~ElementType() = default;

ZTUnknown *ElementType::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

CatalogType *ElementType::GetCatalogType() const {
    return ClientCatalogTypeMgr(m_context).FindCatalogType(GetCatalogTypeKey());
}

ZTWString ElementType::GetTranslatedName(int32_t language) const {
    return TranslatedColumn(m_context, m_row, element_type::kNameColumn, language);
}

int32_t ElementType::AddFieldDef(const fdfData &row) {
    // A row of another kind or element type is passed over with 0, which is also the result of
    // success.
    if (row.fdfmtys != element_type::kElementFieldKind || row.fdfobjkeyi != m_row.etykeyi)
        return 0;
    auto *named = new FieldDef(m_context, row, 1);
    if (!named)
        return ZTErr::ALLOCERR;
    if (int32_t rc = m_definitions.AddOwned(named))
        return rc;
    // The row is in m_definitions by now, so FindFieldDef finds it whatever happens to it below.
    const ZTString name = ZTWideToString(row.fdffldc, 0);
    if (name.Mid(0, 5).Compare("provf") == 0) {
        // "provf3dc" gives index 2; "provf11dc" gives index 10 and sets no element field. The
        // range is tested before the index is narrowed, so a huge number cannot wrap into 0 to 9.
        const int64_t index = int64_t(ReadDecimalLong(name.Mid(5))) - 1;
        return index >= 0 && index < kElementFields ? m_elementFields.SetAt(row, 1, int32_t(index), nullptr) : 0;
    }
    return m_otherFields.SetAt(row, 0, -1, nullptr);
}

int32_t ElementType::FindOtherFieldDef(const ZTWString &name, FieldDef &definition) const {
    return m_otherFields.FindNamed(name, definition);
}

ZTWString ElementType::GetElementFieldName(int32_t index, int32_t language) const {
    // Outside the free fields the column would be another of pro's.
    if (index < 0 || index >= kElementFields)
        return ZTWString();
    // Translations go by pro's column number: index 2 asks for column 29.
    ZTWString name = LanguageMgr(m_context).GetElementFieldTranslation(
        m_row.etykeyi, index + element_type::kFirstFieldColumn, language);
    if (name.IsEmpty())
        if (const FieldDef *definition = GetElementField(index))
            name = definition->GetName();
    return name;
}

int32_t ElementType::AddPropertyTypeKey(int32_t key) {
    return m_propertyTypes.AddUnique(key);
}

const GenericPropertyType *ElementType::FindPropertyType(const ptyKeyObj &key) const {
    // The key is not compared with m_propertyTypes, so a property type is found even when this
    // element type does not list it.
    const CatalogType *type = GetCatalogType();
    return type ? type->FindPropertyType(key) : nullptr;
}

int32_t ElementType::GetPropertyTypeList(LBArray2 &list, int32_t language, int32_t sort) const {
    return ListPropertyTypes(GetCatalogType(), m_propertyTypes, language, sort, list);
}

int32_t ElementType::FindFieldDef(const ZTWString &name, fdfData &out) const {
    // Of two definitions with the same name the one added later wins.
    for (int32_t i = m_definitions.GetCount() - 1; i >= 0; --i) {
        const auto *definition = static_cast<const FieldDef *>(m_definitions.GetAt(i));
        if (definition && definition->GetData().fdffldc == name) {
            out = definition->GetData();
            return 1;
        }
    }
    // ElementTypeScope::Load reuses one row for many names and must not be left with an earlier
    // hit.
    out.Clear();
    return 0;
}
