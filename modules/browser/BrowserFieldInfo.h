// What the element browser's field criteria show: the element or article types of a project
// type, the labels of a type's fields in use (keyed by field index, so unused fields leave
// gaps), each field's value type and, for fields with a popup menu, the menu's distinct entries.
// A criteria row's popup lists the labels in order; its position is mapped to the field index
// (FieldIndexAt) before a field's menu or values are asked for.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/lanData.h"

#include <cstdint>
#include <vector>

class ArticleType;
class DataModelFactory;
class FieldDef;
class IModuleApp;

// The lists of one kind of field (element, article or price fields).
class BrowserFieldLists {
public:
    BrowserFieldLists(IModuleApp &app, int32_t fieldCount);

    void SetLanguage(const lanKeyObj &language) { m_language = language; }
    void ClearFields();
    [[nodiscard]] int32_t GetFieldLabels(LBArray2 &labels) const { return CopyList(m_labels, labels); }
    [[nodiscard]] int32_t GetFieldTypes(ZTKeyArr &types) const { return types.AssignKeys(m_types); }
    int32_t HasFieldMenu(int32_t index) const;
    [[nodiscard]] int32_t GetFieldValues(LBArray2 &values, int32_t index) const;
    // The field index listed at the popup position, -1 beyond the list.
    int32_t FieldIndexAt(int32_t position) const;
    int32_t GetFieldCount() const { return static_cast<int32_t>(m_values.size()); }

protected:
    [[nodiscard]] static int32_t CopyList(const LBArray2 &from, LBArray2 &to);
    DataModelFactory *Factory() const;
    // Ten or twenty default labels, each field of value type 1.
    [[nodiscard]] int32_t ListDefaults(int32_t textId, const char16_t *separator);
    // The field at the index listed with its label, type and menu entries; the menu's code.
    [[nodiscard]] int32_t ListField(int32_t index, const FieldDef &definition, ZTWString label, int32_t &menuRc);
    static ZTWString Numbered(int32_t textId, const char16_t *separator, int32_t index);

    IModuleApp &m_app;
    lanKeyObj m_language;
    std::vector<int32_t> m_menuFlags;
    LBArray2 m_labels;
    ZTKeyArr m_types;
    std::vector<LBArray2> m_values;
};

// The types of a project type with "<all>" first, and the fields of one of them.
class BrowserTypedFieldLists : public BrowserFieldLists {
public:
    using BrowserFieldLists::BrowserFieldLists;
    [[nodiscard]] int32_t GetTypes(LBArray2 &types) const { return CopyList(m_typeList, types); }

protected:
    LBArray2 m_typeList;
};

class ElementFieldInfo : public BrowserTypedFieldLists {
public:
    explicit ElementFieldInfo(IModuleApp &app) : BrowserTypedFieldLists(app, 10) {}
    [[nodiscard]] int32_t LoadTypes(int32_t catalogType);
    [[nodiscard]] int32_t LoadFields(int32_t elementType);
};

class ArticleFieldInfo : public BrowserTypedFieldLists {
public:
    explicit ArticleFieldInfo(IModuleApp &app) : BrowserTypedFieldLists(app, 10) {}
    [[nodiscard]] int32_t LoadTypes(int32_t catalogType);
    [[nodiscard]] int32_t LoadFields(int32_t articleType);
};

class PriceFieldInfo : public BrowserFieldLists {
public:
    explicit PriceFieldInfo(IModuleApp &app) : BrowserFieldLists(app, 20) {}
    // The price fields of the article type.
    [[nodiscard]] int32_t LoadFields(int32_t articleType);
};
