// What changed in an article since a moment: its own columns, its prices and its attribute
// values (ArticleChangeInfo), and the columns of one price (PriceChangeInfo) or one attribute
// value (AttributeChangeInfo). The change-information object manager fills them from the
// changes the database reports and keeps them in stores 4687 to 4689; documents that show the
// article read them to update only what changed.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/prsData.h"
#include "managers/objects/ChangeInfoObject.h"
#include "managers/values/ChangeLogEvent.h"
#include "managers/values/ChangeLogEventArr.h"
#include "managers/values/InterfaceQuery.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class ArticleChangeInfo : public ChangeInfoObject<ArticleChangeInfo, artKeyObj, 4564> {
public:
    static constexpr int32_t kStoreId = 4687;

    ArticleChangeInfo(ZTUnknown *context, const artKeyObj &article) : ChangeInfoObject(context, article) {}
    ArticleChangeInfo(const ArticleChangeInfo &other);

    int32_t HashValue() const override { return m_key.artkeyi; }

    // An added or removed price of this article and variant; a price of another article or
    // variant records nothing and gives 0.
    [[nodiscard]] int32_t AddInsertedPrice(const prsKeyObj &price, const ZTDatum &time);
    [[nodiscard]] int32_t AddDeletedPrice(const prsKeyObj &price, const ZTDatum &time);
    // The same for attribute values, by their field type.
    [[nodiscard]] int32_t AddInsertedAttribute(const aflKeyObj &attribute, const ZTDatum &time);
    [[nodiscard]] int32_t AddDeletedAttribute(const aflKeyObj &attribute, const ZTDatum &time);

    // The out array is emptied, then gets one key (prsKeyObj, aflKeyObj) of this article per
    // event of the kind at or after since.
    void GetInsertedPrices(const ZTDatum &since, ZTObjArr &prices) const;
    void GetDeletedPrices(const ZTDatum &since, ZTObjArr &prices) const;
    void GetInsertedAttributes(const ZTDatum &since, ZTObjArr &attributes) const;
    void GetDeletedAttributes(const ZTDatum &since, ZTObjArr &attributes) const;

private:
    bool IsOwnPrice(const prsKeyObj &price) const {
        return price.prsartkeyi == m_key.artkeyi && price.prskavkeyi == m_key.artkavkeyi;
    }
    bool IsOwnAttribute(const aflKeyObj &attribute) const {
        return attribute.aflartkeyi == m_key.artkeyi && attribute.aflkavkeyi == m_key.artkavkeyi;
    }
    void CollectPrices(int32_t kind, const ZTDatum &since, ZTObjArr &prices) const;
    void CollectAttributes(int32_t kind, const ZTDatum &since, ZTObjArr &attributes) const;

    ChangeLogEventArr m_prices;
    ChangeLogEventArr m_attributes;
};
