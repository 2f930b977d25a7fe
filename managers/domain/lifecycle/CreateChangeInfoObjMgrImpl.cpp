#include "managers/domain/lifecycle/CreateChangeInfoObjMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/chlData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/domain/elements/ChangeInfoMgrImpl.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleChangeInfo.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/AttributeChangeInfo.h"
#include "managers/objects/PriceChangeInfo.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/Price.h"
#include "managers/values/ElementChangeInfo.h"

#include <functional>

namespace create_change_info_obj_mgr_impl {

// chlaccs
constexpr int16_t kInserted = 0;
constexpr int16_t kDeleted = 2;

// The element's change information through the registered change-information manager, which
// owns that step; without one the same get-or-create runs here.
int32_t ElementInfo(ZTUnknown *context, const proKeyObj &key, ElementChangeInfo *&out) {
    MgrRef<IChangeInfoMgr> registered(context);
    if (registered)
        if (auto *manager = dynamic_cast<ChangeInfoMgrImpl *>(registered.operator->()))
            return manager->GetElementChangeInfo(key, out);
    return changeinfo::GetOrAdd(context, key, out);
}

int32_t ElementChange(ZTUnknown *context, const proData &history) {
    const proKeyObj key(history.prokeyi, history.prokavkeyi);
    const Element *element = ClientElementMgr(context).FindElement(key, 0);
    if (!element)
        return 0;
    ZTKeyArr columns;
    int32_t rc = history.GetChangedColumns(element->GetData(), columns);
    ElementChangeInfo *info = nullptr;
    if (rc == 0)
        rc = ElementInfo(context, key, info);
    return rc ? rc : info->GetChangedColumns().AssignKeys(columns);
}

int32_t AssignmentChange(ZTUnknown *context, const chlData &change, const aezData &history) {
    ElementChangeInfo *info = nullptr;
    if (const int32_t rc = ElementInfo(context, proKeyObj(history.aezprokeyi, history.aezkavkeyi), info))
        return rc;
    const artKeyObj article(history.aezartkeyi, history.aezkavkeyi);
    const bool cached = ClientArticleMgr(context).FindArticle(article, 0) != nullptr;
    if (change.chlaccs == kInserted && cached)
        return info->AddExistingArticle(article);
    if (change.chlaccs == kDeleted && !cached)
        return info->AddMissingArticle(article);
    return 0;
}

int32_t ArticleChange(ZTUnknown *context, const chlData &change, const artData &history) {
    const artKeyObj key(history.artkeyi, history.artkavkeyi);
    const Article *article = ClientArticleMgr(context).FindArticle(key, 0);
    if (!article)
        return 0;
    ZTKeyArr columns;
    int32_t rc = history.GetChangedColumns(article->GetData(), columns);
    ArticleChangeInfo *info = nullptr;
    if (rc == 0)
        rc = changeinfo::GetOrAdd(context, key, info);
    return rc ? rc : info->AddChangedColumns(columns, change.chlatsd);
}

// What prices and attribute values share: an insert since the mark is an added event when the
// part is cached now; a part cached now gets its changed columns; one that is gone is a
// removed event.
struct PartChange {
    const chlData &change;
    bool cached;
    // The article's change information, got or made on first use.
    std::function<int32_t(ArticleChangeInfo *&)> article;
    std::function<int32_t(ArticleChangeInfo &)> added;
    std::function<int32_t(ArticleChangeInfo &)> removed;
    std::function<int32_t()> columns;

    int32_t Record() const {
        ArticleChangeInfo *info = nullptr;
        int32_t rc = 0;
        if (change.chlaccs == kInserted || change.chlaccs == kDeleted) {
            if ((rc = article(info)) != 0)
                return rc;
            if (change.chlaccs == kInserted) {
                if (!cached)
                    return 0;
                if ((rc = added(*info)) != 0)
                    return rc;
            }
        }
        if (cached)
            return columns();
        if (!info && (rc = article(info)) != 0)
            return rc;
        return removed(*info);
    }
};

template <class Info, class Key, class Row>
int32_t PartColumns(ZTUnknown *context, const Key &key, const Row &history, const Row &current, const ZTDatum &at) {
    ZTKeyArr columns;
    int32_t rc = history.GetChangedColumns(current, columns);
    Info *info = nullptr;
    if (rc == 0)
        rc = changeinfo::GetOrAdd(context, key, info);
    return rc ? rc : info->AddChangedColumns(columns, at);
}

int32_t PriceChange(ZTUnknown *context, const chlData &change, const prsData &history) {
    const artKeyObj articleKey(history.prsartkeyi, history.prskavkeyi);
    const prsKeyObj key(history.prsartkeyi, history.prskavkeyi, history.prsnums);
    const Price *price = ClientArticleMgr(context).FindPrice(key);
    const PartChange part{
        change,
        price != nullptr,
        [&](ArticleChangeInfo *&info) { return changeinfo::GetOrAdd(context, articleKey, info); },
        [&](ArticleChangeInfo &info) { return info.AddInsertedPrice(key, change.chlatsd); },
        [&](ArticleChangeInfo &info) { return info.AddDeletedPrice(key, change.chlatsd); },
        [&] { return PartColumns<PriceChangeInfo>(context, key, history, price->GetData(), change.chlatsd); },
    };
    return part.Record();
}

int32_t AttributeChange(ZTUnknown *context, const chlData &change, const aflData &history) {
    const artKeyObj articleKey(history.aflartkeyi, history.aflkavkeyi);
    const aflKeyObj key(history.aflartkeyi, history.aflkavkeyi, history.aflftykeyi);
    const Attribute *attribute = ClientArticleMgr(context).FindArticleField(key);
    const PartChange part{
        change,
        attribute != nullptr,
        [&](ArticleChangeInfo *&info) { return changeinfo::GetOrAdd(context, articleKey, info); },
        [&](ArticleChangeInfo &info) { return info.AddInsertedAttribute(key, change.chlatsd); },
        [&](ArticleChangeInfo &info) { return info.AddDeletedAttribute(key, change.chlatsd); },
        [&] { return PartColumns<AttributeChangeInfo>(context, key, history, attribute->GetData(), change.chlatsd); },
    };
    return part.Record();
}

int32_t RecordPair(ZTUnknown *context, const chlData &change, const ZTObject &history) {
    if (const auto *row = dynamic_cast<const proData *>(&history))
        return ElementChange(context, *row);
    if (const auto *row = dynamic_cast<const aezData *>(&history))
        return AssignmentChange(context, change, *row);
    if (const auto *row = dynamic_cast<const artData *>(&history))
        return ArticleChange(context, change, *row);
    if (const auto *row = dynamic_cast<const prsData *>(&history))
        return PriceChange(context, change, *row);
    if (const auto *row = dynamic_cast<const aflData *>(&history))
        return AttributeChange(context, change, *row);
    return 0;
}

} // namespace create_change_info_obj_mgr_impl

using namespace create_change_info_obj_mgr_impl;

int32_t CreateChangeInfoObjMgrImpl::CreateObjects(const ZTObjArr &rows, int32_t option) {
    if (option != 0)
        return 0;
    for (int32_t i = 0; i + 1 < rows.GetCount(); i += 2) {
        const auto *change = dynamic_cast<const chlData *>(rows.GetAt(i));
        if (!change)
            return 0;
        if (const int32_t rc = RecordPair(Registry(), *change, *rows.GetAt(i + 1)))
            return rc;
    }
    return 0;
}
