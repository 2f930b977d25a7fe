// The article manager: every article row (art) that open documents need, as an Article in its
// own cache, grouped by catalogue variant and keyed by the article key within a variant, with
// the prices and attribute values the article holds. Lookups answer from memory only; the
// cache is filled by the managers that build the objects of loaded documents.
#pragma once

#include "base/core/container/ZTHashedHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTSelector2.h"
#include "managers/impl/IArticleMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/domain/SessionTransaction.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

class ArticleMgrImpl : public MgrImplBase<IArticleMgr> {
public:
    // context: the object-model factory (or the registry) the articles and managers are reached on.
    explicit ArticleMgrImpl(ZTUnknown *context);
    ~ArticleMgrImpl() override;

    // A second manager on the same context, with an empty cache.
    ZTObject *Clone() const override { return new ArticleMgrImpl(Registry()); }

    [[nodiscard]] int32_t SelectArticleKeys(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) override;
    Article *FindArticle(const artKeyObj &key, int32_t includeDeleted) override;
    [[nodiscard]] int32_t GetArticleKeysInScope(const artKeyObj &key, const ZTKeyArr &scopes, ZTObjArr &keys) override;
    [[nodiscard]] int32_t UpdateArticleOfElement(const artData &row, const proKeyObj &element, int32_t plain) override;
    [[nodiscard]] int32_t UpdateArticle(const artData &row, int32_t plain) override;
    [[nodiscard]] int32_t GetPriceKeys(int32_t element, int32_t article, int32_t variant, int16_t number,
                                       ZTObjArr &keys) override;
    Price *FindPrice(const prsKeyObj &key) override;
    [[nodiscard]] int32_t UpdatePriceOfElement(const prsData &row, const proKeyObj &element) override;
    [[nodiscard]] int32_t UpdatePrice(const prsData &row) override;
    [[nodiscard]] int32_t SavePriceProperty(const pflData &row) override;

    // Attribute values and image assignments.
    [[nodiscard]] int32_t GetArticleFieldKeys(int32_t article, int32_t fieldType, ZTObjArr &keys) override;
    Attribute *FindArticleFieldByName(const artKeyObj &article, const ZTWString &name) override;
    Attribute *FindArticleField(const aflKeyObj &key) override;
    [[nodiscard]] int32_t InsertArticleField(const aflData &row) override;
    [[nodiscard]] int32_t UpdateArticleField(const aflData &row) override;
    [[nodiscard]] int32_t DeleteArticleField(const aflKeyObj &key) override;
    [[nodiscard]] int32_t RenumberArticleFields(const ZTObjArr &rows) override;
    ImageAssignment *GetArticleImageAssignment(const bozKeyObj &key) override;
    [[nodiscard]] int32_t GetArticleImageAssignments(const artKeyObj &article, ZTObjArr &keys, int32_t sort) override;
    [[nodiscard]] int32_t InsertArticleImageAssignments(const artKeyObj &article, const bozKeyObj &reference,
                                                        const ZTObjArr &images) override;
    [[nodiscard]] int32_t AppendArticleImageAssignments(const artKeyObj &article, const ZTObjArr &images) override;
    [[nodiscard]] int32_t RenumberArticleImageAssignments(const artKeyObj &article, int32_t clear) override;
    void RemoveArticleImageAssignments(const ZTObjArr &keys) override;

    // Called directly by the object-creation and cache-update managers and the element manager.
    // Caches a new Article for the row; an article already cached is left as it is.
    [[nodiscard]] int32_t AddArticle(const artData &row);
    // Drops a cached article with its change information, and its image assignments when no
    // other variant still holds it; an article that is not cached is ignored.
    [[nodiscard]] int32_t RemoveArticle(const artKeyObj &key);
    [[nodiscard]] int32_t RemovePrice(const prsKeyObj &key);
    // A stored value new to its cached article (deleted ones included); with "DisableAttrOrder"
    // set it is numbered by its field type's place in the article type's list. A value held
    // already or an article not cached changes nothing.
    [[nodiscard]] int32_t AddArticleValue(const aflData &row);
    // Whether the article is cached in any catalogue variant.
    bool IsArticleCached(int32_t artkeyi);
    // Statistics: cached articles, the sum of their prices and of their attribute field types.
    int32_t CountArticles();
    int32_t CountPrices();
    int32_t CountAttributes();

private:
    // The cached article whatever its deleted flag.
    Article *CachedArticle(int32_t artkeyi, int32_t variant) const;
    // Reads rows of the variants (kavKeyObj) that hold a cached copy of the article within the
    // scope codes; no copy, no read.
    using CopyReader = std::function<int32_t(const ZTObjArr &variants, ZTObjArr &rows)>;
    [[nodiscard]] int32_t ReadCachedCopies(const artKeyObj &key, const ZTKeyArr &codes, const CopyReader &read,
                                           ZTObjArr &rows);
    // A changed row against the stored one: the changed columns by scope code go to the table
    // manager (and the element's references with an element); with refresh the cached copies
    // in the used scopes take the rows as stored.
    [[nodiscard]] int32_t WriteArticle(const artData &row, const artData &stored, const proKeyObj *element,
                                       int32_t plain, bool refresh);
    [[nodiscard]] int32_t WritePrice(const prsData &row, const prsData &stored, int32_t articleType,
                                     const proKeyObj *element, bool refresh);
    // The afl rows that the cached articles in the scope of a written value take: the row itself
    // for scope 0, else the stored rows of the variants of the scope's cached copies.
    [[nodiscard]] int32_t AttributeRowsInScope(const aflData &row, int32_t scope, ZTObjArr &rows);
    // New and changed rows as stored and removed keys go to the cache update; nothing to hand
    // calls nothing.
    [[nodiscard]] int32_t RefreshCache(ZTObjArr &added, ZTObjArr &changed, ZTObjArr &removals);
    // The writes of one change as one transaction of the session (joining an open one), so that
    // a later statement failing takes the earlier ones back with it, and the rows of the tables
    // leave the session's row cache then.
    template <class Body> [[nodiscard]] int32_t InTransaction(std::initializer_list<const char *> tables, Body body) {
        return RunInSessionTransaction(Registry(), tables, body);
    }

    ZTHashedHashTable m_articles; // owns its Article objects
};
