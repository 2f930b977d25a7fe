/*
 * Logs which prices and attribute values one article variant gained or lost and hands them back as
 * keys. Adding compares the key's article and variant with m_key and logs only what is left of it,
 * the price number or the field type, with a kind and a time. Reading picks the entries of one
 * kind since a moment and completes them from m_key, so a foreign key in a log would come back as
 * one of this article.
 */
#include "managers/objects/ArticleChangeInfo.h"

#include "managers/objects/ChangeInfoObject.h"

ArticleChangeInfo::ArticleChangeInfo(const ArticleChangeInfo &other) : ChangeInfoObject(other) {
    // The base copy does not cover the two logs; without these calls a copy would start with new
    // ones.
    m_prices.CopyFrom(other.m_prices);
    m_attributes.CopyFrom(other.m_attributes);
}

int32_t ArticleChangeInfo::AddInsertedPrice(const prsKeyObj &price, const ZTDatum &time) {
    return IsOwnPrice(price) ? Record(m_prices, kChangeAdded, price.prsnums, time) : 0;
}

int32_t ArticleChangeInfo::AddDeletedPrice(const prsKeyObj &price, const ZTDatum &time) {
    return IsOwnPrice(price) ? Record(m_prices, kChangeRemoved, price.prsnums, time) : 0;
}

int32_t ArticleChangeInfo::AddInsertedAttribute(const aflKeyObj &attribute, const ZTDatum &time) {
    return IsOwnAttribute(attribute) ? Record(m_attributes, kChangeAdded, attribute.aflftykeyi, time) : 0;
}

int32_t ArticleChangeInfo::AddDeletedAttribute(const aflKeyObj &attribute, const ZTDatum &time) {
    return IsOwnAttribute(attribute) ? Record(m_attributes, kChangeRemoved, attribute.aflftykeyi, time) : 0;
}

void ArticleChangeInfo::CollectPrices(int32_t kind, const ZTDatum &since, ZTObjArr &prices) const {
    prices.Reset(0);
    ZTKeyArr numbers;
    m_prices.CollectKeys(kind, since, numbers);
    // The log has only price numbers, so article and variant come from m_key: for article 70,
    // variant 2 and the logged numbers 1 and 3 the result is (70, 2, 1) and (70, 2, 3).
    for (int32_t i = 0; i < numbers.GetCount(); ++i)
        prices.Add(prsKeyObj(m_key.artkeyi, m_key.artkavkeyi, int16_t(numbers.GetAt(i))));
}

void ArticleChangeInfo::CollectAttributes(int32_t kind, const ZTDatum &since, ZTObjArr &attributes) const {
    attributes.Reset(0);
    ZTKeyArr fieldTypes;
    m_attributes.CollectKeys(kind, since, fieldTypes);
    for (int32_t i = 0; i < fieldTypes.GetCount(); ++i)
        attributes.Add(aflKeyObj(m_key.artkeyi, m_key.artkavkeyi, fieldTypes.GetAt(i)));
}

void ArticleChangeInfo::GetInsertedPrices(const ZTDatum &since, ZTObjArr &prices) const {
    CollectPrices(kChangeAdded, since, prices);
}

void ArticleChangeInfo::GetDeletedPrices(const ZTDatum &since, ZTObjArr &prices) const {
    CollectPrices(kChangeRemoved, since, prices);
}

void ArticleChangeInfo::GetInsertedAttributes(const ZTDatum &since, ZTObjArr &attributes) const {
    CollectAttributes(kChangeAdded, since, attributes);
}

void ArticleChangeInfo::GetDeletedAttributes(const ZTDatum &since, ZTObjArr &attributes) const {
    CollectAttributes(kChangeRemoved, since, attributes);
}
