/*
 * Holds what a catalogue type defines for its family and sorts incoming definitions into place.
 * The constructor fills six fixed lists with default field definitions; AddFieldDef then replaces
 * a default according to the prefix and number in the stored name, or puts the definition into
 * m_other. Property types are owned here in a hash table and visited through one shared walk.
 * Variant, element, article and attribute types stay with the catalogue-type manager, to which the
 * calls are passed on with this type's key, a cluster key or the key asked for. The document scope
 * is built from this object on demand, so the definitions should be loaded before it is first
 * requested.
 */
#include "managers/objects/CatalogType.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/atyData.h"
#include "datamodel/cltData.h"
#include "datamodel/etyData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/ptyData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/objects/NumberTexts.h"

#include <cstring>

namespace catalog_type {

// Ties a fixed list to its column names: the prefix recognises a stored name, the format produces
// the default names, and the size limits the index.
struct ListName {
    const char *prefix;
    const char16_t *format; // of the default names
    int32_t size;
};

// By CatalogType::FieldList.
constexpr ListName kListNames[] = {{"katpf", u"katpf%ddc", 10}, {"kavvf", u"kavvf%ddc", 10}, {"dokvf", u"dokvf%dc", 10},
                                   {"dpgvf", u"dpgvf%dc", 5},   {"kvtvf", u"kvtvf%dc", 10},  {"rfpvf", u"rfpvf%dc", 5}};
constexpr int32_t kNameColumn = 5; // ktybezc
constexpr int16_t kTypeFields = 0; // fdfmtys of a catalogue type's definitions

} // namespace catalog_type

CatalogType::CatalogType(ZTUnknown *context, const ktyData &row) : m_context(context), m_scope(context) {
    // The row must be in place before BuildDefaults runs, because the defaults carry its ktykeyi.
    m_row = row;
    m_propertyTypes.SetUnique(1);
    ZTDiscard(BuildDefaults(), "a constructor has no result; a field left without its default shows as undefined");
}

CatalogType::~CatalogType() = default;

// Stops at the first list that fails, which leaves the lists after it without defaults. The other
// fields have no defaults and are emptied in either case.
int32_t CatalogType::BuildDefaults() {
    int32_t rc = 0;
    for (int32_t list = 0; rc == 0 && list < kLists; ++list)
        rc = m_lists[list].BuildDefaults(catalog_type::kListNames[list].size, m_row.ktykeyi, catalog_type::kTypeFields,
                                         catalog_type::kListNames[list].format, m_context);
    m_other.DeleteAll(0);
    return rc;
}

kvtKeyObj CatalogType::GetVariantTypeKey() const {
    return kvtKeyObj(m_row.ktykvtkeyi);
}

vgbKeyObj CatalogType::GetDocTemplateKey(int16_t *version) const {
    // The template row is loaded only for a caller that wants the version; the key alone comes
    // straight from the own row.
    if (version) {
        *version = 0;
        if (m_row.ktyvgbkeyi != 0) {
            ClientVgbMgr templates(m_context);
            vgbData row;
            // If the row cannot be read, the version stays 0 and the key is still returned, so the
            // caller gets no error code.
            if (templates.LoadByKey(vgbKeyObj(m_row.ktyvgbkeyi), row) == 0)
                *version = row.vgbvnrs;
        }
    }
    return vgbKeyObj(m_row.ktyvgbkeyi);
}

// Changes the row in memory only; the result is always 0.
int32_t CatalogType::SetDocTemplateKey(const vgbKeyObj &key) {
    m_row.ktyvgbkeyi = key.vgbkeyi;
    return 0;
}

ZTWString CatalogType::GetTranslatedName(int32_t language) const {
    return TranslatedColumn(m_context, m_row, catalog_type::kNameColumn, language);
}

// "katpf03c" has prefix "katpf" and number 3, so it replaces entry 2 of the catalogue fields.
// "dokvf11c" gives index 10 in a list of 10 and is ignored. A name without a known prefix goes to
// the other fields. Rows of another kind or another type return 0 as well, so 0 does not prove
// that the definition was taken.
int32_t CatalogType::AddFieldDef(const fdfData &row) {
    if (row.fdfmtys != catalog_type::kTypeFields || row.fdfobjkeyi != m_row.ktykeyi)
        return 0;
    const ZTString name = ZTWideToString(row.fdffldc, 0);
    const char *text = name.GetText();
    // The number from the sixth character on, as atol reads it; 64-bit so that no value wraps.
    const int64_t index = int64_t(ReadDecimalLong(name.Mid(5))) - 1;
    // A name of fewer than five characters cannot hold a prefix and falls through to the other
    // fields.
    if (std::strlen(text) >= 5)
        for (int32_t list = 0; list < kLists; ++list) {
            if (std::strncmp(text, catalog_type::kListNames[list].prefix, 5) != 0)
                continue;
            // A known prefix settles where the name belongs: a bad number drops the row and does
            // not send it to the other fields. The bare name "katpf" reads as number 0, gives
            // index -1 and ends here.
            if (index < 0 || index >= catalog_type::kListNames[list].size)
                return 0;
            return m_lists[list].SetAt(row, 1, int32_t(index), nullptr);
        }
    // There is no fixed place for such a name, so index -1 asks for it to be appended.
    return m_other.SetAt(row, 0, -1, nullptr);
}

const FieldDef *CatalogType::FindOtherField(const ZTWString &name) const {
    return m_other.FindLastNamed(name);
}

int32_t CatalogType::FindOtherFieldDef(const ZTWString &name, FieldDef &definition) const {
    return m_other.FindNamed(name, definition);
}

// The result is the address of a member and so never null, even when Build has failed; a caller
// cannot see the failure from it. After a successful build the scope is kept, and later calls of
// AddFieldDef do not cause a new one.
const KtyDocumentScope *CatalogType::GetDocumentScope() {
    if (m_scopeLoaded == 0 && m_scope.Build(*this) == 0)
        m_scopeLoaded = 1;
    return &m_scope;
}

int32_t CatalogType::AddPropertyType(const ptyData &row) {
    if (row.ptykeyi == 0)
        return 0;
    // Checked before the new object is created, so a duplicate costs no allocation and the held
    // object keeps its address.
    if (m_propertyTypes.Find(row.ptykeyi))
        return ZTErr::HSH_DUPKEY;
    return InsertOwned(m_propertyTypes, new GenericPropertyType(m_context, row));
}

const GenericPropertyType *CatalogType::FindPropertyType(const ptyKeyObj &key) const {
    return static_cast<const GenericPropertyType *>(m_propertyTypes.Find(key.ptykeyi));
}

// Walking moves the cursor inside the table, hence the const_cast in a const method. The cursor is
// saved and restored so that a walk already under way in a caller keeps its place.
template <class Visit> int32_t CatalogType::ForPropertyTypes(int32_t kind, Visit visit) const {
    auto &types = const_cast<ZTHashTable &>(m_propertyTypes);
    types.SaveCursor();
    int32_t rc = 0;
    // An error ends the loop through its condition and not by a return, so RestoreCursor is
    // reached on that path too.
    for (ZTHashObj *entry = types.First(); entry && rc == 0; entry = types.Next()) {
        const auto &type = *static_cast<const GenericPropertyType *>(entry);
        // Because 0 means every kind, property types whose ptyotys is 0 cannot be selected on
        // their own.
        if (kind == 0 || type.GetData().ptyotys == kind)
            rc = visit(type);
    }
    types.RestoreCursor();
    return rc;
}

// The visitor hands back the result of Add, so the first failure stops the walk and the keys
// collected up to then stay in the list.
int32_t CatalogType::GetPropertyTypeKeys(int32_t kind, ZTObjArr &keys) const {
    keys.Reset(0);
    return ForPropertyTypes(kind, [&](const GenericPropertyType &type) { return keys.Add(type.GetKey()); });
}

int32_t CatalogType::GetPropertyTypeList(int32_t kind, LBArray2 &list) const {
    list.Clear();
    return ForPropertyTypes(kind, [&](const GenericPropertyType &type) {
        return list.Add(type.GetData().ptybezc, type.GetData().ptykeyi);
    });
}

// The proxy lives only for this statement. The object returned belongs to the manager, so the
// caller must not delete it; the same holds for the three lookups that follow.
CatalogVariantType *CatalogType::GetVariantType(const kvtKeyObj &key) const {
    return ClientCatalogTypeMgr(m_context).FindCatalogVariantType(key);
}

ElementType *CatalogType::GetElementType(const etyKeyObj &key) const {
    return ClientCatalogTypeMgr(m_context).FindElementType(key);
}

ArticleType *CatalogType::GetArticleType(const atyKeyObj &key) const {
    return ClientCatalogTypeMgr(m_context).FindArticleType(key);
}

AttributeType *CatalogType::GetAttributeType(const ftyKeyObj &key) const {
    return ClientCatalogTypeMgr(m_context).FindAttributeType(key);
}

int32_t CatalogType::GetVariantTypeKeys(ZTObjArr &keys) const {
    return ClientCatalogTypeMgr(m_context).GetVariantTypeKeys(GetKey(), keys);
}

int32_t CatalogType::GetVariantTypeNames(int32_t language, LBArray2 &names) const {
    return ClientCatalogTypeMgr(m_context).GetVariantTypeNamesTranslated(GetKey(), lanKeyObj(language), names, 0);
}

// The cluster alone selects the variant types; the key of this catalogue type plays no part, here
// or in GetClusterVariantTypeNames.
int32_t CatalogType::GetClusterVariantTypeKeys(const cltKeyObj &cluster, ZTObjArr &keys) const {
    return ClientCatalogTypeMgr(m_context).GetVariantTypeKeysOfCluster(cluster, keys);
}

int32_t CatalogType::GetClusterVariantTypeNames(const cltKeyObj &cluster, int32_t language, LBArray2 &names) const {
    return ClientCatalogTypeMgr(m_context).GetVariantTypeNamesOfCluster(cluster, lanKeyObj(language), names);
}

int32_t CatalogType::GetElementTypeKeys(ZTObjArr &keys) const {
    return ClientCatalogTypeMgr(m_context).GetElementTypeKeys(GetKey(), keys);
}

int32_t CatalogType::GetElementTypeNames(int32_t language, LBArray2 &names) const {
    return ClientCatalogTypeMgr(m_context).GetElementTypeNames(GetKey(), lanKeyObj(language), names);
}

int32_t CatalogType::GetArticleTypeKeys(ZTObjArr &keys) const {
    return ClientCatalogTypeMgr(m_context).GetArticleTypeKeys(GetKey(), keys);
}

int32_t CatalogType::GetArticleTypeNames(int32_t language, LBArray2 &names) const {
    return ClientCatalogTypeMgr(m_context).GetArticleTypeNames(GetKey(), lanKeyObj(language), names);
}

int32_t CatalogType::GetAttributeTypeKeys(ZTObjArr &keys) const {
    // Emptied here, whereas GetElementTypeKeys and GetArticleTypeKeys pass the caller's container
    // on as it comes.
    keys.Reset(0);
    return ClientCatalogTypeMgr(m_context).GetAttributeTypeKeys(GetKey(), keys);
}

int32_t CatalogType::GetDocTemplateList(LBArray2 &names) const {
    return DocTemplateMgr(m_context).ListCatalogTypeTemplates(GetKey(), names, 0, nullptr);
}
