// Attribute values of articles (table afl): one value per article, catalogue variant and field
// type, written with the scope code of its field type so that the variants sharing the value
// get it at once; the cached articles of those variants then take the rows as stored.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/ftyData.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/objects/Article.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/AttributeType.h"
#include "managers/proxies/ClientAflMgr.h"
#include "managers/proxies/ClientFtyMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/AttributeTypeSelector.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"

#include <utility>
#include <vector>

namespace article_fields {

// The lookup goes to the object store of attribute types. The result is null when the store gives
// nothing for the key or an object of another class, and callers report that as
// VESKNGERR_FTY_NOTFOUND.
const AttributeType *FieldType(ZTUnknown *registry, int32_t fieldType) {
    return dynamic_cast<const AttributeType *>(ObjectMgr(registry, AttributeType::kCacheId).Find(ftyKeyObj(fieldType)));
}

} // namespace article_fields

using namespace article_fields;

// Works in two steps: the name is matched against the field types of the article's own type, then
// the value is taken from the article by the key of the type found. An article flagged as deleted
// gives null here because FindArticle is asked with includeDeleted 0; FindArticleField has no such
// filter.
Attribute *ArticleMgrImpl::FindArticleFieldByName(const artKeyObj &key, const ZTWString &name) {
    const Article *article = FindArticle(key, 0);
    if (!article)
        return nullptr;
    AttributeTypeSelector selector(article->GetData().artktykeyi);
    selector.name = name;
    ZTObjArr types;
    if (ObjectMgr(Registry(), AttributeType::kCacheId).Select(selector, types, 0) != 0 || types.GetCount() == 0)
        return nullptr;
    const auto *type = dynamic_cast<const ftyKeyObj *>(types.GetAt(0));
    return type ? article->GetAttribute(type->ftykeyi) : nullptr;
}

int32_t ArticleMgrImpl::AttributeRowsInScope(const aflData &row, int32_t scope, ZTObjArr &rows) {
    rows.Reset(0);
    if (scope == 0)
        return rows.Add(row);
    ZTKeyArr codes;
    if (const int32_t rc = codes.Add(scope))
        return rc;
    // The rows are read back instead of being built from the given row, since each variant has a
    // row of its own. With scope 1 and article 7 cached in variants 1 and 2, the rows of both
    // variants are read.
    return ReadCachedCopies(artKeyObj(row.aflartkeyi, row.aflkavkeyi), codes,
                            [&](const ZTObjArr &variants, ZTObjArr &out) {
                                return ClientAflMgr(Registry()).LoadByArticleAndFieldType(
                                    row.aflartkeyi, row.aflftykeyi, variants, out);
                            },
                            rows);
}

int32_t ArticleMgrImpl::InsertArticleField(const aflData &row) {
    const Article *article = CachedArticle(row.aflartkeyi, row.aflkavkeyi);
    if (!article)
        return VESKNGERR_ART_NOTFOUND;
    // An article that already holds a value of this type is left alone and 0 is returned, even if
    // the given row differs from the value held.
    if (article->HasAttribute(row.aflftykeyi))
        return 0;
    const AttributeType *type = FieldType(Registry(), row.aflftykeyi);
    if (!type)
        return VESKNGERR_FTY_NOTFOUND;
    // The same scope code drives the write and the choice of cached rows below. If the two
    // differed, some cached variants would no longer match the table.
    const int16_t scope = type->GetScope();
    int32_t count = 0;
    // The value, its copies in the scope and its tags are written together or not at all.
    if (const int32_t rc =
            InTransaction({"afl"}, [&]() { return ClientAflMgr(Registry()).InsertPropagated(row, scope, count); }))
        return rc;
    ZTObjArr rows;
    if (const int32_t rc = AttributeRowsInScope(row, scope, rows))
        return rc;
    // RefreshCache takes its lists by non-const reference, so a named empty array has to stand in
    // for the lists that are not used. The inserted rows travel in the list of changed rows.
    ZTObjArr none;
    return RefreshCache(none, rows, none);
}

int32_t ArticleMgrImpl::UpdateArticleField(const aflData &row) {
    int16_t scope = 0;
    // Looked up before the write, because it decides two things: where the scope comes from, and
    // whether the cache is refreshed afterwards.
    const bool cached = FindArticleField(aflKeyObj(row.aflartkeyi, row.aflkavkeyi, row.aflftykeyi)) != nullptr;
    if (cached) {
        const AttributeType *type = FieldType(Registry(), row.aflftykeyi);
        if (!type)
            return VESKNGERR_FTY_NOTFOUND;
        scope = type->GetScope();
    } else {
        // Without a cached value the type is loaded through its table manager, so the update also
        // works for articles that no open document holds.
        ftyData type;
        if (const int32_t rc = ClientFtyMgr(Registry()).LoadByKey(ftyKeyObj(row.aflftykeyi), type))
            return rc;
        scope = type.ftyscos;
    }
    int32_t count = 0;
    if (const int32_t rc = ClientAflMgr(Registry()).UpdatePropagated(row, scope, count))
        return rc;
    if (!cached)
        return 0;
    // Fetched after the update, so that for a scope other than 0 the cache receives the new values
    // and not the old ones.
    ZTObjArr rows;
    if (const int32_t rc = AttributeRowsInScope(row, scope, rows))
        return rc;
    ZTObjArr none;
    return RefreshCache(none, rows, none);
}

int32_t ArticleMgrImpl::DeleteArticleField(const aflKeyObj &key) {
    if (!CachedArticle(key.aflartkeyi, key.aflkavkeyi))
        return VESKNGERR_ART_NOTFOUND;
    const Attribute *value = FindArticleField(key);
    if (!value)
        return VESKNGERR_AFL_NOTFOUND;
    const AttributeType *type = FieldType(Registry(), key.aflftykeyi);
    if (!type)
        return VESKNGERR_FTY_NOTFOUND;
    const int16_t scope = type->GetScope();
    // The key names just article, variant and field type, while the delete takes a whole row. The
    // row is copied while the value is still in the cache.
    const aflData row(value->GetData());
    int32_t count = 0;
    if (const int32_t rc =
            InTransaction({"afl"}, [&]() { return ClientAflMgr(Registry()).DeletePropagated(row, scope, count); }))
        return rc;
    // The keys to drop are worked out from the cached copies, as the deleted rows can no longer be
    // read from the table.
    ZTObjArr removals;
    if (scope == 0) {
        if (const int32_t rc = removals.Add(key))
            return rc;
    } else {
        ZTKeyArr codes;
        if (const int32_t rc = codes.Add(scope))
            return rc;
        ZTObjArr copies;
        if (const int32_t rc = GetArticleKeysInScope(artKeyObj(key.aflartkeyi, key.aflkavkeyi), codes, copies))
            return rc;
        // One removal per cached variant in the scope. For article 7 cached in variants 1 and 2,
        // field type 5 and scope 1, the keys are (7,1,5) and (7,2,5).
        for (int32_t i = 0; i < copies.GetCount(); ++i)
            if (const auto *copy = dynamic_cast<const artKeyObj *>(copies.GetAt(i)))
                if (const int32_t rc = removals.Add(aflKeyObj(key.aflartkeyi, copy->artkavkeyi, key.aflftykeyi)))
                    return rc;
    }
    ZTObjArr none;
    return RefreshCache(none, none, removals);
}

int32_t ArticleMgrImpl::RenumberArticleFields(const ZTObjArr &rows) {
    // The cached values take their numbers only once every one is stored.
    std::vector<std::pair<Attribute *, uint16_t>> numbered;
    ClientAflMgr stored(Registry());
    const int32_t rc = InTransaction({"afl"}, [&]() -> int32_t {
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto *row = dynamic_cast<const aflData *>(rows.GetAt(i));
            Attribute *value =
                row ? FindArticleField(aflKeyObj(row->aflartkeyi, row->aflkavkeyi, row->aflftykeyi)) : nullptr;
            if (!value)
                continue;
            // The order number is the value's own: no other variant takes it.
            aflData copy(value->GetData());
            // The number is the position in the given list, and skipped rows still use theirs up:
            // if the second of three rows has no cached value, the other two get 1 and 3.
            copy.aflnums = static_cast<int16_t>(i + 1);
            int32_t count = 0;
            if (const int32_t failed = stored.UpdatePropagated(copy, 0, count))
                return failed;
            // These pointers belong to the cached articles, so nothing may remove the values
            // between here and the loop that sets the numbers.
            numbered.emplace_back(value, static_cast<uint16_t>(i + 1));
        }
        return 0;
    });
    if (rc == 0)
        for (const auto &[value, number] : numbered)
            value->SetNumber(number);
    return rc;
}
