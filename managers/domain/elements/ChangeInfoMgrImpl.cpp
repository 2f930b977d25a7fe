/*
 * Loads and answers from the change information that is held in memory for elements and for the
 * articles, prices and attribute values under them. Loading goes from a document's open variant
 * file to its elements, sees that each one has a seen mark, then passes the keys to the loader and
 * the rows it reads to the creator. Lookups and flag changes afterwards work on the object stores
 * that the info classes name in kStoreId. What belongs to an element or article is taken from the
 * cached objects, so whatever is not cached is passed over with success or an empty list.
 */
#include "managers/domain/elements/ChangeInfoMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/crpData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleChangeInfo.h"
#include "managers/objects/AttributeChangeInfo.h"
#include "managers/objects/PriceChangeInfo.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCrpMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/Document.h"
#include "managers/selectors/DocumentSelector.h"
#include "managers/objects/Element.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "managers/values/ElementChangeInfo.h"

namespace change_info_mgr_impl {

constexpr int16_t kSeenMark = 1; // crptyps of the marks of what the user has seen

// The info class picks the store through its kStoreId. Null means that the store has no object
// under the key or that the object there is of another class.
template <class Info, class Key> Info *Find(ZTUnknown *context, const Key &key) {
    return dynamic_cast<Info *>(ObjectMgr(context, Info::kStoreId).Find(key));
}

// Compares element and variant number, so the same element in another variant does not count as
// listed. Entries that are no proKeyObj are skipped.
bool Listed(const ZTObjArr &keys, const proKeyObj &key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *other = dynamic_cast<const proKeyObj *>(keys.GetAt(i));
            other && other->prokeyi == key.prokeyi && other->prokavkeyi == key.prokavkeyi)
            return true;
    return false;
}

// The price numbers the element shows for the article; empty (every price) when the element is
// not cached or shows none.
int32_t ShownPriceNumbers(ZTUnknown *context, int32_t element, const artKeyObj &article, ZTKeyArr &numbers) {
    numbers.FreeBlock();
    // The element is looked up in the article's own variant, so one element can show different
    // prices in different variants.
    const Element *shown = ClientElementMgr(context).FindElement(proKeyObj(element, article.artkavkeyi), 0);
    return shown ? shown->CollectPriceNumbers(article.artkeyi, numbers) : 0;
}

// The keys of the cached article's prices the element shows (every price when it shows no
// numbers for the article).
template <class Visit>
void ForEachShownPrice(ZTUnknown *context, const Article &article, int32_t element, Visit visit) {
    // An empty number list lets every price through; otherwise the price number decides. With
    // numbers 1 and 3, an article with prices 1, 2 and 3 has visit called for 1 and 3.
    const artData &row = article.GetData();
    ZTKeyArr numbers;
    ShownPriceNumbers(context, element, artKeyObj(row.artkeyi, row.artkavkeyi), numbers);
    ZTObjArr prices;
    ZTDiscard(article.GetPriceKeys(prices), "an article without price keys shows no price");
    for (int32_t i = 0; i < prices.GetCount(); ++i)
        if (const auto *price = dynamic_cast<const prsKeyObj *>(prices.GetAt(i));
            price && (numbers.GetCount() == 0 || numbers.Find(price->prsnums) >= 0))
            visit(*price);
}

// The attribute keys of a cached article: (article, variant, field type).
int32_t AttributeKeys(const Article &article, ZTObjArr &keys) {
    // Puts only aflKeyObj entries into keys, which the static_casts in SetArticleNotifyFlag and
    // GetChangedAttributeTypes rely on. Adding another key class here would break both.
    ZTObjArr types;
    int32_t rc = article.GetAttributeKeys(types);
    keys.Reset(0);
    const artData &row = article.GetData();
    for (int32_t i = 0; rc == 0 && i < types.GetCount(); ++i)
        if (const auto *type = dynamic_cast<const ftyKeyObj *>(types.GetAt(i)))
            rc = keys.Add(aflKeyObj(row.artkeyi, row.artkavkeyi, type->ftykeyi));
    return rc;
}

// The variant file of the open document of this document and variant: the element manager
// finds an open document by its variant file, not by the document key. False when the document
// is not open in that variant.
bool OpenVariantFile(ZTUnknown *context, const dokKeyObj &document, dvfKeyObj &file) {
    // The selector narrows by document number alone, so keys may hold the document in several
    // variants; the loop below picks the right one. A failed selection counts as not open.
    ObjectMgr open(context, documentstores::kOpenDocuments);
    ZTObjArr keys;
    if (open.Select(DocumentSelector(document.dokkeyi, 0, 0, 0, 0, 0), keys, 0) != 0)
        return false;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *held = dynamic_cast<const Document *>(open.Find(*keys.GetAt(i)));
        // Only a variant file document is accepted, and the first one whose variant matches ends
        // the search. file is left untouched when none does.
        if (held && held->IsVariantFileDocument() && held->GetDokKey().dokkavkeyi == document.dokkavkeyi) {
            file = held->GetDvfKey();
            return true;
        }
    }
    return false;
}

} // namespace change_info_mgr_impl

using namespace change_info_mgr_impl;

ElementChangeInfo *ChangeInfoMgrImpl::FindElementChangeInfo(const proKeyObj &key) {
    return Find<ElementChangeInfo>(Registry(), key);
}

ArticleChangeInfo *ChangeInfoMgrImpl::FindArticleChangeInfo(const artKeyObj &key) {
    return Find<ArticleChangeInfo>(Registry(), key);
}

PriceChangeInfo *ChangeInfoMgrImpl::FindPriceChangeInfo(const prsKeyObj &key) {
    return Find<PriceChangeInfo>(Registry(), key);
}

AttributeChangeInfo *ChangeInfoMgrImpl::FindAttributeChangeInfo(const aflKeyObj &key) {
    return Find<AttributeChangeInfo>(Registry(), key);
}

int32_t ChangeInfoMgrImpl::GetElementChangeInfo(const proKeyObj &key, ElementChangeInfo *&out) {
    return changeinfo::GetOrAdd(Registry(), key, out);
}

// A document that is not open in this variant, or has no elements, is a success with nothing
// loaded. Only a failing element selection or load gives a code.
int32_t ChangeInfoMgrImpl::LoadDocumentChangeInfo(const dokKeyObj &document) {
    dvfKeyObj file;
    if (!OpenVariantFile(Registry(), document, file))
        return 0;
    ZTObjArr elements;
    if (const int32_t rc = ClientElementMgr(Registry()).SelectDocumentElements(file, elements))
        return rc;
    return elements.GetCount() > 0 ? LoadElementChangeInfo(elements) : 0;
}

int32_t ChangeInfoMgrImpl::LoadElementChangeInfo(const ZTObjArr &elements) {
    if (elements.GetCount() == 0)
        return 0;
    // Marking has to come before loading: it puts an info object with its reference date into the
    // store for each element, and these are in place when the loader and the creator run.
    ZTObjArr keys;
    int32_t rc = keys.CopyFrom(elements);
    if (rc == 0)
        rc = MarkElements(keys);
    if (rc)
        return rc;
    ZTObjArr rows;
    if ((rc = LoadObjectMgr(Registry(), objectlifecycle::kLoadChangeInfo).LoadObjects(keys, rows)) != 0)
        return rc;
    return CreateObjectMgr(Registry(), objectlifecycle::kCreateChangeInfo).CreateObjects(rows, 0);
}

// Works in two passes, with marked as the list of elements already dealt with. For the list A, B,
// C, B with a mark read for A alone, the first pass dates A; the second marks B and C with the
// server time and passes over A and the second B.
int32_t ChangeInfoMgrImpl::MarkElements(const ZTObjArr &elements) {
    ClientCrpMgr marks(Registry());
    ZTObjArr read;
    int32_t rc = marks.LoadByObjects(elements, read);
    if (rc)
        return rc;
    ZTObjArr marked;
    for (int32_t i = 0; i < read.GetCount(); ++i) {
        const auto *mark = dynamic_cast<const crpData *>(read.GetAt(i));
        if (!mark)
            continue;
        const proKeyObj key(mark->crpobjkeyi, mark->crpvarkeyi);
        ElementChangeInfo *info = nullptr;
        if ((rc = GetElementChangeInfo(key, info)) != 0)
            return rc;
        // The date of the existing mark becomes the reference date. The mark row itself is not
        // moved forward here.
        info->SetChangeDate(mark->crprtsd);
        if ((rc = marked.Add(key)) != 0)
            return rc;
    }
    // When every element had a mark, neither the server time nor a write is needed. A list with
    // repeated keys may get past this check, but Listed then skips what is already dealt with.
    if (marked.GetCount() >= elements.GetCount())
        return 0;

    // Read once, so all elements marked in this call share one date, both in the database and in
    // their info objects.
    ZTDatum now;
    if ((rc = DataBaseMgr(Registry()).GetServerDateTime(now)) != 0)
        return rc;
    // Must be taken before the loop, because the loop adds to marked; tested inside, it would turn
    // true after the first new element.
    const bool someHadMarks = marked.GetCount() > 0;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto *listed = dynamic_cast<const proKeyObj *>(elements.GetAt(i));
        if (!listed || Listed(marked, *listed))
            continue;
        const proKeyObj key(listed->prokeyi, listed->prokavkeyi);
        crpData mark;
        mark.crpobjkeyi = key.prokeyi;
        mark.crpvarkeyi = key.prokavkeyi;
        mark.crptyps = kSeenMark;
        mark.crprtsd.Assign(now);
        // Update first, insert only when no row was there to update. Any other code from the
        // update ends the call at once.
        rc = marks.UpdateMark(mark);
        if (rc == ZTErr::SQL_NOUPD)
            rc = marks.Insert(mark);
        if (rc)
            return rc;
        ElementChangeInfo *info = nullptr;
        if ((rc = GetElementChangeInfo(key, info)) != 0)
            return rc;
        info->SetChangeDate(now);
        // An element without a mark gets number 1 only if others of the same list had one. With A
        // marked and B not, B gets it; with neither marked, both get just the date.
        if (someHadMarks)
            info->SetNumber(1);
        // An element listed twice is marked once.
        if ((rc = marked.Add(key)) != 0)
            return rc;
    }
    return 0;
}

// Works downwards: the element's info, then each article of the cached element through
// SetArticleNotifyFlag. An element without an info stops it at the top, even if its articles have
// infos. The result is 0 on every path.
int32_t ChangeInfoMgrImpl::SetElementNotifyFlag(const proKeyObj &element, int32_t value) {
    ElementChangeInfo *info = FindElementChangeInfo(element);
    if (!info)
        return 0;
    info->SetChangeFlag(value);
    const Element *cached = ClientElementMgr(Registry()).FindElement(element, 0);
    if (!cached)
        return 0;
    ZTObjArr articles;
    ZTDiscard(cached->CollectArticleKeys(articles, 0), "an element without article keys flags none");
    for (int32_t i = 0; i < articles.GetCount(); ++i)
        if (const auto *article = dynamic_cast<const artKeyObj *>(articles.GetAt(i)))
            ZTDiscard(SetArticleNotifyFlag(*article, element.prokeyi, value),
                      "the flag is kept in memory only; an article not held has none to set");
    return 0;
}

// The article's own info is the gate: without it the prices and attributes are not flagged either.
// The element number matters for the prices only, since it limits them to those the element shows;
// the attributes are flagged whatever the element.
int32_t ChangeInfoMgrImpl::SetArticleNotifyFlag(const artKeyObj &article, int32_t element, int32_t value) {
    ArticleChangeInfo *info = FindArticleChangeInfo(article);
    if (!info)
        return 0;
    info->SetChangeFlag(value);
    const Article *cached = ClientArticleMgr(Registry()).FindArticle(article, 0);
    if (!cached)
        return 0;
    ForEachShownPrice(Registry(), *cached, element, [&](const prsKeyObj &price) {
        if (PriceChangeInfo *priceInfo = FindPriceChangeInfo(price))
            priceInfo->SetChangeFlag(value);
    });
    ZTObjArr attributes;
    AttributeKeys(*cached, attributes);
    for (int32_t i = 0; i < attributes.GetCount(); ++i)
        if (AttributeChangeInfo *attributeInfo =
                FindAttributeChangeInfo(static_cast<const aflKeyObj &>(*attributes.GetAt(i))))
            attributeInfo->SetChangeFlag(value);
    return 0;
}

// Builds the union over all prices the element shows. If one price changed in columns 5 and 7 and
// another in 7 and 9, fields ends as 5, 7, 9, without telling which price a column came from.
void ChangeInfoMgrImpl::GetChangedPriceFields(const artKeyObj &article, int32_t element, const ZTDatum &since,
                                              ZTKeyArr &fields) {
    // Cleared before the first return, so an article that is not cached leaves an empty list and
    // not the caller's old content.
    fields.FreeBlock();
    const Article *cached = ClientArticleMgr(Registry()).FindArticle(article, 0);
    if (!cached)
        return;
    ForEachShownPrice(Registry(), *cached, element, [&](const prsKeyObj &price) {
        const PriceChangeInfo *info = FindPriceChangeInfo(price);
        if (!info)
            return;
        ZTKeyArr columns;
        info->GetChangedColumns(since, columns);
        for (int32_t c = 0; c < columns.GetCount(); ++c)
            fields.AddUnique(columns.GetAt(c));
    });
}

// Unlike the price query this answers with field types, not columns, and takes no element, as
// attributes belong to the article in its variant.
void ChangeInfoMgrImpl::GetChangedAttributeTypes(const artKeyObj &article, const ZTDatum &since, ZTKeyArr &types) {
    types.FreeBlock();
    const Article *cached = ClientArticleMgr(Registry()).FindArticle(article, 0);
    if (!cached)
        return;
    ZTObjArr attributes;
    AttributeKeys(*cached, attributes);
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        const auto &key = static_cast<const aflKeyObj &>(*attributes.GetAt(i));
        const AttributeChangeInfo *info = FindAttributeChangeInfo(key);
        if (!info)
            continue;
        ZTKeyArr columns;
        info->GetChangedColumns(since, columns);
        // One changed column is enough to report the type; which column it was is not passed on.
        if (columns.GetCount() > 0)
            types.AddUnique(key.aflftykeyi);
    }
}
