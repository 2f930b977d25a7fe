// Which columns of the article table (art) and of the price table (prs) belong to which scope
// for one article type: a scope is the number that the field definition of a column carries,
// and scope 0 holds every column that takes part at all. The article type scope manager makes
// and loads it; the article manager asks it for the columns of a scope and the edit lists for
// the scope of a column.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/atyData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class ArticleType;
class FieldDef;
class ScopeFields;
class ZTDataSet2;

class ArticleTypeScope : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4559;

    // context: the object-model factory, not owned.
    explicit ArticleTypeScope(ZTUnknown *context);
    ArticleTypeScope(const ArticleTypeScope &other);
    ArticleTypeScope &operator=(const ArticleTypeScope &) = delete;
    ~ArticleTypeScope() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new ArticleTypeScope(*this); }
    int32_t HashValue() const override { return m_key.HashValue(); }
    ZTUnknown *QueryInterface(int32_t id) override;

    // Context, key and copies of the other's article scopes, then of its price scopes; stops
    // at the first error (0x70019 or the table's), leaving what was copied so far.
    [[nodiscard]] int32_t Assign(const ArticleTypeScope &other);
    // No key, no scopes.
    void Clear();
    // The scopes of the article type in the article-type store: 0xE003A when the store does
    // not hold it. After any error the object is empty, without key.
    [[nodiscard]] int32_t Load(const atyKeyObj &articleType);

    const atyKeyObj &GetKey() const { return m_key; }
    // The columns of a scope; null when no column has it.
    const ScopeFields *GetArticleScope(int32_t scope) const;
    const ScopeFields *GetPriceScope(int32_t scope) const;
    // The scope other than 0 that holds the column (the first met in the table when several
    // do); 0 when none does.
    int32_t GetArticleColumnScope(int32_t column) const;
    int32_t GetPriceColumnScope(int32_t column) const;

private:
    // Fills one table's scopes from the columns of a row of the table.
    template <class Classify>
    [[nodiscard]] int32_t LoadTable(ZTHashTable &table, const ZTDataSet2 &columns, Classify classify);

    ZTUnknown *m_context; // not owned
    atyKeyObj m_key;
    ZTHashTable m_articleScopes; // ScopeFields by scope number, owned
    ZTHashTable m_priceScopes;   // ScopeFields by scope number, owned
};
