#include "tables/data/LayProTableData.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/container/ZTStringPool.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/UserFieldFromFieldDefinition.h"
#include "datamodel/artData.h"
#include "datamodel/atyData.h"
#include "datamodel/etyData.h"
#include "datamodel/ftyData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/pvgData.h"
#include "db/UserFld2.h"
#include "managers/objects/ArtPriceGrpArr.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/objects/Price.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/PlhTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "tables/data/TableErrors.h"
#include "tables/data/_TabProData3.h"

constinit ZTHookSlot<PositionNumberTextMaker> PositionNumberTextSlot("PositionNumberTextSlot");

namespace lay_pro_table_data {

int32_t AddOnce(ZTKeyArr &keys, int32_t key) {
    return keys.Find(key) < 0 ? keys.Add(key) : 0;
}

// An empty field is no value another article has: it would only leave a stray separator.
ZTWString Joined(const ZTWStrArr &texts) {
    ZTWString out;
    for (int32_t i = 0; i < texts.GetCount(); ++i) {
        if (texts.GetAt(i).GetLength() == 0)
            continue;
        if (out.GetLength() > 0)
            out += ZTWString(u", ");
        out += texts.GetAt(i);
    }
    return out;
}

} // namespace lay_pro_table_data

// One load: the records of the sub-elements with the texts interned in a pool of its own.
class LayProTableData::Loader {
public:
    Loader(LayProTableData &data, ZTUnknown *factory) : m_data(data), m_factory(factory) {
        m_capitals = CentralConfig(factory).GetAlphaUppercase() != 0 ? 1 : 0;
    }

    int32_t SubElement(int32_t index, Element &element);

    ZTKeyArr elementTypes;
    ZTKeyArr articleTypes;

private:
    // The values a sub-element gives each of its records, read once.
    struct ElementValues {
        ZTWString name;
        ZTWString fields[10];
        ZTWString flashPrice;
        int16_t order = 0;
        ZTWString positionNumber;
    };
    // The values an article gives each of its records, read once.
    struct ArticleValues {
        int32_t key = 0;
        uint16_t index = 0;
        ZTWString name;
        ZTWString number;
        ZTWString orderNumber;
        ZTWString fields[10];
        ZTWString missing;
    };

    void Intern(ZTWString &text) { ZTStringPool::Intern(m_pool, text); }
    int32_t PriceNumbers(const Element &element, const Article &article, ZTKeyArr &numbers) const;
    int32_t FlashPriceText(const Element &element, const ZTObjArr &articles, ZTWString &text);
    int32_t Record(int32_t index, const ElementValues &element, const ArticleValues *article, const Article *owner,
                   const Price *price, const ArtPriceGrpArr *groups);

    LayProTableData &m_data;
    ZTUnknown *m_factory;
    ZTStringPool m_pool;
    int32_t m_capitals = 0;
    bool m_withoutArticles = false;
    bool m_withoutPrices = false;
};

int32_t LayProTableData::Loader::PriceNumbers(const Element &element, const Article &article, ZTKeyArr &numbers) const {
    int32_t rc = element.CollectPriceNumbers(article.GetData().artkeyi, numbers);
    // A reference that assigns no numbers shows every price of the article.
    if (rc == 0 && numbers.GetCount() == 0)
        rc = article.GetPriceNumbers(numbers);
    return rc;
}

int32_t LayProTableData::Loader::FlashPriceText(const Element &element, const ZTObjArr &articles, ZTWString &text) {
    text = ZTWString();
    artKeyObj key;
    int16_t number = 0;
    (void)element.GetMainArticle(key, number, 1);
    ClientArticleMgr manager(m_factory);
    Article *article = key.artkeyi ? manager.FindArticle(key, 0) : nullptr;
    if (!article && articles.GetCount() > 0)
        article = manager.FindArticle(static_cast<const artKeyObj &>(*articles.GetAt(0)), 0);
    if (!article)
        return 0;
    if (const Price *price = article->GetPrice(number)) {
        price->GetPriceText(text, 1);
        return 0;
    }
    ZTKeyArr numbers;
    LBArray2 texts;
    int32_t rc = PriceNumbers(element, *article, numbers);
    if (rc == 0)
        rc = article->GetPriceTexts(texts, &numbers);
    if (rc == 0 && texts.GetCount() > 0)
        text = *texts.GetTextAt(0);
    return rc;
}

int32_t LayProTableData::Loader::SubElement(int32_t index, Element &element) {
    using lay_pro_table_data::AddOnce;
    const proData &row = element.GetData();
    ZTObjArr articles;
    int32_t rc = element.CollectArticleKeys(articles, 0);

    ElementValues values;
    if (rc == 0) {
        values.name = row.probezc;
        for (int32_t k = 0; k < element.GetFreeFieldCount() && k < 10; ++k)
            values.fields[k] = element.GetFreeFieldText(k, 0);
        values.order = row.pronums;
        const bool kindTwo = element.IsKindTwo();
        if (PositionNumberTextMaker make = PositionNumberTextSlot.Get())
            values.positionNumber = make(kindTwo ? 0 : row.propnrs, element.GetPty(), m_capitals, 0);
        rc = FlashPriceText(element, articles, values.flashPrice);
    }
    if (rc)
        return rc;
    Intern(values.name);
    for (ZTWString &field : values.fields)
        Intern(field);
    Intern(values.flashPrice);
    Intern(values.positionNumber);
    if ((rc = AddOnce(elementTypes, row.proetykeyi)) != 0)
        return rc;

    if (articles.GetCount() == 0) {
        m_withoutArticles = true;
        if (m_data.HasArticles)
            return TableErr::NODATA;
        return Record(index, values, nullptr, nullptr, nullptr, nullptr);
    }
    m_data.HasArticles = 1;
    if (m_withoutArticles)
        return TableErr::NODATA;

    ClientArticleMgr manager(m_factory);
    for (int32_t j = 0; rc == 0 && j < articles.GetCount(); ++j) {
        const auto &key = static_cast<const artKeyObj &>(*articles.GetAt(j));
        // An article that is not held has no type, prices or groups to show: it gives no row.
        Article *article = manager.FindArticle(key, 0);
        if (!article)
            continue;
        const artData &data = article->GetData();
        ArticleValues own;
        own.key = data.artkeyi;
        own.index = static_cast<uint16_t>(j);
        own.name = data.artbezc;
        own.number = data.artanrc;
        ZTWString prefix, suffix;
        rc = element.GetArticleAssignmentTexts(key, prefix, suffix);
        own.orderNumber = prefix;
        own.orderNumber += data.artbnrc;
        own.orderNumber += suffix;
        for (int32_t k = 0; k < 10; ++k)
            own.fields[k] = article->GetFieldText(k, 0);
        if (rc == 0)
            rc = AddOnce(articleTypes, data.artatykeyi);

        ZTKeyArr numbers;
        ArtPriceGrpArr groups;
        ZTWStrArr missing;
        if (rc == 0)
            rc = PriceNumbers(element, *article, numbers);
        if (rc == 0)
            rc = article->GetPriceGroups(groups, &numbers);
        if (rc == 0)
            rc = element.ListPriceFieldValues(key, 0, missing);
        if (rc)
            break;
        own.missing = lay_pro_table_data::Joined(missing);
        for (ZTWString *text : {&own.name, &own.number, &own.orderNumber, &own.missing})
            Intern(*text);
        for (ZTWString &field : own.fields)
            Intern(field);

        if (numbers.GetCount() == 0) {
            m_withoutPrices = true;
            if (m_data.HasPrices)
                return TableErr::NODATA;
            rc = Record(index, values, &own, article, nullptr, nullptr);
            continue;
        }
        m_data.HasPrices = 1;
        if (numbers.GetCount() > 1)
            m_data.SeveralPrices = 1;
        if (m_withoutPrices || m_withoutArticles)
            return TableErr::NODATA;
        for (int32_t l = 0; rc == 0 && l < numbers.GetCount(); ++l)
            if (const Price *price = article->GetPrice(static_cast<int16_t>(numbers.GetAt(l))))
                rc = Record(index, values, &own, article, price, &groups);
    }
    return rc;
}

int32_t LayProTableData::Loader::Record(int32_t index, const ElementValues &element, const ArticleValues *article,
                                        const Article *owner, const Price *price, const ArtPriceGrpArr *groups) {
    _TabProData3 *record = nullptr;
    int32_t rc = m_data.NewRecord(record);
    if (rc)
        return rc;
    record->SubElement = index;
    record->ElementName = element.name;
    for (int32_t k = 0; k < 10; ++k)
        record->ElementFields[k] = element.fields[k];
    record->FlashPrice = element.flashPrice;
    record->PositionOrder = element.order;
    record->PositionNumber = element.positionNumber;
    if (article) {
        record->ArticleKey = article->key;
        record->ArticleIndex = article->index;
        record->ArticleName = article->name;
        record->ArticleNumber = article->number;
        record->OrderNumber = article->orderNumber;
        for (int32_t k = 0; k < 10; ++k)
            record->ArticleFields[k] = article->fields[k];
        record->MissingValues = article->missing;
    }
    if (price) {
        record->PriceNumber = price->GetData().prsnums;
        price->GetPriceText(record->PriceText, 1);
        Intern(record->PriceText);
        for (int32_t g = 0; groups && g < groups->GetCount(); ++g)
            if (groups->GetGroup(g)->text == record->PriceText)
                record->PriceGroup = static_cast<int16_t>(g);
        for (int32_t k = 0; k < price->GetFieldCount() && k < 20; ++k) {
            price->GetFieldText(k, record->PriceFields[k], 0);
            Intern(record->PriceFields[k]);
        }
    }
    if (owner) {
        ZTObjArr keys;
        rc = owner->GetAttributeKeys(keys);
        for (int32_t a = 0; rc == 0 && a < keys.GetCount(); ++a) {
            const auto &type = static_cast<const ftyKeyObj &>(*keys.GetAt(a));
            const ::Attribute *attribute = owner->GetAttribute(type.ftykeyi);
            if (!attribute)
                continue;
            ZTWString value = attribute->GetValueText(0);
            Intern(value);
            rc = record->AddAttribute(type.ftykeyi, value);
        }
    }
    return rc;
}

LayProTableData::LayProTableData(DataModelFactory *factory) : m_factory(factory) {}

LayProTableData::~LayProTableData() = default;

int32_t LayProTableData::Load(const proKeyObj &element, const vgbKeyObj &docTemplate) {
    if (element.prokeyi == 0 || docTemplate.vgbkeyi == 0)
        return TableErr::NODATA;
    Reset();
    ElementKey = element;
    TemplateKey = docTemplate;

    CatalogVariant *variant = ClientCatalogMgr(m_factory).FindCatalogVariant(kavKeyObj(element.prokavkeyi));
    if (!variant)
        return TableErr::NODATA;
    kvtKeyObj variantType;
    variant->GetVariantTypeKey(variantType);
    kvtkeyi = variantType.kvtkeyi;
    if (const CatalogVariantType *type = variant->GetVariantType())
        ktykeyi = type->GetData().kvtktykeyi;
    else if (const Catalog *catalog = variant->GetCatalog())
        // A variant without variant type belongs to its catalogue's type.
        ktykeyi = catalog->GetData().katktykeyi;

    ClientElementMgr elements(m_factory);
    Element *found = elements.FindElement(element, 0);
    ZTObjArr subElements;
    int32_t rc = 0;
    if (!found)
        rc = TableErr::NODATA;
    else if (found->IsKindTwo())
        rc = TableErr::NODATA;
    else if (found->IsComposite()) {
        GroupElement = 1;
        rc = found->LoadSubElementKeys(subElements, 0);
    } else
        rc = subElements.Add(element);

    Loader loader(*this, m_factory);
    for (int32_t i = 0; rc == 0 && i < subElements.GetCount(); ++i) {
        // A sub-element that cannot be read keeps its place: the others keep their indexes.
        Element *sub = elements.FindElement(static_cast<const proKeyObj &>(*subElements.GetAt(i)), 0);
        if (sub)
            rc = loader.SubElement(i, *sub);
    }
    if (rc == 0 && GetRecordCount() == 0)
        rc = TableErr::NODATA;
    if (rc == 0)
        rc = BuildFieldCatalog(loader.elementTypes, loader.articleTypes, GroupElement == 0);
    if (rc)
        Reset();
    return rc;
}

void LayProTableData::SetLanguage(const lanKeyObj &language) {
    if (language.lankeyi == LanguageKey.lankeyi)
        return;
    Reset();
    LanguageKey = language;
}

int32_t LayProTableData::GetText(int32_t textId, ZTWString &text) {
    GetTextById(text, textId);
    return 0;
}

int32_t LayProTableData::GetCatalogFieldDef(int32_t index, UserFld2 &definition) {
    definition.Clear();
    const CatalogType *type = ClientCatalogTypeMgr(m_factory).FindCatalogType(ktyKeyObj(ktykeyi));
    const FieldDef *field = type && index >= 0 && index < type->GetUsedFieldCount(CatalogType::CatalogFields)
                                ? type->GetCatalogField(index)
                                : nullptr;
    if (field) {
        UserFieldFromFieldDefinition(field->GetData(), definition);
        definition.label = field->GetName();
    }
    return 0;
}

int32_t LayProTableData::GetElementFieldDef(int32_t elementType, int32_t index, UserFld2 &definition) {
    definition.Clear();
    const ElementType *type = ClientCatalogTypeMgr(m_factory).FindElementType(etyKeyObj(elementType));
    const FieldDef *field =
        type && index >= 0 && index < type->GetElementFieldCount() ? type->GetElementField(index) : nullptr;
    if (field) {
        UserFieldFromFieldDefinition(field->GetData(), definition);
        definition.label = type->GetElementFieldName(index, LanguageKey.lankeyi);
    }
    return 0;
}

int32_t LayProTableData::GetArticleFieldDef(int32_t articleType, int32_t index, UserFld2 &definition) {
    definition.Clear();
    const ArticleType *type = ClientCatalogTypeMgr(m_factory).FindArticleType(atyKeyObj(articleType));
    const FieldDef *field =
        type && index >= 0 && index < type->GetArticleFieldUsedCount() ? type->GetArticleField(index) : nullptr;
    if (field) {
        UserFieldFromFieldDefinition(field->GetData(), definition);
        definition.label = type->GetArticleFieldName(index, LanguageKey.lankeyi);
    }
    return 0;
}

int32_t LayProTableData::GetPriceFieldDef(int32_t articleType, int32_t index, UserFld2 &definition) {
    definition.Clear();
    const ArticleType *type = ClientCatalogTypeMgr(m_factory).FindArticleType(atyKeyObj(articleType));
    const FieldDef *field =
        type && index >= 0 && index < type->GetPriceFieldUsedCount() ? type->GetPriceField(index) : nullptr;
    if (field) {
        UserFieldFromFieldDefinition(field->GetData(), definition);
        definition.label = type->GetPriceFieldName(index, LanguageKey.lankeyi);
    }
    return 0;
}

int32_t LayProTableData::GetAttributeDef(int32_t fieldTypeKey, UserFld2 &definition) {
    definition.Clear();
    if (const AttributeType *type = ClientCatalogTypeMgr(m_factory).FindAttributeType(ftyKeyObj(fieldTypeKey))) {
        UserFieldFromFieldType(type->GetData(), definition);
        definition.label = type->GetName(LanguageKey.lankeyi, 0);
    }
    return 0;
}

int32_t LayProTableData::GetCatalogFieldText(int32_t index, ZTWString &text) {
    const CatalogVariant *variant = ClientCatalogMgr(m_factory).FindCatalogVariant(kavKeyObj(ElementKey.prokavkeyi));
    text = variant ? variant->GetFreeFieldText(index) : ZTWString();
    return 0;
}

int32_t LayProTableData::GetAttributeTypeKeys(int32_t articleType, ZTKeyArr &keys) {
    keys.FreeBlock();
    if (const ArticleType *type = ClientCatalogTypeMgr(m_factory).FindArticleType(atyKeyObj(articleType)))
        ZTDiscard(type->GetAttributeTypeKeys(keys, 0), "a type without keys gives an empty list");
    return 0;
}

ZTWString LayProTableData::TemplateText(const ZTWString &code, int32_t which) {
    if (!DocTemplateMgr(m_factory).FindTemplate(TemplateKey, 0))
        return ZTWString();
    const PlhTemplate *row =
        PlhTemplateMgr(m_factory).GetPlhTemplate(pvgKeyObj(TemplateKey.vgbkeyi, kvtkeyi, code), 0, 1);
    if (!row)
        return ZTWString();
    const pvgData &data = row->GetData();
    return which == 0 ? data.pvgprec : which == 1 ? data.pvgposc : data.pvgsepc;
}

ZTWString LayProTableData::GetCodePrefix(const ZTWString &code) {
    return TemplateText(code, 0);
}

ZTWString LayProTableData::GetCodeSuffix(const ZTWString &code) {
    return TemplateText(code, 1);
}

ZTWString LayProTableData::GetCodeSeparator(const ZTWString &code) {
    ZTWString separator = TemplateText(code, 2);
    return separator.GetLength() == 0 ? ZTWString(u", ") : separator;
}
