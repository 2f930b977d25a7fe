// The columns of an element row by scope as an element type defines them, the selector of loaded
// documents, and the element rows the document creation copies into catalogue variants.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/etyData.h"
#include "datamodel/fdfData.h"
#include "datamodel/proData.h"
#include "base/core/container/ZTObjHashTable.h"
#include "managers/selectors/DocumentSelector.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/ElementTypeScope.h"
#include "managers/registry/DocumentCreation.h"
#include "managers/config/ScopeFields.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DocumentModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace element_scopes_and_documents_test {

using Columns = std::set<int32_t>;

constexpr int32_t kCatalogueWide[] = {3, 5, 12, 15, 16, 37, 54};

class ElementScopesAndDocumentsTest : public documentmodel::DocumentModel {
protected:
    // An element type in the element-type store with field definitions (name, type, scope).
    void PutType(int32_t key, std::initializer_list<std::tuple<const char16_t *, int16_t, int16_t>> definitions) {
        etyData row;
        row.etykeyi = key;
        auto *type = new ElementType(model, row);
        for (const auto &[name, fieldType, scope] : definitions) {
            fdfData definition;
            definition.fdfobjkeyi = key;
            definition.fdfmtys = 2;
            definition.fdffldc = ZTWString(name);
            definition.fdftyps = fieldType;
            definition.fdfscos = scope;
            ASSERT_EQ(type->AddFieldDef(definition), 0);
        }
        ASSERT_EQ(documentmodel::StoreOf(model, ElementTypeScope::kElementTypeStore)->Add(etyKeyObj(key), type), 0);
    }

    static Columns Of(const ScopeFields *fields) {
        Columns out;
        for (int32_t i = 0; fields && i < fields->GetColumns().GetCount(); ++i)
            out.insert(fields->GetColumns().GetAt(i));
        return out;
    }

    // The columns that take part whatever the type defines: all but the keys, the catalogue,
    // master, version and kind columns and the free fields.
    static Columns Fixed() {
        Columns out;
        const proData row;
        for (int32_t i = 0; i < row.ColumnCount(); ++i)
            if (i > 1 && i != 2 && i != 8 && i != 14 && i != 40 && (i < 27 || i > 36))
                out.insert(i);
        return out;
    }
};

TEST_F(ElementScopesAndDocumentsTest, ATypeWithoutDefinitionsSharesOnlyTheCatalogueWideColumns) {
    PutType(7600150, {});
    ElementTypeScope scope(model);
    ASSERT_EQ(scope.Load(etyKeyObj(7600150)), 0);
    EXPECT_EQ(scope.GetKey().etykeyi, 7600150);
    EXPECT_EQ(scope.HashValue(), 7600150);
    EXPECT_EQ(scope.GetScopeCount(), 2);
    EXPECT_EQ(Of(scope.GetScope(2)), Columns(std::begin(kCatalogueWide), std::end(kCatalogueWide)));
    const Columns all = Of(scope.GetScope(0));
    EXPECT_EQ(all, Fixed());
    for (int32_t excluded : {0, 1, 2, 8, 14, 27, 36, 40})
        EXPECT_EQ(all.count(excluded), 0u) << excluded;
    EXPECT_EQ(all.count(42), 1u); // prodlad
}

TEST_F(ElementScopesAndDocumentsTest, DefinitionsGiveTheScopesOfFreeFieldsAndNamedColumns) {
    PutType(7600151, {{u"provf1c", 0, 3}, // unused: out of every scope
                      {u"provf2c", 1, 3}, // free field 2 (column 28) in scope 3
                      {u"provf3c", 1, 0}, // free field 3 (column 29) in scope 0 only
                      {u"probezc", 1, 4}, // column 11 by its name
                      {u"prodlad", 1, 5}, // the change date keeps scope 0
                      {u"prokopi", 1, 6}, // a catalogue-wide column keeps scope 2
                      {u"proinfc", 1, 1}, // the last definition of a name holds
                      {u"proinfc", 1, 4}});
    ElementTypeScope scope(model);
    ASSERT_EQ(scope.Load(etyKeyObj(7600151)), 0);
    EXPECT_EQ(Of(scope.GetScope(3)), (Columns{28}));
    EXPECT_EQ(Of(scope.GetScope(4)), (Columns{11, 13}));
    EXPECT_EQ(scope.GetScope(1), nullptr);
    EXPECT_EQ(scope.GetScope(5), nullptr);
    EXPECT_EQ(scope.GetScope(6), nullptr);
    EXPECT_EQ(Of(scope.GetScope(2)), Columns(std::begin(kCatalogueWide), std::end(kCatalogueWide)));
    Columns all = Fixed();
    all.insert({28, 29});
    EXPECT_EQ(Of(scope.GetScope(0)), all);

    // A copy holds equal but separate column lists.
    ElementTypeScope copy(scope);
    EXPECT_EQ(copy.GetKey().etykeyi, 7600151);
    EXPECT_EQ(copy.GetScopeCount(), scope.GetScopeCount());
    for (int32_t s : {0, 2, 3, 4}) {
        ASSERT_NE(copy.GetScope(s), nullptr) << s;
        EXPECT_NE(copy.GetScope(s), scope.GetScope(s));
        EXPECT_EQ(copy.GetScope(s)->Compare(*scope.GetScope(s)), 0);
    }
    // Reloading another type replaces everything.
    PutType(7600152, {});
    ASSERT_EQ(scope.Load(etyKeyObj(7600152)), 0);
    EXPECT_EQ(scope.GetScope(3), nullptr);
    EXPECT_NE(copy.GetScope(3), nullptr);
}

TEST_F(ElementScopesAndDocumentsTest, ATypeThatIsNotLoadedLeavesTheScopeEmpty) {
    PutType(7600150, {});
    ElementTypeScope scope(model);
    ASSERT_EQ(scope.Load(etyKeyObj(7600150)), 0);
    EXPECT_EQ(scope.Load(etyKeyObj(7600159)), VESKNGERR_ETY_NOTFOUND);
    EXPECT_EQ(scope.GetKey().etykeyi, 0);
    EXPECT_EQ(scope.GetScopeCount(), 0);
    // The scope answers its own class and passes other ids on to its context.
    ZTUnknown *self = scope.QueryInterface(ElementTypeScope::kClassId);
    EXPECT_EQ(self, &scope);
    if (self)
        self->Release();
    EXPECT_EQ(ElementTypeScope(nullptr).QueryInterface(4631), nullptr);
}

TEST_F(ElementScopesAndDocumentsTest, DocumentsByKeysAndPageRange) {
    IObjectMgr *store = documentmodel::StoreOf(model, 4636);
    ASSERT_NE(store, nullptr);
    auto *north = new Document(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    auto *base = new Document(model, dvfKeyObj(601), kavKeyObj(100), kavKeyObj(100));
    ASSERT_EQ(store->Add(dvfKeyObj(600), north), 0);
    ASSERT_EQ(store->Add(dvfKeyObj(601), base), 0);
    int32_t first = 0, last = 0;
    north->GetPageRange(first, last);
    ASSERT_EQ(first, 1);
    ASSERT_EQ(last, 2);
    auto selected = [&](const DocumentSelector &selector) {
        ZTObjArr keys;
        EXPECT_EQ(store->Select(selector, keys, 1), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i)->HashValue());
        return out;
    };
    using Keys = std::vector<int32_t>;
    struct Case {
        const char *name;
        DocumentSelector selector;
        Keys files;
    } cases[] = {
        {"every document", {0, 0, 0, 0, 0, 0}, {600, 601}},
        {"one document", {1000, 0, 0, 10, 0, 0}, {600, 601}},
        {"one variant file", {0, 0, 601, 0, 0, 0}, {601}},
        {"another catalogue", {0, 0, 0, 11, 0, 0}, {}},
        {"an open range: every page range", {0, 0, 0, 0, 10, 0}, {600, 601}},
        {"a range meeting the pages", {0, 0, 0, 0, 2, 9}, {600, 601}},
        {"a range behind the pages", {0, 0, 0, 0, 3, 9}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selected(c.selector), c.files);
    }
}

TEST_F(ElementScopesAndDocumentsTest, AnElementRowIsCopiedIntoVariantsUntilTheFirstFailure) {
    proData row;
    row.prokeyi = 7600100;
    row.prokatkeyi = 7600001;
    row.probezc = ZTWString(u"Beach towels");
    ZTKeyArr variants;
    for (int32_t v : {7600010, 7600012})
        variants.Add(v);
    ZTObjArr copied;
    ASSERT_EQ(CopyElementRowToVariants(model, row, variants, copied), 0) << log.All();
    ASSERT_EQ(copied.GetCount(), 2);
    EXPECT_EQ(static_cast<proData *>(copied.GetAt(1))->prokavkeyi, 7600012);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM pro WHERE prokeyi = 7600100"), "2");

    // Sun hats stand in the north variant already: the second insert fails, the first stays.
    row.prokeyi = 7600101;
    row.probezc = ZTWString(u"Sun hats");
    ZTKeyArr three;
    for (int32_t v : {7600010, 7600011, 7600012})
        three.Add(v);
    ZTObjArr partial;
    EXPECT_NE(CopyElementRowToVariants(model, row, three, partial), 0);
    ASSERT_EQ(partial.GetCount(), 1);
    EXPECT_EQ(static_cast<proData *>(partial.GetAt(0))->prokavkeyi, 7600010);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM pro WHERE prokeyi = 7600101"), "2");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM pro WHERE prokeyi = 7600101 AND prokavkeyi = 7600012"), "0");

    // A variant key 0 is refused by the element insert.
    ZTKeyArr none;
    none.Add(0);
    ZTObjArr nothing;
    EXPECT_EQ(CopyElementRowToVariants(model, row, none, nothing), VESKNGERR_KAV_NOT_IN_DB);
    EXPECT_EQ(nothing.GetCount(), 0);
}

TEST_F(ElementScopesAndDocumentsTest, ClearingTheCacheOfTheCurrentFactory) {
    ASSERT_EQ(DataModelFactory::GetCurrent(), factory);
    ZTObjHashTable *cache = factory->GetCache();
    ASSERT_NE(cache, nullptr);
    auto *held = new proData;
    held->prokeyi = 7600100;
    held->prokavkeyi = 7600010;
    ASSERT_EQ(cache->Add(proKeyObj(7600100, 7600010), held), 0);
    ASSERT_NE(cache->Find(proKeyObj(7600100, 7600010)), nullptr);
    ClearCurrentObjectCache();
    EXPECT_EQ(cache->Find(proKeyObj(7600100, 7600010)), nullptr);
    EXPECT_EQ(cache->GetCount(), 0);
}

} // namespace element_scopes_and_documents_test
