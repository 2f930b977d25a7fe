#include "modules/elementdata/GenericPropertyListBoxData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/artData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/ptyData.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace generic_property_list {

constexpr int32_t Text(int32_t block, int32_t n) {
    return (block << 16) | n;
}

constexpr int16_t kColumnWidth = 40;

// The element number, variant and price number of a key of either class.
struct Shown {
    int32_t number = 0, variant = 0, price = 0;
};

Shown ShownOf(const ZTDataSet2 &key) {
    if (const auto *element = dynamic_cast<const proKeyObj *>(&key))
        return {element->prokeyi, element->prokavkeyi, 0};
    if (const auto *price = dynamic_cast<const prsKeyObj *>(&key))
        return {price->prsartkeyi, price->prskavkeyi, price->prsnums};
    return {};
}

} // namespace generic_property_list

namespace gpl = generic_property_list;

GenericPropertyListBoxData::GenericPropertyListBoxData(IModuleApp *app) : MCData2(kListId), m_app(app) {}

GenericPropertyListBoxData::~GenericPropertyListBoxData() {
    m_properties.Clear();
    m_propertyTypes.Clear();
}

int32_t GenericPropertyListBoxData::DefineColumns() {
    if (const int32_t rc = AddColumnWithTextId(kNameColumn, 1, gpl::Text(6, 33), gpl::kColumnWidth, 21362, -1))
        return rc;
    return AddColumnWithTextId(kValueColumn, 1, gpl::Text(6, 34), gpl::kColumnWidth, 21363, -1);
}

ZTWString GenericPropertyListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    if (columnId == kNameColumn) {
        const int32_t at = m_propertyTypes.FindKey(rowKey);
        return at >= 0 ? *m_propertyTypes.GetTextAt(at) : ZTWString();
    }
    if (columnId == kValueColumn)
        if (const auto *value = static_cast<const GenericProperty *>(m_properties.Find(rowKey)))
            return value->GetValue();
    return ZTWString();
}

template <class Owner> int32_t GenericPropertyListBoxData::TakeValues(const Owner &owner) {
    m_properties.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    for (int32_t i = 0; i < m_propertyTypes.GetCount(); ++i) {
        const int32_t type = m_propertyTypes.GetKeyAt(i);
        GenericProperty *value = nullptr;
        if (const GenericProperty *stored = owner(type)) {
            value = static_cast<GenericProperty *>(stored->Clone());
        } else {
            pflData row;
            row.Clear();
            row.pflptykeyi = type;
            value = new GenericProperty(factory, row, 1);
        }
        if (!value)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = m_properties.Insert(value)) {
            delete value;
            return rc;
        }
        if (const int32_t rc = AddRow(type))
            return rc;
    }
    return 0;
}

int32_t GenericPropertyListBoxData::Fill(const ZTDataSet2 *key, int32_t force) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const int32_t classId = key ? key->GetClassId() : 0;
    int32_t rc = 0;
    if (classId == 0) {
        m_objectClassId = m_objectNumber = m_priceNumber = m_variantNumber = m_typeNumber = 0;
        m_properties.Clear();
        m_propertyTypes.Clear();
        ClearRows();
    } else {
        const gpl::Shown shown = gpl::ShownOf(*key);
        const int32_t language = m_languageContext.m_contentLanguage.lankeyi;
        Element *element = nullptr;
        Price *price = nullptr;
        int32_t typeNumber = 0;
        if (classId == proKeyObj::kClassId) {
            element = ClientElementMgr(factory).FindElement(*static_cast<const proKeyObj *>(key), 0);
            typeNumber = element ? element->GetElementTypeKey().etykeyi : 0;
        } else if (classId == prsKeyObj::kClassId) {
            const Article *article = ClientArticleMgr(factory).FindArticle(artKeyObj(shown.number, shown.variant), 0);
            typeNumber = article ? article->GetData().artatykeyi : 0;
            if (article)
                price = ClientArticleMgr(factory).FindPrice(*static_cast<const prsKeyObj *>(key));
        }
        if (classId != m_objectClassId || typeNumber != m_typeNumber) {
            m_objectClassId = classId;
            m_typeNumber = typeNumber;
            m_propertyTypes.Clear();
            ClientCatalogTypeMgr types(factory);
            if (classId == proKeyObj::kClassId) {
                if (const ElementType *type = types.FindElementType(etyKeyObj(typeNumber)))
                    rc = type->GetPropertyTypeList(m_propertyTypes, language, 1);
            } else if (classId == prsKeyObj::kClassId) {
                if (const ArticleType *type = types.FindArticleType(atyKeyObj(typeNumber)))
                    rc = type->GetPropertyTypeList(m_propertyTypes, language);
            }
        }
        const bool isElement = classId == proKeyObj::kClassId, isPrice = classId == prsKeyObj::kClassId;
        const bool differs = shown.number != m_objectNumber || shown.variant != m_variantNumber ||
                             (isPrice && shown.price != m_priceNumber);
        if (rc == 0 && (isElement || isPrice) && (differs || force)) {
            ClearRows();
            m_objectNumber = shown.number;
            m_priceNumber = shown.price;
            m_variantNumber = shown.variant;
            if (element)
                rc = TakeValues([element](int32_t type) -> const GenericProperty * {
                    return element->FindProperty(type);
                });
            else if (price)
                rc = TakeValues([price](int32_t type) -> const GenericProperty * {
                    return price->FindProperty(ptyKeyObj(type));
                });
        }
    }
    if (rc == 0)
        RedrawView();
    return rc;
}
