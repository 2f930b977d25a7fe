/*
 * Turns the recorded changes of elements, articles and prices into short texts for list rows, and
 * remembers acknowledged elements until their document is saved. ReadConfiguration fills the
 * central selection, copies it to the active one and may then replace that by the local one; the
 * texts name only columns found in the active selection. GetChangeText chooses a method by row
 * kind, and that method appends to a text which starts empty. AcknowledgeChanges adds to
 * m_pending; MarkSavedElements writes the marks and takes the written elements out again.
 */
#include "app/core/ModChangeNotification.h"

#include "app/contracts/ConfigData.h"
#include "app/core/MessageIds.h"
#include "app/core/ModChgNotMsgEventReceiver.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/artData.h"
#include "datamodel/crpData.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleChangeInfo.h"
#include "managers/objects/AttributeChangeInfo.h"
#include "managers/objects/Element.h"
#include "managers/objects/Price.h"
#include "managers/objects/PriceChangeInfo.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientChangeInfoMgr.h"
#include "managers/proxies/ClientCrpMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/values/ElementChangeInfo.h"

#include <functional>
#include <new>

namespace mod_change_notification {

constexpr int32_t kCodePage = 0;
// The crp type of an element the artist has seen.
constexpr int16_t kSeenMark = 1;

// The ids have a gap at 0x6035F, so a "deleted" id cannot be computed from its "added" one by a
// fixed step of three.
constexpr int32_t kTextArticlesAdded = 0x6035C;
constexpr int32_t kTextAttributesAdded = 0x6035D;
constexpr int32_t kTextPricesAdded = 0x6035E;
constexpr int32_t kTextArticlesDeleted = 0x60360;
constexpr int32_t kTextAttributesDeleted = 0x60361;
constexpr int32_t kTextPricesDeleted = 0x60362;

// Both halves of the key must agree. A null object or one of another type is simply not the same,
// so arrays of mixed objects can be searched.
bool SameElement(const ZTObject *object, const proKeyObj &key) {
    const auto *other = dynamic_cast<const proKeyObj *>(object);
    return other && other->prokeyi == key.prokeyi && other->prokavkeyi == key.prokavkeyi;
}

// An element key from a key object or an element row.
bool ElementKeyOf(const ZTObject *object, proKeyObj &key) {
    if (const auto *k = dynamic_cast<const proKeyObj *>(object)) {
        key = *k;
        return true;
    }
    if (const auto *row = dynamic_cast<const proData *>(object)) {
        key = proKeyObj(row->prokeyi, row->prokavkeyi);
        return true;
    }
    return false;
}

// The first position of the key, or -1 when it is absent.
int32_t IndexOf(const ZTObjArr &keys, const proKeyObj &key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (SameElement(keys.GetAt(i), key))
            return i;
    return -1;
}

// Merges the keys into the set without duplicates.
int32_t Merge(ZTKeyArr &set, const ZTKeyArr &keys) {
    // On an error the keys merged so far stay in the set.
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t rc = set.AddUnique(keys.GetAt(i)))
            return rc;
    return 0;
}

bool Active(int32_t flag) {
    return flag != 0;
}

// Each article of the loaded element, in its order; loaded false (and no visit) when the
// element is not loaded. The first visit that fails ends the walk.
int32_t ForEachArticle(DataModelFactory *factory, const proKeyObj &element, bool &loaded,
                       const std::function<int32_t(const artKeyObj &article)> &visit) {
    Element *found = ClientElementMgr(factory).FindElement(element, 0);
    loaded = found != nullptr;
    // An element that is not loaded is no error. The caller learns it from the flag alone, as the
    // return value is 0 here too.
    if (!found)
        return 0;
    ZTObjArr articles;
    // The flag is already true when this fails, so a caller has to look at the return value as
    // well as the flag.
    if (const int32_t rc = found->CollectArticleKeys(articles, 0))
        return rc;
    for (int32_t i = 0; i < articles.GetCount(); ++i)
        if (const auto *article = dynamic_cast<const artKeyObj *>(articles.GetAt(i)))
            if (const int32_t rc = visit(*article))
                return rc;
    return 0;
}

} // namespace mod_change_notification

ModChangeNotification::ModChangeNotification(DataModelFactory *factory)
    : ModVeskLayoutBase(kModuleId), m_factory(factory), m_separator(u"/") {}

ModChangeNotification::~ModChangeNotification() = default;

// A factory given to the constructor goes before the application's; the result is null when there
// is neither.
DataModelFactory *ModChangeNotification::Factory() const {
    if (m_factory)
        return m_factory;
    VeskLayoutAppImpl *app = GetAppImpl();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModChangeNotification::Init() {
    // Outside automation mode only.
    return CreateListedReceivers();
}

// Returns 0 on every path: errors are shown as alerts, and what was read up to then stays in
// force.
int32_t ModChangeNotification::ReadConfiguration() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0 || !central) {
        if (rc != 0)
            IxErrorAlert(rc);
        return 0;
    }
    // When the section cannot be set, the permission is not read and m_allowLocalConfig keeps its
    // value.
    if (central->SetSectionA(ChangeNotificationSettings::kSection, mod_change_notification::kCodePage) == 0)
        central->GetLong("AllowLocalConfig", m_allowLocalConfig, 0);
    if (const int32_t rc = m_central.ReadCentral(*central, GetApp())) {
        IxErrorAlert(rc);
        return 0;
    }
    // The active selection is a copy, so a local selection can replace it while m_central still
    // holds the central one.
    if (const int32_t rc = m_active.CopyFrom(m_central)) {
        IxErrorAlert(rc);
        return 0;
    }
    // Has to come after the copy above, which would otherwise overwrite the local selection with
    // the central one.
    ApplyLocalSelection();
    return 0;
}

// The local selection counts only when two switches are both on: the permission from the central
// configuration and the one in the local settings. With either at 0, or without settings, the
// active selection stays central.
void ModChangeNotification::ApplyLocalSelection() {
    if (m_allowLocalConfig == 0)
        return;
    ModConfigPtr settings;
    const ConfigData *data = settings ? settings->GetConfigData() : nullptr;
    if (!data || data->AllowLocalConfig == 0)
        return;
    if (const int32_t rc = m_active.CopyFrom(data->ChangeNotification))
        IxErrorAlert(rc);
}

// Takes element keys and element rows alike and passes over other objects. No mark is written
// here; the elements only become pending, and MarkSavedElements writes the marks for those of the
// document it is called for.
int32_t ModChangeNotification::AcknowledgeChanges(const ZTObjArr &elements) {
    ClientChangeInfoMgr changes(Factory());
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        proKeyObj key;
        if (!mod_change_notification::ElementKeyOf(elements.GetAt(i), key))
            continue;
        // Keeps m_pending free of duplicates. MarkSavedElements relies on this, since it removes a
        // single entry for each key it has written.
        if (mod_change_notification::IndexOf(m_pending, key) < 0) {
            if (const int32_t rc = m_pending.Add(key))
                return rc;
        }
        // The lists show no changes for the element and its articles any more.
        ZTDiscard(changes.SetElementNotifyFlag(key, 0), "the element stays pending; its mark is what counts");
    }
    // One message after the loop serves all the elements. It is not posted when adding a key
    // failed, as the method has returned by then.
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString()),
              "the lists refresh at their next update");
    return 0;
}

// Works in two passes: the pending elements that belong to this document are gathered first, then
// marked one after the other. Pending elements of other documents are left for their own save.
int32_t ModChangeNotification::MarkSavedElements(int32_t dvfKey) {
    DataModelFactory *factory = Factory();
    ZTObjArr ofDocument;
    if (const int32_t rc = ClientElementMgr(factory).SelectDocumentElements(dvfKeyObj(dvfKey), ofDocument))
        return rc;
    // A separate array is needed because the second pass deletes from m_pending, which would shift
    // the positions under a loop running over it.
    ZTObjArr saved;
    for (int32_t i = 0; i < m_pending.GetCount(); ++i) {
        const auto *pending = dynamic_cast<const proKeyObj *>(m_pending.GetAt(i));
        if (!pending)
            continue;
        for (int32_t j = 0; j < ofDocument.GetCount(); ++j) {
            proKeyObj key;
            if (mod_change_notification::ElementKeyOf(ofDocument.GetAt(j), key) && key.prokeyi == pending->prokeyi &&
                key.prokavkeyi == pending->prokavkeyi) {
                if (const int32_t rc = saved.Add(*pending))
                    return rc;
                // One match is enough; going on could add the same element twice if the document
                // listed it twice.
                break;
            }
        }
    }
    if (saved.GetCount() == 0)
        return 0;
    ClientCrpMgr marks(factory);
    for (int32_t i = 0; i < saved.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(saved.GetAt(i));
        // The time is the database server's, not this machine's, and is asked for again for each
        // element.
        ZTDatum now;
        if (const int32_t rc = DataBaseMgr(factory).GetServerDateTime(now))
            return rc;
        crpData mark;
        mark.crpobjkeyi = key->prokeyi;
        mark.crpvarkeyi = key->prokavkeyi;
        mark.crptyps = mod_change_notification::kSeenMark;
        mark.crpbnunamc = ZTWString();
        mark.crprtsd.Assign(now);
        // The change information marked the element when it was loaded; only that mark is renewed.
        if (const int32_t rc = marks.UpdateMark(mark))
            return rc;
        // An element leaves the pending list only after its mark was written. If the second of
        // three fails, the first is gone from the list, while the second and third stay pending
        // and can be marked by a later call.
        const int32_t at = mod_change_notification::IndexOf(m_pending, *key);
        if (at >= 0)
            m_pending.DeleteAt(at);
    }
    return 0;
}

// This is where the active selection filters: a member without an entry in the list is dropped
// silently. Members 3, 7 and 9 with a list that knows 3 as "A" and 9 as "B" give "A/B". The order
// is that of the members, not of the list.
ZTWString ModChangeNotification::TextOf(const ZTKeyArr &members, const LBArray2 &list) const {
    ZTWString out;
    for (int32_t i = 0; i < members.GetCount(); ++i) {
        const int32_t at = list.FindKey(members.GetAt(i));
        const ZTWString *text = at >= 0 ? list.GetTextAt(at) : nullptr;
        if (text)
            AppendPart(out, *text);
    }
    return out;
}

// The separator goes only between parts: "A" added to an empty text gives "A", and "B" after that
// gives "A/B".
void ModChangeNotification::AppendPart(ZTWString &text, const ZTWString &part) const {
    if (!text.IsEmpty())
        text += m_separator;
    text += part;
}

void ModChangeNotification::AppendWord(ZTWString &text, int32_t textId) const {
    AppendPart(text, GetTextById(textId));
}

// Kinds 3 and 5 tell what was added or deleted below the row, kinds 4, 6 and 8 which columns
// changed. An unknown kind, or a key of the wrong type or with number 0, builds nothing and so
// yields "-".
int32_t ModChangeNotification::GetChangeText(int32_t kind, const ZTObject &key, int32_t withDependents,
                                             ZTWString &text) {
    int32_t rc = 0;
    // Parts are joined within this row's text only; what the caller's text holds stays apart.
    ZTWString built;
    switch (kind) {
    case 3:
        // The type is checked here because the called methods cast the key without a check of
        // their own. Without dependents this kind has nothing to tell.
        if (const auto *element = dynamic_cast<const proKeyObj *>(&key); element && element->prokeyi != 0)
            rc = withDependents ? ElementDependents(key, built) : 0;
        break;
    case 4:
        if (const auto *element = dynamic_cast<const proKeyObj *>(&key); element && element->prokeyi != 0)
            rc = ElementColumns(key, withDependents, built);
        break;
    case 5:
        if (const auto *article = dynamic_cast<const artKeyObj *>(&key); article && article->artkeyi != 0)
            rc = ArticleDependents(key, built);
        break;
    case 6:
        if (const auto *article = dynamic_cast<const artKeyObj *>(&key); article && article->artkeyi != 0)
            rc = ArticleColumns(key, withDependents, built);
        break;
    case 8:
        // Price number 0 is valid, unlike article key 0, hence the different comparisons.
        if (const auto *price = dynamic_cast<const prsKeyObj *>(&key);
            price && price->prsartkeyi != 0 && price->prsnums >= 0)
            rc = PriceColumns(key, built);
        break;
    default:
        break;
    }
    // What was built is appended even on an error, but the "-" is added only on success. A text
    // "A" with nothing built becomes "A-".
    text += built;
    if (rc == 0 && built.IsEmpty())
        text += u"-";
    return rc;
}

int32_t ModChangeNotification::ElementDependents(const ZTObject &key, ZTWString &text) {
    const auto &element = static_cast<const proKeyObj &>(key);
    DataModelFactory *factory = Factory();
    ClientChangeInfoMgr changes(factory);
    ElementChangeInfo *info = changes.FindElementChangeInfo(element);
    if (!info || !mod_change_notification::Active(info->GetChangeFlag()))
        return 0;
    // One flag for each word, shared by all articles, so a word appears once however many articles
    // call for it. A flag that is set also spares the remaining articles that query.
    bool pricesAdded = false, pricesDeleted = false, attributesAdded = false, attributesDeleted = false;
    const auto look = [&](const artKeyObj &article) -> int32_t {
        ArticleChangeInfo *articleInfo = changes.FindArticleChangeInfo(article);
        if (!articleInfo)
            return 0;
        ZTObjArr found;
        // The comma keeps the query and the setting of the flag together under the condition; as
        // two statements, the second would run regardless and could clear a flag set by an earlier
        // article.
        if (!pricesAdded)
            articleInfo->GetInsertedPrices(info->GetChangeDate(), found), pricesAdded = found.GetCount() > 0;
        // The four queries share this array, so it is emptied in between; otherwise inserted
        // prices could be counted as deleted ones.
        found.Reset(0);
        if (!pricesDeleted)
            articleInfo->GetDeletedPrices(info->GetChangeDate(), found), pricesDeleted = found.GetCount() > 0;
        found.Reset(0);
        if (!attributesAdded)
            articleInfo->GetInsertedAttributes(info->GetChangeDate(), found), attributesAdded = found.GetCount() > 0;
        found.Reset(0);
        if (!attributesDeleted)
            articleInfo->GetDeletedAttributes(info->GetChangeDate(), found), attributesDeleted = found.GetCount() > 0;
        return 0;
    };
    bool loaded = false;
    // For an element that is not loaded the text stays empty, including the two article words
    // below, although these come from the change information alone.
    if (const int32_t rc = mod_change_notification::ForEachArticle(factory, element, loaded, look); rc != 0 || !loaded)
        return rc;
    // The walk only collects, and the words are added afterwards, so their order is fixed:
    // articles, attributes, prices, each with added before deleted.
    if (info->GetExistingArticles().GetCount() > 0)
        AppendWord(text, mod_change_notification::kTextArticlesAdded);
    if (info->GetMissingArticles().GetCount() > 0)
        AppendWord(text, mod_change_notification::kTextArticlesDeleted);
    if (attributesAdded)
        AppendWord(text, mod_change_notification::kTextAttributesAdded);
    if (attributesDeleted)
        AppendWord(text, mod_change_notification::kTextAttributesDeleted);
    if (pricesAdded)
        AppendWord(text, mod_change_notification::kTextPricesAdded);
    if (pricesDeleted)
        AppendWord(text, mod_change_notification::kTextPricesDeleted);
    return 0;
}

int32_t ModChangeNotification::ElementColumns(const ZTObject &key, int32_t withDependents, ZTWString &text) {
    const auto &element = static_cast<const proKeyObj &>(key);
    DataModelFactory *factory = Factory();
    ClientChangeInfoMgr changes(factory);
    ElementChangeInfo *info = changes.FindElementChangeInfo(element);
    if (!info || !mod_change_notification::Active(info->GetChangeFlag()))
        return 0;
    // The element's own columns come first and stay in the text if a later step fails or the
    // element is not loaded.
    const ZTWString own = TextOf(info->GetChangedColumns(), m_active.Get(ChangeNotificationSettings::kElements));
    if (!own.IsEmpty())
        AppendPart(text, own);
    if (!withDependents)
        return 0;
    // Sets over all articles of the element: changed columns 1 and 2 of one article and 2 and 3 of
    // another give 1, 2, 3, so no column is named twice.
    ZTKeyArr articleColumns, priceColumns, attributeTypes;
    const auto gather = [&](const artKeyObj &article) -> int32_t {
        // An article without change information adds no columns of its own, but its prices and
        // attributes are still asked for below.
        if (ArticleChangeInfo *articleInfo = changes.FindArticleChangeInfo(article)) {
            ZTKeyArr columns;
            articleInfo->GetChangedColumns(info->GetChangeDate(), columns);
            if (const int32_t rc = mod_change_notification::Merge(articleColumns, columns))
                return rc;
        }
        ZTKeyArr prices, types;
        changes.GetChangedPriceFields(article, element.prokeyi, info->GetChangeDate(), prices);
        if (const int32_t rc = mod_change_notification::Merge(priceColumns, prices))
            return rc;
        changes.GetChangedAttributeTypes(article, info->GetChangeDate(), types);
        return mod_change_notification::Merge(attributeTypes, types);
    };
    bool loaded = false;
    if (const int32_t rc = mod_change_notification::ForEachArticle(factory, element, loaded, gather);
        rc != 0 || !loaded)
        return rc;
    // Passing over empty parts avoids a doubled separator: "A", an empty part and "C" give "A/C",
    // not "A//C".
    for (const ZTWString &part : {TextOf(articleColumns, m_active.Get(ChangeNotificationSettings::kArticles)),
                                  TextOf(priceColumns, m_active.Get(ChangeNotificationSettings::kPrices)),
                                  TextOf(attributeTypes, m_active.Get(ChangeNotificationSettings::kAttributeTexts))})
        if (!part.IsEmpty())
            AppendPart(text, part);
    return 0;
}

namespace mod_change_notification {

// The earliest reference date among the active change information of the elements that use
// the article; the null date (every change counts) when there is none.
ZTDatum ReferenceDate(DataModelFactory *factory, const artKeyObj &key) {
    ZTDatum earliest;
    Article *article = ClientArticleMgr(factory).FindArticle(key, 0);
    if (!article)
        return earliest;
    ZTObjArr elements;
    // A failed lookup of the elements is treated like an article without elements, not reported.
    if (article->GetElementKeys(elements) != 0)
        return earliest;
    ClientChangeInfoMgr changes(factory);
    bool found = false;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        proKeyObj element;
        if (!ElementKeyOf(elements.GetAt(i), element))
            continue;
        ElementChangeInfo *info = changes.FindElementChangeInfo(element);
        if (!info || !Active(info->GetChangeFlag()))
            continue;
        // The flag lets the first date in without comparing it to the null date. Dates of day 10,
        // 5 and 8 give day 5, so that no change counting for one of the elements is missed.
        if (!found || info->GetChangeDate() < earliest)
            earliest.Assign(info->GetChangeDate());
        found = true;
    }
    return earliest;
}

} // namespace mod_change_notification

int32_t ModChangeNotification::ArticleDependents(const ZTObject &key, ZTWString &text) {
    const auto &article = static_cast<const artKeyObj &>(key);
    DataModelFactory *factory = Factory();
    ArticleChangeInfo *info = ClientChangeInfoMgr(factory).FindArticleChangeInfo(article);
    if (!info || !mod_change_notification::Active(info->GetChangeFlag()))
        return 0;
    const ZTDatum since = mod_change_notification::ReferenceDate(factory, article);
    // Pairs each query with its word. The order of the rows is the order in the text, here prices
    // before attributes.
    struct Word {
        void (ArticleChangeInfo::*collect)(const ZTDatum &, ZTObjArr &) const;
        int32_t textId;
    };
    const Word words[] = {
        {&ArticleChangeInfo::GetInsertedPrices, mod_change_notification::kTextPricesAdded},
        {&ArticleChangeInfo::GetDeletedPrices, mod_change_notification::kTextPricesDeleted},
        {&ArticleChangeInfo::GetInsertedAttributes, mod_change_notification::kTextAttributesAdded},
        {&ArticleChangeInfo::GetDeletedAttributes, mod_change_notification::kTextAttributesDeleted},
    };
    for (const Word &word : words) {
        // A new array for each word, so that its count holds only this query's finds.
        ZTObjArr found;
        (info->*word.collect)(since, found);
        if (found.GetCount() > 0)
            AppendWord(text, word.textId);
    }
    return 0;
}

int32_t ModChangeNotification::ArticleColumns(const ZTObject &key, int32_t withDependents, ZTWString &text) {
    const auto &article = static_cast<const artKeyObj &>(key);
    DataModelFactory *factory = Factory();
    ClientChangeInfoMgr changes(factory);
    const ZTDatum since = mod_change_notification::ReferenceDate(factory, article);
    ArticleChangeInfo *info = changes.FindArticleChangeInfo(article);
    // The article's flag governs only its own columns; prices and attributes are looked at below
    // even when it is 0 or there is no information.
    if (info && mod_change_notification::Active(info->GetChangeFlag())) {
        ZTKeyArr columns;
        info->GetChangedColumns(since, columns);
        text += TextOf(columns, m_active.Get(ChangeNotificationSettings::kArticles));
    }
    if (!withDependents)
        return 0;
    Article *loaded = ClientArticleMgr(factory).FindArticle(article, 0);
    // Price numbers and attribute order come from the loaded article, so without it the text ends
    // with the article's own columns.
    if (!loaded)
        return 0;
    ZTKeyArr numbers, priceColumns;
    if (const int32_t rc = loaded->GetPriceNumbers(numbers))
        return rc;
    for (int32_t i = 0; i < numbers.GetCount(); ++i) {
        const prsKeyObj price(article.artkeyi, article.artkavkeyi, static_cast<int16_t>(numbers.GetAt(i)));
        // The price's flag is not asked here; what counts is whether columns changed since the
        // reference date.
        if (PriceChangeInfo *priceInfo = changes.FindPriceChangeInfo(price)) {
            ZTKeyArr columns;
            priceInfo->GetChangedColumns(since, columns);
            if (const int32_t rc = mod_change_notification::Merge(priceColumns, columns))
                return rc;
        }
    }
    const ZTWString prices = TextOf(priceColumns, m_active.Get(ChangeNotificationSettings::kPrices));
    // Groups are set apart by a space, names within a group by the separator: "A/B" for the
    // article and "C/D" for its prices give "A/B C/D".
    if (!prices.IsEmpty()) {
        text += u" ";
        text += prices;
    }
    // The article's attribute types in its own order, which the text follows.
    ZTKeyArr order, types;
    if (const int32_t rc = loaded->GetAttributeOrder(order))
        return rc;
    for (int32_t i = 0; i < order.GetCount(); ++i) {
        const int32_t type = order.GetAt(i);
        AttributeChangeInfo *attributeInfo =
            changes.FindAttributeChangeInfo(aflKeyObj(article.artkeyi, article.artkavkeyi, type));
        if (!attributeInfo)
            continue;
        ZTKeyArr columns;
        attributeInfo->GetChangedColumns(since, columns);
        // The text names the attribute type, not the columns that changed in it, so one changed
        // column is enough.
        if (columns.GetCount() > 0) {
            if (const int32_t rc = types.AddUnique(type))
                return rc;
        }
    }
    const ZTWString attributes = TextOf(types, m_active.Get(ChangeNotificationSettings::kAttributeTexts));
    if (!attributes.IsEmpty()) {
        text += u" ";
        text += attributes;
    }
    return 0;
}

int32_t ModChangeNotification::PriceColumns(const ZTObject &key, ZTWString &text) {
    const auto &price = static_cast<const prsKeyObj &>(key);
    DataModelFactory *factory = Factory();
    PriceChangeInfo *info = ClientChangeInfoMgr(factory).FindPriceChangeInfo(price);
    if (!info || !mod_change_notification::Active(info->GetChangeFlag()))
        return 0;
    ZTKeyArr columns;
    // The null date sets no lower limit, so every recorded change of the price counts; no
    // element's reference date is used.
    info->GetChangedColumns(ZTDatum(), columns);
    const ZTWString changed = TextOf(columns, m_active.Get(ChangeNotificationSettings::kPrices));
    if (changed.IsEmpty())
        return 0;
    // A price text of "9.90" and changed columns "A/B" give " PRS (9.90) A/B". If the price is not
    // found, the columns stand alone.
    if (Price *found = ClientArticleMgr(factory).FindPrice(price)) {
        ZTWString own;
        found->GetPriceText(own, 0);
        text += u" PRS (";
        text += own;
        text += u") ";
    }
    text += changed;
    return 0;
}

// Gives null instead of throwing when memory is short, so the caller has to test the result.
ModVeskLayoutBase *MakeModChangeNotification() {
    return new (std::nothrow) ModChangeNotification;
}
