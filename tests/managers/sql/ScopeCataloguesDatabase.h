// Catalogues, variant types and variants for the tests of the scoped writes on the stand-in
// Oracle client, with helpers to put articles, elements and prices in and to see in which
// variants rows stand.
#pragma once

#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/config/ScopeFields.h"
#include "managers/config/VariantScopes.h"
#include "managers/sql/SqlVariantScopes.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace scope_catalogues {

using Variants = std::set<int32_t>;
inline const std::vector<int32_t> kAllVariants = {101, 102, 103, 201, 202, 301, 302, 401};

inline ScopeFields Fields(int32_t scope, std::initializer_list<int32_t> columns) {
    ScopeFields f(scope);
    for (int32_t c : columns)
        f.AddColumn(c);
    return f;
}

// Catalogues 10 (open) and 20 (state 3) and 30 (done) form group 50; 40 (open) has no group.
// Variant types 1 and 2 share cluster 100, type 3 has none. Variant n0m belongs to catalogue
// n0; its type is given below. Catalogue type 5 names catalogue 20 as its reference catalogue.
class ScopeCataloguesDatabase : public sqlclasses_db::SqlClassesDatabase {
protected:
    testsupport::ScopedSlot<const SqlVariantScopes *> scopesSlot{SqlVariantScopesSlot, RegistryVariantScopes};
    void SetUp() override {
        SqlClassesDatabase::SetUp();
        if (HasFatalFailure())
            return;
        for (auto [type, cluster] : std::vector<std::pair<int32_t, int32_t>>{{1, 100}, {2, 100}, {3, 0}}) {
            kvtData t;
            t.kvtkeyi = type;
            t.kvtcltkeyi = cluster;
            Put(t);
        }
        struct Cat {
            int32_t key, state, group;
        };
        for (Cat c : std::vector<Cat>{{10, 0, 50}, {20, 3, 50}, {30, 2, 50}, {40, 0, 0}}) {
            katData k;
            k.katkeyi = c.key;
            k.katspes = static_cast<int16_t>(c.state);
            k.katsaikeyi = c.group;
            k.katktykeyi = 5;
            Put(k);
        }
        ktyData kty;
        kty.ktykeyi = 5;
        kty.ktykatkeyi = 20;
        Put(kty);
        for (auto [variant, type] : std::vector<std::pair<int32_t, int32_t>>{
                 {101, 1}, {102, 2}, {103, 3}, {201, 1}, {202, 3}, {301, 1}, {302, 2}, {401, 1}}) {
            kavData v;
            v.kavkeyi = variant;
            v.kavkatkeyi = variant / 10;
            v.kavkvtkeyi = type;
            Put(v);
        }
    }

    void Article(int32_t article, int32_t variant) {
        artData a;
        a.artkeyi = article;
        a.artkavkeyi = variant;
        a.artbezc = ZTWString(u"old");
        Put(a);
    }
    void Element(int32_t element, int32_t variant, const char16_t *vf4 = u"", int16_t refs = 0) {
        proData p;
        p.prokeyi = element;
        p.prokavkeyi = variant;
        p.prokatkeyi = variant / 10;
        p.probezc = ZTWString(u"old");
        p.provf4c = ZTWString(vf4);
        p.prorefs = refs;
        Put(p);
    }
    void Price(int32_t article, int32_t variant, int16_t number) {
        prsData p;
        p.prsartkeyi = article;
        p.prskavkeyi = variant;
        p.prsnums = number;
        p.prsprsc = ZTWString(u"1,00");
        Put(p);
    }

    // The variants in which the rows that the condition selects stand.
    Variants Where(const std::string &table, const std::string &variantColumn, const std::string &condition) {
        Variants out;
        for (int32_t v : kAllVariants)
            if (Count("SELECT COUNT(*) FROM " + table + " WHERE " + variantColumn + " = " + std::to_string(v) +
                      " AND " + condition) > 0)
                out.insert(v);
        return out;
    }
    void Shows(int32_t element, int32_t variant, int32_t article) {
        aezData shows;
        shows.aezprokeyi = element;
        shows.aezkavkeyi = variant;
        shows.aezartkeyi = article;
        Put(shows);
    }
};

} // namespace scope_catalogues
