// Rights on article, price and attribute fields. A field is stored once per catalogue variant;
// when its definition marks it shared, a change reaches the same object in the other variants of
// the definition's scope, so the right must hold there too: in those variants, or on every
// document in work that carries the object in the scope. Lists are read once per key and login.
#include "managers/domain/rights/RightsMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/artFieldKeyObj.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/prsData.h"
#include "datamodel/prsFieldKeyObj.h"
#include "managers/domain/rights/RightsStores.h"
#include "managers/impl/IArtMgr.h"
#include "managers/impl/IDokMgr.h"
#include "managers/impl/IPrsMgr.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/AttributeType.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/objects/FieldDef.h"
#include "managers/config/CentralConfigImpl.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"

namespace rights_field_checks {

// Columns of art and prs whose definitions are the article type's free fields; the other
// columns go by the type's definition of their name.
constexpr int32_t kArticleFirstFree = 13; // artvf1c
constexpr int32_t kArticleLastFree = 22;  // artvf10c
constexpr int32_t kPriceFirstFree = 5;    // prsvf1c
constexpr int32_t kPriceLastFree = 14;    // prsvf10c
constexpr int32_t kPriceLastNamed = 26;   // prsdlad
// Attribute selectors: the attribute value itself, and its five value fields.
constexpr int32_t kAttributeValue = 3, kAttributeValueToo = 5;
constexpr int32_t kFirstValueField = 7, kLastValueField = 11;

constexpr int32_t kSharedBit = 0x4;
constexpr int32_t kPrivilegedBit = 0x2;

template <class Sharing> void TakeSharing(int32_t flags, int16_t scope, Sharing &sharing) {
    sharing.shared = (flags & kSharedBit) != 0;
    sharing.privileged = (flags & kPrivilegedBit) != 0 ? 1 : 0;
    sharing.scope = scope;
}

// A definition built from its own key alone shares nothing, whatever its flags.
template <class Sharing> void TakeSharing(const FieldDef *field, Sharing &sharing) {
    if (field && !field->IsDefault())
        TakeSharing(field->GetData().fdfflgi, field->GetData().fdfscos, sharing);
}

// The type's definition named like the row's column, copied into named; null without one.
const FieldDef *NamedDefinition(const ArticleType &type, const ZTDataSet2 &columns, int32_t column, FieldDef &named) {
    if (column < 0 || column >= columns.ColumnCount())
        return nullptr;
    return type.FindOtherFieldDef(ZTStringToWide(columns.ColumnName(column), 0), named) ? &named : nullptr;
}

} // namespace rights_field_checks

using namespace rights_field_checks;

int32_t RightsMgrImpl::FieldArticleType(const artKeyObj &article, const ArticleType *&type) {
    type = nullptr;
    MgrRef<IArtMgr> articles(Registry());
    artData row;
    if (!articles || articles->LoadByKey(article, row) != 0 || row.artkeyi == 0)
        return 0;
    ClientCatalogTypeMgr types(Registry());
    const ktyKeyObj catalogType(row.artktykeyi);
    // A catalogue type that cannot be loaded cannot tell which fields are shared.
    if (!types.FindCatalogType(catalogType) && types.LoadCatalogType(catalogType, 0) != 0)
        return 0;
    type = types.FindArticleType(atyKeyObj(row.artatykeyi));
    return 1;
}

int32_t RightsMgrImpl::ArticleFieldSharing(const artKeyObj &article, int32_t index, FieldSharing &sharing) {
    sharing = FieldSharing();
    const ArticleType *type = nullptr;
    if (!FieldArticleType(article, type))
        return 0;
    if (!type || index < 0)
        return 1;
    FieldDef named(Registry());
    if (index >= kArticleFirstFree && index <= kArticleLastFree)
        TakeSharing(type->GetArticleField(index - kArticleFirstFree), sharing);
    else
        TakeSharing(NamedDefinition(*type, artData(), index, named), sharing);
    return 1;
}

int32_t RightsMgrImpl::PriceFieldSharing(const prsKeyObj &price, int32_t index, FieldSharing &sharing) {
    sharing = FieldSharing();
    const ArticleType *type = nullptr;
    if (!FieldArticleType(artKeyObj(price.prsartkeyi, price.prskavkeyi), type))
        return 0;
    if (!type || index < 0 || index > kPriceLastNamed)
        return 1;
    FieldDef named(Registry());
    if (index >= kPriceFirstFree && index <= kPriceLastFree)
        TakeSharing(type->GetPriceField(index - kPriceFirstFree), sharing);
    else
        TakeSharing(NamedDefinition(*type, prsData(), index, named), sharing);
    return 1;
}

int32_t RightsMgrImpl::AttributeFieldSharing(const aflKeyObj &attribute, int32_t selector, FieldSharing &sharing) {
    sharing = FieldSharing();
    ClientCatalogTypeMgr types(Registry());
    const AttributeType *type = types.FindAttributeType(ftyKeyObj(attribute.aflftykeyi));
    if (!type) {
        // The attribute type comes with the catalogue type of the attribute's article.
        const ArticleType *articleType = nullptr;
        if (!FieldArticleType(artKeyObj(attribute.aflartkeyi, attribute.aflkavkeyi), articleType))
            return 0;
        type = types.FindAttributeType(ftyKeyObj(attribute.aflftykeyi));
    }
    if (!type)
        return 1;
    if (selector == kAttributeValue || selector == kAttributeValueToo)
        TakeSharing(type->GetData().ftyflgi, type->GetData().ftyscos, sharing);
    else if (selector >= kFirstValueField && selector <= kLastValueField)
        TakeSharing(type->GetFieldDef(selector - kFirstValueField), sharing);
    return 1;
}

int32_t RightsMgrImpl::GetArticleFieldVariants(const artKeyObj &article, int16_t scope, ZTObjArr &keys) {
    keys.Reset(0);
    if (scope == 0)
        return 1;
    const artKeyObj own(article.artkeyi, article.artkavkeyi);
    return KeptList(
        rights::kArtField2Art, artFieldKeyObj(article.artkeyi, article.artkavkeyi, scope), rights::kArticleVariantsKind,
        [this, own, scope](ZTObjArr &loaded) -> int32_t {
            MgrRef<IArtMgr> articles(Registry());
            return articles ? articles->KeysOfOtherVariants(own, scope, CentralConfigImpl::UpdateDoneCatalogs(), loaded)
                            : VESKNGERR_MGR_NOT_AVAILABLE;
        },
        keys);
}

int32_t RightsMgrImpl::GetPriceFieldVariants(const prsKeyObj &price, int16_t scope, ZTObjArr &keys) {
    keys.Reset(0);
    if (scope == 0)
        return 1;
    const prsKeyObj own(price.prsartkeyi, price.prskavkeyi, price.prsnums);
    return KeptList(
        rights::kPrsField2Prs, prsFieldKeyObj(price.prsartkeyi, price.prskavkeyi, price.prsnums, scope),
        rights::kPriceVariantsKind,
        [this, own, scope](ZTObjArr &loaded) -> int32_t {
            MgrRef<IPrsMgr> prices(Registry());
            return prices ? prices->LoadKeysInScope(own, scope, CentralConfigImpl::UpdateDoneCatalogs(), loaded)
                          : VESKNGERR_MGR_NOT_AVAILABLE;
        },
        keys);
}

int32_t RightsMgrImpl::GetAttributeFieldVariants(const aflKeyObj &attribute, int16_t scope, ZTObjArr &keys) {
    keys.Reset(0);
    ZTObjArr articles;
    if (!GetArticleFieldVariants(artKeyObj(attribute.aflartkeyi, attribute.aflkavkeyi), scope, articles))
        return 0;
    for (int32_t i = 0; i < articles.GetCount(); ++i) {
        const auto *article = dynamic_cast<const artKeyObj *>(articles.GetAt(i));
        if (article && keys.Add(aflKeyObj(article->artkeyi, article->artkavkeyi, attribute.aflftykeyi)) != 0) {
            keys.Reset(0);
            return 0;
        }
    }
    return 1;
}

int32_t RightsMgrImpl::GetArticleFieldDocuments(const artKeyObj &article, int16_t scope, ZTObjArr &keys) {
    keys.Reset(0);
    const artKeyObj own(article.artkeyi, article.artkavkeyi);
    return KeptList(
        rights::kArtField2Dok, artFieldKeyObj(article.artkeyi, article.artkavkeyi, scope),
        rights::kArticleDocumentsKind,
        [this, own, scope](ZTObjArr &loaded) -> int32_t {
            ZTObjArr articles;
            if (!GetArticleFieldVariants(own, scope, articles))
                return VESKNGERR_MGR_NOT_AVAILABLE;
            const ZTDataSetKeyComparator byKey;
            int32_t rc = articles.FindWith(own, &byKey) >= 0 ? 0 : articles.Add(own);
            MgrRef<IDokMgr> documents(Registry());
            if (rc == 0)
                rc = documents ? documents->KeysByArticles(articles, loaded) : VESKNGERR_MGR_NOT_AVAILABLE;
            return rc;
        },
        keys);
}

int32_t RightsMgrImpl::GetPriceFieldDocuments(const prsKeyObj &price, int16_t scope, ZTObjArr &keys) {
    keys.Reset(0);
    const prsKeyObj own(price.prsartkeyi, price.prskavkeyi, price.prsnums);
    return KeptList(
        rights::kPrsField2Dok, prsFieldKeyObj(price.prsartkeyi, price.prskavkeyi, price.prsnums, scope),
        rights::kPriceDocumentsKind,
        [this, own, scope](ZTObjArr &loaded) -> int32_t {
            ZTObjArr prices;
            if (!GetPriceFieldVariants(own, scope, prices))
                return VESKNGERR_MGR_NOT_AVAILABLE;
            const ZTDataSetKeyComparator byKey;
            int32_t rc = prices.FindWith(own, &byKey) >= 0 ? 0 : prices.Add(own);
            MgrRef<IDokMgr> documents(Registry());
            if (rc == 0)
                rc = documents ? documents->KeysByArticles2(prices, loaded) : VESKNGERR_MGR_NOT_AVAILABLE;
            return rc;
        },
        keys);
}

int32_t RightsMgrImpl::CheckVariantsInTurn(const std::vector<int32_t> &variants, RightsPredicate pred,
                                           const int32_t *data, int32_t result) {
    for (size_t i = 0; result && i < variants.size(); ++i)
        result = CheckCatalogVariantRight(kavKeyObj(variants[i]), 0, pred, nullptr, data);
    return result;
}

int32_t RightsMgrImpl::CheckDocumentsInTurn(const ZTObjArr &documents, RightsPredicate pred, const int32_t *data,
                                            int32_t result) {
    for (int32_t i = 0; result && i < documents.GetCount(); ++i) {
        const auto *document = dynamic_cast<const dokKeyObj *>(documents.GetAt(i));
        if (!document)
            continue;
        // Only a catalogue out of work is passed over; one that cannot be read is not.
        const kavKeyObj variant(document->dokkavkeyi);
        katKeyObj catalog;
        int32_t status = 0;
        if (!GetKatOfKav(variant, catalog) || !GetKatStatus(catalog, status))
            return 0;
        if (IsKavInWork(variant))
            result = CheckDocumentRight(*document, 0, pred, nullptr, data, 0);
    }
    return result;
}

int32_t
RightsMgrImpl::FieldRight(const kavKeyObj &own, int32_t flag, RightsPredicate pred, const int32_t *data,
                          const std::function<int32_t(FieldSharing &)> &share,
                          const std::function<int32_t(const FieldSharing &, const int32_t *, int32_t)> &others) {
    const int32_t result = CheckCatalogVariantRight(own, flag, pred, nullptr, data);
    if (!result)
        return 0;
    FieldSharing sharing;
    if (!share(sharing))
        return 0;
    if (!sharing.shared)
        return result;
    return others(sharing, data ? data : &sharing.privileged, result);
}

// ---- the six checks -----------------------------------------------------------------------------

namespace rights_field_checks {

template <class Key> std::vector<int32_t> VariantsOf(const ZTObjArr &keys, int32_t Key::*variant) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const Key *>(keys.GetAt(i)))
            out.push_back(key->*variant);
    return out;
}

} // namespace rights_field_checks

int32_t RightsMgrImpl::CheckArticleFieldRight(const artKeyObj &article, int32_t field, int32_t flag,
                                              RightsPredicate pred, const int32_t *data) {
    return FieldRight(
        kavKeyObj(article.artkavkeyi), flag, pred, data,
        [&](FieldSharing &sharing) { return ArticleFieldSharing(article, field, sharing); },
        [&](const FieldSharing &sharing, const int32_t *other, int32_t result) {
            ZTObjArr variants;
            return GetArticleFieldVariants(article, sharing.scope, variants)
                       ? CheckVariantsInTurn(VariantsOf(variants, &artKeyObj::artkavkeyi), pred, other, result)
                       : 0;
        });
}

int32_t RightsMgrImpl::CheckPriceFieldRight(const prsKeyObj &price, int32_t field, int32_t flag, RightsPredicate pred,
                                            const int32_t *data) {
    return FieldRight(
        kavKeyObj(price.prskavkeyi), flag, pred, data,
        [&](FieldSharing &sharing) { return PriceFieldSharing(price, field, sharing); },
        [&](const FieldSharing &sharing, const int32_t *other, int32_t result) {
            ZTObjArr variants;
            return GetPriceFieldVariants(price, sharing.scope, variants)
                       ? CheckVariantsInTurn(VariantsOf(variants, &prsKeyObj::prskavkeyi), pred, other, result)
                       : 0;
        });
}

int32_t RightsMgrImpl::CheckAttributeRight(const aflKeyObj &attribute, int32_t field, int32_t flag,
                                           RightsPredicate pred, const int32_t *data) {
    return FieldRight(
        kavKeyObj(attribute.aflkavkeyi), flag, pred, data,
        [&](FieldSharing &sharing) { return AttributeFieldSharing(attribute, field, sharing); },
        [&](const FieldSharing &sharing, const int32_t *other, int32_t result) {
            ZTObjArr variants;
            return GetAttributeFieldVariants(attribute, sharing.scope, variants)
                       ? CheckVariantsInTurn(VariantsOf(variants, &aflKeyObj::aflkavkeyi), pred, other, result)
                       : 0;
        });
}

int32_t RightsMgrImpl::CheckArticleFieldDocumentRight(const artKeyObj &article, int32_t field, int32_t flag,
                                                      RightsPredicate pred, const int32_t *data) {
    return FieldRight(
        kavKeyObj(article.artkavkeyi), flag, pred, data,
        [&](FieldSharing &sharing) { return ArticleFieldSharing(article, field, sharing); },
        [&](const FieldSharing &sharing, const int32_t *other, int32_t result) {
            ZTObjArr documents;
            return GetArticleFieldDocuments(article, sharing.scope, documents)
                       ? CheckDocumentsInTurn(documents, pred, other, result)
                       : 0;
        });
}

int32_t RightsMgrImpl::CheckPriceFieldDocumentRight(const prsKeyObj &price, int32_t field, int32_t flag,
                                                    RightsPredicate pred, const int32_t *data) {
    return FieldRight(
        kavKeyObj(price.prskavkeyi), flag, pred, data,
        [&](FieldSharing &sharing) { return PriceFieldSharing(price, field, sharing); },
        [&](const FieldSharing &sharing, const int32_t *other, int32_t result) {
            ZTObjArr documents;
            return GetPriceFieldDocuments(price, sharing.scope, documents)
                       ? CheckDocumentsInTurn(documents, pred, other, result)
                       : 0;
        });
}

int32_t RightsMgrImpl::CheckAttributeDocumentRight(const aflKeyObj &attribute, int32_t field, int32_t flag,
                                                   RightsPredicate pred, const int32_t *data) {
    const artKeyObj article(attribute.aflartkeyi, attribute.aflkavkeyi);
    return FieldRight(
        kavKeyObj(attribute.aflkavkeyi), flag, pred, data,
        [&](FieldSharing &sharing) { return AttributeFieldSharing(attribute, field, sharing); },
        [&](const FieldSharing &sharing, const int32_t *other, int32_t result) {
            ZTObjArr documents;
            return GetArticleFieldDocuments(article, sharing.scope, documents)
                       ? CheckDocumentsInTurn(documents, pred, other, result)
                       : 0;
        });
}
