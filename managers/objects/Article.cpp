#include "managers/objects/Article.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/atyData.h"
#include "datamodel/depData.h"
#include "datamodel/ktyData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/objects/ArtPriceGrp.h"
#include "managers/objects/ArtPriceGrpArr.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/NumberTexts.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientDepMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/FieldEvaluation.h"
#include "managers/objects/Price.h"
#include "managers/values/ValueSelectors.h"

namespace {

constexpr int32_t kFirstFreeColumn = 13; // artvf1c

} // namespace

int32_t _ArtPrsGrpCompare::Compare(const ZTObject *a, const ZTObject *b) const {
    // A price without value (-1) and the largest value lie further apart than 32 bits hold.
    return ClampedDifference(static_cast<const ArtPriceGrp *>(a)->value, static_cast<const ArtPriceGrp *>(b)->value);
}

Article::Article(ZTUnknown *context, const artData &row) : m_context(context), m_prices(101) {
    m_row = row;
    m_elements.SetSorted(1);
}

Article::~Article() = default;

ZTUnknown *Article::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

int32_t Article::SetData(const artData &row) {
    if (static_cast<const ZTDataSet2 &>(m_row).IsEqual(static_cast<const ZTDataSet2 &>(row)))
        return 0;
    m_fieldTexts.Clear();
    m_row = row;
    return 0;
}

int32_t Article::GetData(artData &row, int32_t reload) {
    return ReloadRow<ClientArtMgr>(m_context, artKeyObj(m_row.artkeyi, m_row.artkavkeyi), m_row, row, reload);
}

int32_t Article::StoreRow(const artData &copy, const proKeyObj *element, int32_t *changed) {
    ClientArticleMgr articles(m_context);
    const int32_t rc = element ? articles.UpdateArticleOfElement(copy, *element, 0) : articles.UpdateArticle(copy, 0);
    if (changed)
        *changed = rc == 0 ? 1 : 0;
    return rc;
}

int32_t Article::StoreField(int32_t column, int32_t field, const ZTWString &text, const proKeyObj *element,
                            int32_t *changed) {
    if (changed)
        *changed = 0;
    if (m_row.GetWText(column) == text)
        return 0;
    DropEvaluatedField(field);
    artData copy(m_row);
    if (int32_t rc = copy.SetValue(column, text))
        return rc;
    return StoreRow(copy, element, changed);
}

int32_t Article::SetName(const ZTWString &name, int32_t *changed) {
    return StoreField(kNameField, kNameField, name, nullptr, changed);
}

int32_t Article::SetNameWith(const ZTWString &name, const proKeyObj &element, int32_t *changed) {
    return StoreField(kNameField, kNameField, name, &element, changed);
}

int32_t Article::SetFieldText(int32_t index, const ZTWString &text, int32_t *changed) {
    if (index < 0 || index >= kFreeFields) {
        if (changed)
            *changed = 0;
        return ZTErr::ARR_OVERFL; // would name another column
    }
    return StoreField(kFirstFreeColumn + index, kFirstFreeColumn + index, text, nullptr, changed);
}

int32_t Article::SetFieldTextWith(int32_t index, const ZTWString &text, const proKeyObj &element, int32_t *changed) {
    if (index < 0 || index >= kFreeFields) {
        if (changed)
            *changed = 0;
        return ZTErr::ARR_OVERFL;
    }
    return StoreField(kFirstFreeColumn + index, kFirstFreeColumn + index, text, &element, changed);
}

CatalogType *Article::GetCatalogType() const {
    ClientCatalogTypeMgr types(m_context);
    return types.FindCatalogType(ktyKeyObj(m_row.artktykeyi));
}

ArticleType *Article::GetArticleType() const {
    ClientCatalogTypeMgr types(m_context);
    return types.FindArticleType(atyKeyObj(m_row.artatykeyi));
}

int32_t Article::GetArticleFieldCount() const {
    const ArticleType *type = GetArticleType();
    return type ? type->GetArticleFieldUsedCount() : 0;
}

ZTWString Article::GetDepartmentName() const {
    ClientDepMgr departments(m_context);
    depData row;
    if (departments.LoadByKey(depKeyObj(m_row.artdepkeyi), row) != 0)
        return ZTWString();
    return row.depbezc;
}

ZTWString Article::GetFieldText(int32_t index, int32_t raw) const {
    if (index < 0 || index >= kFreeFields)
        return ZTWString();
    const ArticleType *type = GetArticleType();
    return FormatFreeField(m_row.GetWText(kFirstFreeColumn + index), type ? type->GetArticleField(index) : nullptr,
                           raw);
}

// Visits the held prices in table order until the visitor returns an error.
template <class Visit> int32_t Article::ForEachPrice(Visit visit) const {
    auto &prices = const_cast<ZTHashTable &>(m_prices);
    prices.SaveCursor();
    int32_t rc = 0;
    for (ZTHashObj *price = prices.First(); price && rc == 0; price = prices.Next())
        rc = visit(*static_cast<const Price *>(price));
    prices.RestoreCursor();
    return rc;
}

int32_t Article::AddPrice(const prsData &row) {
    if (row.prsartkeyi != m_row.artkeyi || row.prskavkeyi != m_row.artkavkeyi || HasPrice(row.prsnums))
        return 0;
    return InsertOwned(m_prices, new Price(m_context, row));
}

void Article::RemovePrice(int16_t number) {
    m_prices.Remove(number);
}

Price *Article::GetPrice(int16_t number) const {
    return static_cast<Price *>(m_prices.Find(number));
}

int32_t Article::GetPriceNumbers(ZTKeyArr &numbers) const {
    numbers.FreeBlock();
    return ForEachPrice([&](const Price &price) { return numbers.Add(price.GetData().prsnums); });
}

int32_t Article::GetPriceKeys(ZTObjArr &keys) const {
    keys.Reset(0);
    return ForEachPrice([&](const Price &price) {
        return keys.Add(prsKeyObj(m_row.artkeyi, m_row.artkavkeyi, price.GetData().prsnums));
    });
}

int32_t Article::GetPriceTexts(LBArray2 &texts, const ZTKeyArr *filter) const {
    texts.Reset(0);
    const int32_t rc = ForEachPrice([&](const Price &price) {
        const int16_t number = price.GetData().prsnums;
        if (filter && filter->Find(number) < 0)
            return 0;
        ZTWString text;
        price.GetPriceText(text, 1);
        return texts.Add(text, number);
    });
    if (rc != 0)
        texts.Reset(0);
    else
        texts.SortByKey(1);
    return rc;
}

int16_t Article::GetLowestPrice(int32_t *value, const ZTKeyArr *numbers) const {
    ZTKeyArr all;
    if (!numbers) {
        ZTDiscard(GetPriceNumbers(all), "an article without price numbers has no lowest price");
        numbers = &all;
    }
    int32_t best = -1;
    int16_t bestNumber = 0;
    for (int32_t i = 0; i < numbers->GetCount(); ++i) {
        const auto number = static_cast<int16_t>(numbers->GetAt(i));
        const Price *price = GetPrice(number);
        if (!price)
            continue;
        if (bestNumber == 0)
            bestNumber = number;
        const int32_t v = price->GetPriceValue();
        if (v == best) {
            if (number < bestNumber)
                bestNumber = number;
        } else if (v >= 0 && (v < best || best < 0)) {
            best = v;
            bestNumber = number;
        }
    }
    if (value)
        *value = best;
    return bestNumber;
}

int32_t Article::GetPriceGroups(ArtPriceGrpArr &groups, const ZTKeyArr *filter) const {
    groups.SetSize(0);
    _ArtPrsGrpCompare byValue;
    groups.SetSorted(1, &byValue);
    const int32_t rc = ForEachPrice([&](const Price &price) {
        const int16_t number = price.GetData().prsnums;
        if (filter && filter->Find(number) < 0)
            return 0;
        const int32_t value = price.GetPriceValue();
        ArtPriceGrp *group = nullptr;
        for (int32_t i = 0; i < groups.GetCount() && !group; ++i)
            if (groups.GetGroup(i)->value == value)
                group = groups.GetGroup(i);
        if (!group) {
            ZTWString text;
            price.GetPriceText(text, 1);
            group = new ArtPriceGrp(text, value);
            if (!group)
                return ZTErr::ALLOCERR;
            if (int32_t added = groups.Add(group)) {
                delete group;
                return added;
            }
        }
        return group->numbers.Add(number);
    });
    groups.SetSorted(0, nullptr);
    if (rc != 0)
        groups.SetSize(0);
    return rc;
}

int32_t Article::AddAttribute(const aflData &row) {
    if (row.aflartkeyi != m_row.artkeyi || row.aflkavkeyi != m_row.artkavkeyi || HasAttribute(row.aflftykeyi))
        return 0;
    if (int32_t rc = InsertOwned(m_attributes, new Attribute(m_context, row)))
        return rc;
    int32_t position = 0;
    for (int32_t i = 0; i < m_attributeOrder.GetCount(); ++i) {
        const Attribute *held = GetAttribute(m_attributeOrder.GetAt(i));
        if (!held)
            continue;
        if (held->GetData().aflnums >= row.aflnums)
            break;
        position = i + 1;
    }
    return m_attributeOrder.InsertAt(position, row.aflftykeyi);
}

void Article::RemoveAttribute(int32_t typeKey) {
    if (!HasAttribute(typeKey))
        return;
    m_attributeOrder.RemoveKey(typeKey);
    m_attributes.Remove(typeKey);
}

Attribute *Article::GetAttribute(int32_t typeKey) const {
    return static_cast<Attribute *>(m_attributes.Find(typeKey));
}

int32_t Article::GetAttributeOrder(ZTKeyArr &order) const {
    return order.AssignKeys(m_attributeOrder);
}

int32_t Article::GetAttributeKeys(ZTObjArr &keys) const {
    keys.Reset(0);
    auto &attributes = const_cast<ZTHashTable &>(m_attributes);
    attributes.SaveCursor();
    int32_t rc = 0;
    for (ZTHashObj *item = attributes.First(); item && rc == 0; item = attributes.Next())
        rc = keys.Add(static_cast<const Attribute *>(item)->GetTypeKey());
    attributes.RestoreCursor();
    if (rc != 0)
        keys.Reset(0);
    return rc;
}

int32_t Article::NumberAttribute(Attribute *attribute) {
    ZTKeyArr types;
    if (const ArticleType *type = GetArticleType())
        if (int32_t rc = type->GetAttributeTypeKeys(types, 0))
            return rc;
    const int32_t at = types.Find(attribute->GetData().aflftykeyi);
    const int32_t number = at >= 0 ? at : attribute->GetData().aflnums + types.GetCount();
    attribute->SetNumber(static_cast<uint16_t>(number));
    return 0;
}

int32_t Article::AddElement(const aezData &row) {
    if (row.aezartkeyi != m_row.artkeyi || row.aezkavkeyi != m_row.artkavkeyi)
        return 0;
    return m_elements.AddUnique(row.aezprokeyi);
}

void Article::RemoveElement(const aezData &row) {
    if (row.aezkavkeyi != m_row.artkavkeyi)
        return;
    m_elements.RemoveKey(row.aezprokeyi);
}

int32_t Article::GetElementKeys(ZTObjArr &keys) const {
    keys.Reset(0);
    for (int32_t i = 0; i < m_elements.GetCount(); ++i)
        if (int32_t rc = keys.Add(proKeyObj(m_elements.GetAt(i), m_row.artkavkeyi)))
            return rc;
    return 0;
}

int32_t Article::CheckElements() {
    ClientElementMgr elements(m_context);
    int32_t found = 0;
    for (int32_t i = m_elements.GetCount() - 1; i >= 0; --i) {
        if (elements.FindElement(proKeyObj(m_elements.GetAt(i), m_row.artkavkeyi), 1))
            ++found;
        else
            m_elements.RemoveAt(i);
    }
    return found;
}

ZTWString Article::Evaluate(ZTObject *context, void *arguments, const Element *element, int32_t language,
                            int32_t field, int32_t mode) {
    ZTWString text;
    const FieldEvaluation &evaluation = GetFieldEvaluation();
    const artKeyObj key(m_row.artkeyi, m_row.artkavkeyi);
    if (evaluation.articleInMode)
        evaluation.articleInMode(text, context, element, language, mode, key, field);
    else if (evaluation.article)
        evaluation.article(text, context, arguments, element, language, key, field);
    // A text that cannot be kept is evaluated again next time.
    ZTDiscard(m_fieldTexts.Keep(field, text, element ? element->GetData().prokeyi : 0),
              "a text that cannot be kept is evaluated again next time");
    return text;
}

ZTWString Article::EvaluateField(ZTObject *context, void *arguments, const Element *element, int32_t language,
                                 int32_t field, int32_t mode) {
    if (mode != m_fieldMode) {
        m_fieldTexts.Clear();
        m_fieldMode = mode;
    }
    if (const ZTWString *kept = m_fieldTexts.FindFor(field, element ? element->GetData().prokeyi : 0))
        return *kept;
    return Evaluate(context, arguments, element, language, field, mode);
}

ZTWString Article::EvaluateFieldNoElement(ZTObject *context, void *arguments, int32_t language, int32_t field) {
    if (const ZTWString *kept = m_fieldTexts.Find(field))
        return *kept;
    return Evaluate(context, arguments, nullptr, language, field, m_fieldMode);
}

void Article::DropEvaluatedField(int32_t field) {
    m_fieldTexts.Drop(field);
}
