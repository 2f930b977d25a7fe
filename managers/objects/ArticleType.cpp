/*
 * Works out the free fields, field names and attribute types of an article type from its own rows
 * and those of its parent types. The Add methods store rows per type; the lookups recurse up the
 * parent chain and pass a depth that ends loops. Who wins differs: for field definitions and names
 * the parents come first, for attribute assignments the type itself, and for other fields only the
 * top of the chain counts. Parents are looked up in the cache at each step, so a parent that is
 * not cached counts as no parent, both when rows are added and when they are read.
 */
#include "managers/objects/ArticleType.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/FieldDefArr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/objects/NumberTexts.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ValueObject.h"

#include <initializer_list>

namespace article_type {

constexpr int16_t kArticleTypeKind = 1; // fdfmtys of an article type's definitions
constexpr int32_t kNameColumn = 3;      // atybezc
// The columns of the first free field: art's artvf1c and prs's prsvf1c.
constexpr int32_t kFirstArticleFieldColumn = 13;
constexpr int32_t kFirstPriceFieldColumn = 5;

} // namespace article_type

// A non-zero fazmans becomes 1 because Compare tests two flags for equality and subtracts them;
// with raw values 1 and 2 two mandatory assignments would not sort by number.
_AtyFaz::_AtyFaz(const fazData &row)
    : typeKey(row.fazftykeyi), mandatory(row.fazmans != 0 ? 1 : 0), number(row.faznums), flags(row.fazflgi) {
    // The order fixes the index that GetAttributeGroup takes: fazfg1s is group 0 and fazfg5s is
    // group 4.
    for (int16_t group : {row.fazfg1s, row.fazfg2s, row.fazfg3s, row.fazfg4s, row.fazfg5s})
        groups.Add(group);
}

_AtyFaz::_AtyFaz(const _AtyFaz &other)
    : ZTObject(other), typeKey(other.typeKey), mandatory(other.mandatory), number(other.number), flags(other.flags),
      groups(other.groups) {}

// The answers given to the constructor decide what is selected: (1, 0) takes the mandatory
// assignments, (0, 1) the optional ones and (1, 1) both.
int32_t _AtyFazSelect::Match(const ZTObject *obj) const {
    return static_cast<const _AtyFaz *>(obj)->mandatory ? m_mandatory : m_optional;
}

// A negative result puts a first. Mandatory number 9 against optional number 2 gives 0 - 1 = -1,
// so the flag outweighs the number; with equal flags, numbers 3 and 7 give -4. The numbers are
// widened before the subtraction, so 16-bit extremes do not overflow.
int32_t _AtyFazSelect::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto *x = static_cast<const _AtyFaz *>(a);
    const auto *y = static_cast<const _AtyFaz *>(b);
    if (x->mandatory == y->mandatory)
        return int32_t(x->number) - int32_t(y->number);
    return int32_t(y->mandatory) - int32_t(x->mandatory);
}

ArticleType::ArticleType(ZTUnknown *context, const atyData &row)
    : m_context(context), m_articleFields(kArticleFields), m_priceFields(kPriceFields) {
    m_row = row;
    ZTDiscard(m_articleFields.BuildDefaults(kArticleFields, m_row.atykeyi, article_type::kArticleTypeKind, u"artvf%ddc",
                                            context),
              "a constructor has no result; a field left without its default shows as undefined");
    ZTDiscard(
        m_priceFields.BuildDefaults(kPriceFields, m_row.atykeyi, article_type::kArticleTypeKind, u"prsvf%ddc", context),
        "a constructor has no result; a field left without its default shows as undefined");
}

ArticleType::ArticleType(const ArticleType &other)
    : ZTUnknown(other), m_context(other.m_context), m_articleFields(kArticleFields), m_priceFields(kPriceFields),
      m_propertyTypes(other.m_propertyTypes) {
    // Has to be set before the defaults are built, since they take the type's key from it.
    m_row = other.m_row;
    ZTDiscard(m_articleFields.BuildDefaults(kArticleFields, m_row.atykeyi, article_type::kArticleTypeKind, u"artvf%ddc",
                                            m_context),
              "a constructor has no result; a field left without its default shows as undefined");
    ZTDiscard(m_priceFields.BuildDefaults(kPriceFields, m_row.atykeyi, article_type::kArticleTypeKind, u"prsvf%ddc",
                                          m_context),
              "a constructor has no result; a field left without its default shows as undefined");
    ZTDiscard(m_otherFields.AppendCopies(other.m_otherFields, 0, nullptr),
              "a constructor has no result; a field not copied shows as undefined");
    ZTDiscard(m_articleFields.CopyDefined(other.m_articleFields, nullptr),
              "a constructor has no result; a field not copied shows as undefined");
    ZTDiscard(m_priceFields.CopyDefined(other.m_priceFields, nullptr),
              "a constructor has no result; a field not copied shows as undefined");
    auto &assignments = const_cast<ZTHashTable &>(other.m_assignments);
    // First and Next move a cursor inside the source table. Saving and restoring it keeps another
    // walk over the same table, which may be under way, at its place.
    assignments.SaveCursor();
    // Each table owns its entries, so the copy gets new objects instead of shared pointers. A
    // failed insert ends the loop with break, which still reaches RestoreCursor.
    for (ZTHashObj *entry = assignments.First(); entry; entry = assignments.Next())
        if (InsertOwned(m_assignments, new _AtyFaz(*static_cast<const _AtyFaz *>(entry))) != 0)
            break;
    assignments.RestoreCursor();
}

ArticleType::~ArticleType() = default;

ZTUnknown *ArticleType::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

// Key 0 stands for no parent. The result is not remembered, so a parent that enters the cache
// later is found from then on.
ArticleType *ArticleType::GetParentType() const {
    if (m_row.atyatykeyi == 0)
        return nullptr;
    ObjectMgr types(m_context, kCacheId);
    return dynamic_cast<ArticleType *>(types.Find(atyKeyObj(m_row.atyatykeyi)));
}

// Depth is the number of steps already taken from the type first asked, so each recursive call has
// to pass depth + 1. With two types that name each other as parent, the walk stops at depth 64 and
// the type reached there counts as the top of the chain.
const ArticleType *ArticleType::Parent(int32_t depth) const {
    return depth < kMaxChain ? GetParentType() : nullptr;
}

int32_t ArticleType::AddFieldDef(const fdfData &row) {
    // Rows of another kind or another type are passed over with 0, the same result as success, so
    // a caller can offer rows without sorting them first.
    if (row.fdfmtys != article_type::kArticleTypeKind || row.fdfobjkeyi != m_row.atykeyi)
        return 0;
    const ZTString name = ZTWideToString(row.fdffldc, 0);
    const ZTString family = name.Mid(0, 5);
    // Names count from 1 and the arrays from 0: "artvf7dc" splits into "artvf" and "7dc" and gives
    // index 6. The range is checked in 64 bits before the cast, so a huge number cannot wrap into
    // a valid index.
    const int64_t index = int64_t(ReadDecimalLong(name.Mid(5))) - 1;
    // A name of this family with a number out of range, such as "artvf11dc" with index 10, ends
    // here with 0 and does not become one of the other fields.
    if (family.Compare("artvf") == 0)
        return index >= 0 && index < kArticleFields ? m_articleFields.SetAt(row, 1, int32_t(index), m_context) : 0;
    if (family.Compare("prsvf") == 0)
        return index >= 0 && index < kPriceFields ? m_priceFields.SetAt(row, 1, int32_t(index), m_context) : 0;
    return m_otherFields.SetAt(row, 0, -1, m_context);
}

// Suppose the parent chain uses 3 fields and defines field 0 but not field 1. Field 0 then comes
// from the parent, field 1 from this type, and field 5 from this type without asking the parent.
// The pointer belongs to the type that holds the definition.
const FieldDef *ArticleType::FieldAt(const FieldDefArr ArticleType::*list, int32_t index, int32_t depth) const {
    const FieldDefArr &own = this->*list;
    if (const ArticleType *parent = Parent(depth); parent && index < parent->UsedCount(list, depth + 1)) {
        const FieldDef *inherited = parent->FieldAt(list, index, depth + 1);
        // An undefined or null inherited definition is passed on only where this type has no slot
        // of that index to offer instead.
        if ((inherited && inherited->IsDefined()) || index >= own.GetCount())
            return inherited;
    }
    return own.GetDef(index);
}

// Own count 4, parent 6 and grandparent 2 give 6. A negative own count is raised to 0, so callers
// can use the result as a loop bound.
int32_t ArticleType::UsedCount(const FieldDefArr ArticleType::*list, int32_t depth) const {
    int32_t count = (this->*list).GetUsedCount();
    if (const ArticleType *parent = Parent(depth)) {
        const int32_t inherited = parent->UsedCount(list, depth + 1);
        if (inherited > count)
            count = inherited;
    }
    return count < 0 ? 0 : count;
}

const FieldDef *ArticleType::GetArticleField(int32_t index) const {
    return FieldAt(&ArticleType::m_articleFields, index, 0);
}

const FieldDef *ArticleType::GetPriceField(int32_t index) const {
    return FieldAt(&ArticleType::m_priceFields, index, 0);
}

int32_t ArticleType::GetArticleFieldUsedCount() const {
    return UsedCount(&ArticleType::m_articleFields, 0);
}

int32_t ArticleType::GetPriceFieldUsedCount() const {
    return UsedCount(&ArticleType::m_priceFields, 0);
}

int32_t ArticleType::AddAttributeAssignment(const fazData &row) {
    if (row.fazatykeyi != m_row.atykeyi)
        return 0;
    // Removing first lets a row that comes again replace the earlier one. As it happens before the
    // parent check, an own entry also goes when a parent has the attribute type by now.
    m_assignments.Remove(row.fazftykeyi);
    // The parent is one step up, hence depth 1. The check sees only what the parents hold at this
    // moment, so a parent's assignments should be loaded before those of its children; if both end
    // up with one, the own entry wins in the lookups.
    if (const ArticleType *parent = Parent(0); parent && parent->HasAttributeType(row.fazftykeyi, nullptr, 1))
        return 0;
    return InsertOwned(m_assignments, new _AtyFaz(row));
}

int32_t ArticleType::HasAttributeType(const ftyKeyObj &key, int16_t *mandatory) const {
    return HasAttributeType(key.ftykeyi, mandatory, 0);
}

// The nearest assignment decides the flag. The mandatory pointer may be null; otherwise it is
// written on every path, with 0 when no type of the chain has the key.
int32_t ArticleType::HasAttributeType(int32_t key, int16_t *mandatory, int32_t depth) const {
    if (const auto *own = static_cast<const _AtyFaz *>(m_assignments.Find(key))) {
        if (mandatory)
            *mandatory = own->mandatory;
        return 1;
    }
    if (const ArticleType *parent = Parent(depth))
        return parent->HasAttributeType(key, mandatory, depth + 1);
    if (mandatory)
        *mandatory = 0;
    return 0;
}

int32_t ArticleType::AddOwnSelection(ZTKeyArr &keys, int32_t mandatoryAnswer, int32_t optionalAnswer) const {
    ZTKeyArr own;
    _AtyFazSelect selector(mandatoryAnswer, optionalAnswer);
    int32_t rc = const_cast<ZTHashTable &>(m_assignments).SelectKeys(selector, own, 1);
    // Keys already holds what the parents added. AddUnique leaves such a key at its earlier place,
    // so a repeated assignment does not move it behind the parent's others.
    for (int32_t i = 0; rc == 0 && i < own.GetCount(); ++i)
        rc = keys.AddUnique(own.GetAt(i));
    return rc;
}

int32_t ArticleType::GetAttributeTypeKeys(ZTKeyArr &keys, int32_t mandatoryOnly) const {
    // The switch is read once here and handed down, so the whole chain is ordered by the same
    // value.
    return AttributeTypeKeys(keys, mandatoryOnly, CentralConfig(m_context).GetSortAttrByMandatory(), 0);
}

// Take a parent with mandatory 10 and optional 11 and a child with mandatory 20 and optional 21.
// Without the switch the keys are 10, 11, 20, 21, with it 10, 20, 11, 21, and with mandatoryOnly
// 10, 20 in either case.
int32_t ArticleType::AttributeTypeKeys(ZTKeyArr &keys, int32_t mandatoryOnly, int32_t sortByMandatory,
                                       int32_t depth) const {
    const ArticleType *parent = Parent(depth);
    // Only the top of the chain empties the array. The types below add to it after their parent's
    // call returns, so emptying it there would lose the inherited keys.
    if (!parent) {
        keys.FreeBlock();
        return AddOwnSelection(keys, 1, mandatoryOnly ? 0 : 1);
    }
    if (mandatoryOnly || !sortByMandatory) {
        if (int32_t rc = parent->AttributeTypeKeys(keys, mandatoryOnly, sortByMandatory, depth + 1))
            return rc;
        return AddOwnSelection(keys, 1, mandatoryOnly ? 0 : 1);
    }
    ZTKeyArr optional;
    // Split starts again at this same depth and walks the whole chain itself, putting the
    // mandatory keys straight into the caller's array.
    if (int32_t rc = Split(keys, optional, depth))
        return rc;
    // A key that is mandatory in one type of the chain and optional in another is in both lists;
    // AddUnique keeps it once, in the mandatory part.
    for (int32_t i = 0; i < optional.GetCount(); ++i)
        keys.AddUnique(optional.GetAt(i));
    return 0;
}

int32_t ArticleType::SplitAttributeTypeKeys(ZTKeyArr &mandatory, ZTKeyArr &optional) const {
    return Split(mandatory, optional, 0);
}

// The recursion comes before the own selection, so in both lists inherited keys precede the type's
// own. As in AttributeTypeKeys, emptying is left to the top of the chain.
int32_t ArticleType::Split(ZTKeyArr &mandatory, ZTKeyArr &optional, int32_t depth) const {
    if (const ArticleType *parent = Parent(depth)) {
        if (int32_t rc = parent->Split(mandatory, optional, depth + 1))
            return rc;
    } else {
        mandatory.FreeBlock();
        optional.FreeBlock();
    }
    if (int32_t rc = AddOwnSelection(mandatory, 1, 0))
        return rc;
    return AddOwnSelection(optional, 0, 1);
}

CatalogType *ArticleType::GetCatalogType() const {
    return ClientCatalogTypeMgr(m_context).FindCatalogType(GetCatalogTypeKey());
}

ZTWString ArticleType::GetTranslatedName(int32_t language) const {
    return TranslatedColumn(m_context, m_row, article_type::kNameColumn, language);
}

int32_t ArticleType::FindOtherFieldDef(const ZTWString &name, FieldDef &definition) const {
    return FindOther(name, definition, 0);
}

// An other field stored in a type that has a cached parent is not consulted, not even when the top
// of the chain lacks the name.
int32_t ArticleType::FindOther(const ZTWString &name, FieldDef &definition, int32_t depth) const {
    if (const ArticleType *parent = Parent(depth))
        return parent->FindOther(name, definition, depth + 1);
    return m_otherFields.FindNamed(name, definition);
}

ZTWString ArticleType::FieldName(const FieldDefArr ArticleType::*list, int32_t index, int32_t language,
                                 int32_t depth) const {
    ZTWString name;
    // The parent is asked only for fields its chain uses. Its answer already includes its own
    // fallbacks, so a translation stored for this type shows only where the parent's translation
    // and definition name are both empty.
    if (const ArticleType *parent = Parent(depth); parent && index < parent->UsedCount(list, depth + 1))
        name = parent->FieldName(list, index, language, depth + 1);
    if (name.IsEmpty())
        name = FieldTranslation(list, index, language);
    if (name.IsEmpty())
        if (const FieldDef *definition = FieldAt(list, index, depth))
            name = definition->GetName();
    return name;
}

ZTWString ArticleType::FieldTranslation(const FieldDefArr ArticleType::*list, int32_t index, int32_t language) const {
    const bool prices = list == &ArticleType::m_priceFields;
    // Outside the free fields the column would be another of the table's (artimpc, prsprsc).
    if (index < 0 || index >= (prices ? kPriceFields : kArticleFields))
        return ZTWString();
    LanguageMgr languages(m_context);
    // The index is turned into a table column: article field 0 is column 13 and field 9 column 22,
    // price field 0 is column 5 and field 19 column 24.
    return prices ? languages.GetPriceFieldTranslation(m_row.atykeyi, index + article_type::kFirstPriceFieldColumn,
                                                       language)
                  : languages.GetArticleFieldTranslation(m_row.atykeyi, index + article_type::kFirstArticleFieldColumn,
                                                         language);
}

ZTWString ArticleType::GetArticleFieldName(int32_t index, int32_t language) const {
    return FieldName(&ArticleType::m_articleFields, index, language, 0);
}

ZTWString ArticleType::GetPriceFieldName(int32_t index, int32_t language) const {
    return FieldName(&ArticleType::m_priceFields, index, language, 0);
}

int32_t ArticleType::AddPropertyTypeKey(int32_t key) {
    return m_propertyTypes.AddUnique(key);
}

const GenericPropertyType *ArticleType::FindPropertyType(const ptyKeyObj &key) const {
    const CatalogType *type = GetCatalogType();
    return type ? type->FindPropertyType(key) : nullptr;
}

int32_t ArticleType::GetPropertyTypeList(LBArray2 &list, int32_t language) const {
    return ListPropertyTypes(GetCatalogType(), m_propertyTypes, language, 1, list);
}

int32_t ArticleType::GetAttributeTypeKeyObjs(ZTObjArr &keys, int32_t mandatoryOnly) const {
    keys.Reset(0);
    ZTKeyArr values;
    int32_t rc = GetAttributeTypeKeys(values, mandatoryOnly);
    // The first error ends the loop; the array then holds the keys added up to that point.
    for (int32_t i = 0; rc == 0 && i < values.GetCount(); ++i)
        rc = keys.Add(ftyKeyObj(values.GetAt(i)));
    return rc;
}

// The entry stays owned by the table of the type that has it, and AddAttributeAssignment for the
// same key takes it out of there, so the pointer is for immediate use.
const _AtyFaz *ArticleType::Assignment(int32_t key, int32_t depth) const {
    if (const auto *own = static_cast<const _AtyFaz *>(m_assignments.Find(key)))
        return own;
    const ArticleType *parent = Parent(depth);
    return parent ? parent->Assignment(key, depth + 1) : nullptr;
}

int16_t ArticleType::GetAttributeGroup(int32_t typeKey, int32_t group) const {
    int16_t value = 0;
    if (const _AtyFaz *assignment = Assignment(typeKey, 0))
        value = int16_t(assignment->groups.GetAt(group));
    // Group value 0 means not set. The nearest assignment alone is asked: if it has 0, the
    // attribute type's value follows directly, even when an assignment further up has another
    // value.
    if (value == 0)
        if (const AttributeType *type = ClientCatalogTypeMgr(m_context).FindAttributeType(ftyKeyObj(typeKey)))
            value = type->GetGroup(group);
    return value;
}

int32_t ArticleType::GetAttributeFlags(int32_t typeKey) const {
    const _AtyFaz *assignment = Assignment(typeKey, 0);
    int32_t flags = assignment ? assignment->flags : 0;
    // Or-ing means an assignment can add flags but not take away one the attribute type has: 0x1
    // and 0x4 give 0x5.
    if (const AttributeType *type = ClientCatalogTypeMgr(m_context).FindAttributeType(ftyKeyObj(typeKey)))
        flags |= type->GetData().ftyflgi;
    return flags;
}
