/*
 * Fills the pick lists for the fields of one chosen element or article type. A load empties the
 * field lists first; a type key of zero or less then gives numbered default labels, while a
 * positive key is looked up and its definitions run through ListTypeFields into ListField. Labels
 * and value types are kept by popup position, menu flags and menu entries by field index, and the
 * label's key links the two. LoadTypes ends by loading the fields of no type, so the type list and
 * the field lists start out matching. Results are int32_t codes with 0 for success.
 */
#include "modules/browser/BrowserFieldInfo.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/atyData.h"
#include "datamodel/etyData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ktyData.h"
#include "datamodel/mnuData.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/MenuInfoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/values/MenuInfo.h"

#include <string>
#include <utility>

namespace browser_field_info {

// Packs the block into the upper 16 bits and the number into the lower ones: Text(6, 5) is 6 *
// 65536 + 5 = 393221. The number has to stay within 0 to 65535, or it would change the block.
constexpr int32_t Text(int32_t block, int32_t number) {
    return (block << 16) | number;
}

constexpr int32_t kAllText = Text(6, 5);
constexpr int32_t kElementFieldText = Text(6, 879);
constexpr int32_t kArticleFieldText = Text(6, 880);
constexpr int32_t kPriceFieldText = Text(121, 72);

// "<all>" first, whatever the manager delivered.
int32_t WithAllFirst(LBArray2 &types) {
    // Rebuilt in a second list so that "<all>" is added before the delivered entries. Its key 0 is
    // a value that LoadFields takes as no type.
    LBArray2 listed;
    int32_t rc = listed.Add(GetTextById(kAllText), 0);
    for (int32_t i = 0; rc == 0 && i < types.GetCount(); ++i)
        rc = listed.Add(*types.GetTextAt(i), types.GetKeyAt(i));
    // If the first loop failed, types stays empty from here; if the second fails, it holds part of
    // the list. FinishTypes clears it in both cases.
    types.Clear();
    for (int32_t i = 0; rc == 0 && i < listed.GetCount(); ++i)
        rc = types.Add(*listed.GetTextAt(i), listed.GetKeyAt(i));
    return rc;
}

// The type list as the manager filled it, "<all>" first, then the fields of no type; nothing kept
// on a failure.
template <class LoadFields>
int32_t FinishTypes(int32_t rc, LBArray2 &types, LoadFields loadFields) {
    // Runs even when rc already holds a failure; that earlier code wins over one from here.
    const int32_t listed = WithAllFirst(types);
    if (rc == 0)
        rc = listed;
    // The fields are loaded once the type list stands, and a failure there empties the type list
    // as well.
    if (rc == 0)
        rc = loadFields();
    if (rc)
        types.Clear();
    return rc;
}

// Every defined field of a type, up to the lists' size; a field without a label gets its number.
// The first menu failure is answered once all fields are listed.
template <class Definition, class Label, class Fallback, class List>
int32_t ListTypeFields(int32_t size, int32_t count, Definition definitionAt, Label labelAt, Fallback fallback,
                       List list) {
    // Two kinds of failure are kept apart: a non-zero code from list ends the walk at once, while
    // menuRc is carried along and answered after the last field.
    int32_t menuRc = 0;
    // Both limits matter: with size 10, a type of 12 fields stops after index 9 and a type of 4
    // after index 3. The lists behind ListField have size slots, so a larger index would run past
    // them.
    for (int32_t i = 0; i < size && i < count; ++i) {
        const FieldDef *definition = definitionAt(i);
        if (!definition || !definition->IsDefined())
            continue;
        ZTWString label = labelAt(i, *definition);
        if (label.GetLength() == 0)
            label = fallback(i);
        if (const int32_t rc = list(i, *definition, label, menuRc))
            return rc;
    }
    return menuRc;
}

} // namespace browser_field_info

namespace bfi = browser_field_info;

// Both vectors get their final size here, and GetFieldCount reads it from m_values, so they must
// not be resized later. A negative fieldCount would become a huge size in the casts.
BrowserFieldLists::BrowserFieldLists(IModuleApp &app, int32_t fieldCount)
    : m_app(app), m_menuFlags(static_cast<size_t>(fieldCount), 0), m_values(static_cast<size_t>(fieldCount)) {
    ClearFields();
}

DataModelFactory *BrowserFieldLists::Factory() const {
    return m_app.GetDataModelFactory();
}

// Empties the contents but keeps one slot per field in m_values and m_menuFlags, which ListField
// writes by index without a check.
void BrowserFieldLists::ClearFields() {
    m_labels.Clear();
    while (m_types.GetCount() > 0)
        m_types.RemoveAt(m_types.GetCount() - 1);
    for (LBArray2 &values : m_values)
        values.Clear();
    for (int32_t &flag : m_menuFlags)
        flag = 0;
}

// The target is cleared before the source is read, so the two must be different lists. A failing
// Add leaves the entries copied so far.
int32_t BrowserFieldLists::CopyList(const LBArray2 &from, LBArray2 &to) {
    to.Clear();
    for (int32_t i = 0; i < from.GetCount(); ++i)
        if (const int32_t rc = to.Add(*from.GetTextAt(i), from.GetKeyAt(i)))
            return rc;
    return 0;
}

// A field whose menu was read but had no entries still answers 1; an index out of range answers 0.
int32_t BrowserFieldLists::HasFieldMenu(int32_t index) const {
    return index >= 0 && index < GetFieldCount() ? m_menuFlags[static_cast<size_t>(index)] : 0;
}

// An index out of range is no failure: it gives an empty list and 0, so the -1 from FieldIndexAt
// can be passed straight in.
int32_t BrowserFieldLists::GetFieldValues(LBArray2 &values, int32_t index) const {
    if (index < 0 || index >= GetFieldCount()) {
        values.Clear();
        return 0;
    }
    return CopyList(m_values[static_cast<size_t>(index)], values);
}

// With fields 0 and 2 in use, the labels carry the keys 0 and 2, so position 1 gives field 2 and
// position 2 gives -1.
int32_t BrowserFieldLists::FieldIndexAt(int32_t position) const {
    return position >= 0 && position < m_labels.GetCount() ? m_labels.GetKeyAt(position) : -1;
}

// Counts from 1 for the reader: index 0 with the separator " " gives the text followed by " 1".
ZTWString BrowserFieldLists::Numbered(int32_t textId, const char16_t *separator, int32_t index) {
    ZTWString label = GetTextById(textId);
    label += ZTWString(separator);
    const std::string digits = std::to_string(index + 1);
    // The digits are plain ASCII, so widening them char by char gives correct UTF-16.
    label += ZTWString(std::u16string(digits.begin(), digits.end()).c_str());
    return label;
}

// No field is skipped here, so popup position and field index agree. The callers run ClearFields
// first, which leaves the menu flags at 0.
int32_t BrowserFieldLists::ListDefaults(int32_t textId, const char16_t *separator) {
    for (int32_t i = 0; i < GetFieldCount(); ++i) {
        if (const int32_t rc = m_labels.Add(Numbered(textId, separator, i), i))
            return rc;
        if (const int32_t rc = m_types.Add(1))
            return rc;
    }
    return 0;
}

// The index must lie below GetFieldCount. A missing factory or menu is no failure; the field is
// then listed without a menu.
int32_t BrowserFieldLists::ListField(int32_t index, const FieldDef &definition, ZTWString label, int32_t &menuRc) {
    const fdfData &row = definition.GetData();
    if (row.fdfmnukeys != 0)
        if (DataModelFactory *factory = Factory())
            if (MenuInfo *menu = MenuInfoMgr(factory).GetMenuInfo(mnuKeyObj(row.fdfmnukeys))) {
                LBArray2 entries;
                // A failure here goes to menuRc and not to the return value, so the field still
                // gets its label and type but no menu flag.
                menuRc = menu->GetItemNames(entries);
                if (menuRc == 0) {
                    // Repeated texts once; texts differing in case both stay.
                    int32_t rc = entries.SortByText(1);
                    LBArray2 &values = m_values[static_cast<size_t>(index)];
                    for (int32_t i = 0; rc == 0 && i < entries.GetCount(); ++i) {
                        bool present = false;
                        for (int32_t j = 0; j < values.GetCount() && !present; ++j)
                            present = values.GetTextAt(j)->EqualsText(entries.GetTextAt(i)->GetText()) == 1;
                        // The key is the position among the distinct entries, not in the menu:
                        // "A", "A", "B" become "A" with key 0 and "B" with key 1.
                        if (!present)
                            rc = values.Add(*entries.GetTextAt(i), values.GetCount());
                    }
                    if (rc)
                        return rc;
                    // Set after the last entry is in, so a field whose entries could not be added
                    // does not report a menu.
                    m_menuFlags[static_cast<size_t>(index)] = 1;
                }
            }
    if (const int32_t rc = m_labels.Add(label, index))
        return rc;
    return m_types.Add(row.fdftyps);
}

// With catalogType 0 or without a factory nothing is asked of the manager, and the list is "<all>"
// alone with code 0.
int32_t ElementFieldInfo::LoadTypes(int32_t catalogType) {
    m_typeList.Clear();
    int32_t rc = 0;
    if (catalogType != 0)
        if (DataModelFactory *factory = Factory())
            rc = ClientCatalogTypeMgr(factory).GetElementTypeNames(ktyKeyObj(catalogType), m_language, m_typeList);
    return bfi::FinishTypes(rc, m_typeList, [this] { return LoadFields(0); });
}

// The lists are cleared before any exit, so a type that is not found gives empty lists and 0, not
// the fields of the type before.
int32_t ElementFieldInfo::LoadFields(int32_t elementType) {
    ClearFields();
    if (elementType <= 0)
        return ListDefaults(bfi::kElementFieldText, u"");
    DataModelFactory *factory = Factory();
    const ElementType *type = factory ? ClientCatalogTypeMgr(factory).FindElementType(etyKeyObj(elementType)) : nullptr;
    if (!type)
        return 0;
    // Names are fetched in m_language during this call; a later SetLanguage changes no label until
    // the next load.
    return bfi::ListTypeFields(
        GetFieldCount(), type->GetElementFieldCount(), [type](int32_t i) { return type->GetElementField(i); },
        [this, type](int32_t i, const FieldDef &) { return type->GetElementFieldName(i, m_language.lankeyi); },
        [](int32_t i) { return Numbered(bfi::kElementFieldText, u" ", i); },
        [this](int32_t i, const FieldDef &definition, ZTWString label, int32_t &menuRc) {
            return ListField(i, definition, std::move(label), menuRc);
        });
}

int32_t ArticleFieldInfo::LoadTypes(int32_t catalogType) {
    m_typeList.Clear();
    int32_t rc = 0;
    if (catalogType != 0)
        if (DataModelFactory *factory = Factory())
            rc = ClientCatalogTypeMgr(factory).GetArticleTypeNames(ktyKeyObj(catalogType), m_language, m_typeList);
    return bfi::FinishTypes(rc, m_typeList, [this] { return LoadFields(0); });
}

// Takes the same path as the element fields, but the type's used count bounds the walk.
int32_t ArticleFieldInfo::LoadFields(int32_t articleType) {
    ClearFields();
    if (articleType <= 0)
        return ListDefaults(bfi::kArticleFieldText, u"");
    DataModelFactory *factory = Factory();
    const ArticleType *type = factory ? ClientCatalogTypeMgr(factory).FindArticleType(atyKeyObj(articleType)) : nullptr;
    if (!type)
        return 0;
    return bfi::ListTypeFields(
        GetFieldCount(), type->GetArticleFieldUsedCount(), [type](int32_t i) { return type->GetArticleField(i); },
        [this, type](int32_t i, const FieldDef &) { return type->GetArticleFieldName(i, m_language.lankeyi); },
        [](int32_t i) { return Numbered(bfi::kArticleFieldText, u" ", i); },
        [this](int32_t i, const FieldDef &definition, ZTWString label, int32_t &menuRc) {
            return ListField(i, definition, std::move(label), menuRc);
        });
}

// The label comes from the definition's own name, without m_language. Defaults and fallbacks both
// use a space before the number, so they look alike.
int32_t PriceFieldInfo::LoadFields(int32_t articleType) {
    ClearFields();
    if (articleType <= 0)
        return ListDefaults(bfi::kPriceFieldText, u" ");
    DataModelFactory *factory = Factory();
    const ArticleType *type = factory ? ClientCatalogTypeMgr(factory).FindArticleType(atyKeyObj(articleType)) : nullptr;
    if (!type)
        return 0;
    return bfi::ListTypeFields(
        GetFieldCount(), type->GetPriceFieldUsedCount(), [type](int32_t i) { return type->GetPriceField(i); },
        [](int32_t, const FieldDef &definition) { return definition.GetName(); },
        [](int32_t i) { return Numbered(bfi::kPriceFieldText, u" ", i); },
        [this](int32_t i, const FieldDef &definition, ZTWString label, int32_t &menuRc) {
            return ListField(i, definition, std::move(label), menuRc);
        });
}
