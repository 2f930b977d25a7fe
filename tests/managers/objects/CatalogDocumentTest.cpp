// The catalogue document on rows of the demo database: keys and values, the page range and its
// change state, the variants that take the document, raster-field assignments, and updates
// handed to the document manager.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dveData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/rfaData.h"
#include "datamodel/strData.h"
#include "managers/impl/IDocumentMgr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/ClientDokMgr.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <vector>

namespace catalog_document_test {

using demosession::S;
using demosession::W;

// The document manager comes with the documents module's managers; this one records what it
// is handed.
class RecordingDocumentMgr : public domaindoubles::Double<IDocumentMgr> {
public:
    using Double::Double;
    // The lookups find nothing, so a test can't get a document back through this manager; only the
    // update path below can be observed.
    Document *FindDocument(const dvfKeyObj &) override { return nullptr; }
    CatalogDocument *FindCatalogDocument(const dokKeyObj &) override { return nullptr; }
    CatalogDocument *FindCatalogDocumentOfVariantFile(const dvfKeyObj &) override { return nullptr; }
    DocVarFile *FindVariantFile(const dvfKeyObj &) override { return nullptr; }
    // The row is noted before the answer is given, so a refused update is recorded as well. Only
    // the text of dokvf1c is kept, in call order.
    int32_t UpdateCatalogDocument(const dokData &row) override {
        updates.push_back(S(row.dokvf1c));
        return answer;
    }
    std::vector<std::string> updates;
    int32_t answer = 0;
};

// Keeps the order of the list, so comparisons with the result check sorting as well as content.
// The cast is unchecked: the list may hold nothing but variant keys.
std::vector<int32_t> Variants(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<const kavKeyObj *>(keys.GetAt(i))->kavkeyi);
    return out;
}

// The level decides what dvekavkeyi refers to. At level 0 it is the document's own variant, as in
// 100 to 102; at level 1 it is a variant that a level-0 row brought in, as in 102 to 106.
dveData Equivalent(int32_t document, int32_t variant, int32_t equivalent, int16_t level) {
    dveData row;
    row.dvedokkeyi = document;
    row.dvekavkeyi = variant;
    row.dvekvekeyi = equivalent;
    row.dvelvls = level;
    return row;
}

class CatalogDocumentTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        documents = new RecordingDocumentMgr(doubles->model);
        // The replacement has to be registered in the same factory that the tests pass to their
        // documents as context, because that is where a document looks for its manager.
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, documents), 0);
        ClientDokMgr rows(factory);
        // The row is read anew for each test, so a test may change its columns before building a
        // document from it.
        ASSERT_EQ(rows.LoadByKey(dokKeyObj(1001, 100), inside, 1), 0) << log.All();
    }

    RecordingDocumentMgr *documents = nullptr; // the registry's
    dokData inside;
};

TEST_F(CatalogDocumentTest, KeysValuesAndPageRange) {
    // These columns get values that differ from one another and are set before the document is
    // built, so a getter that reads the wrong column shows up.
    inside.dokdvakeyi = 60;
    inside.dokstrkeyi = 7;
    inside.dokpods = 3;
    CatalogDocument document(factory, inside);
    EXPECT_EQ(document.GetClassId(), 4507);
    EXPECT_EQ(document.HashValue(), 1001);
    EXPECT_EQ(document.Clone(), nullptr);
    EXPECT_EQ(document.GetKey().dokkeyi, 1001);
    EXPECT_EQ(document.GetKey().dokkavkeyi, 100);
    EXPECT_EQ(document.GetCatalogKey().katkeyi, 10);
    EXPECT_EQ(document.GetDocumentVariantKey().dvakeyi, 60);
    EXPECT_EQ(document.GetStructureKey().strkeyi, 7);
    EXPECT_EQ(document.GetKavKeyValue(), 100);
    EXPECT_EQ(document.GetPods(), 3);
    EXPECT_EQ(S(document.GetInfoText()), "Inner pages");
    EXPECT_EQ(document.GetState().GetState(), 1);
    EXPECT_TRUE(document.GetPermissions().IsNoneSet());

    // The same pages change nothing; other pages change the current row only.
    document.SetPageRange(3, 6);
    EXPECT_EQ(document.GetState().GetState(), 1);
    document.SetPageRange(3, 8);
    // One changed end is enough: the range goes from 3-6 to 3-8 and the state from 1 to 2, while
    // the saved row still ends at 6.
    EXPECT_EQ(document.GetState().GetState(), 2);
    EXPECT_EQ(document.GetData().doksnli, 8);
    EXPECT_EQ(document.GetSavedData().doksnli, 6);

    // Raw data keep the state.
    dokData other = inside;
    other.doksnei = 9;
    // A new object is needed here, since the first one is already in state 2 and could not show
    // that state 1 is kept.
    CatalogDocument fresh(factory, inside);
    fresh.SetDataRaw(other);
    EXPECT_EQ(fresh.GetData().doksnei, 9);
    EXPECT_EQ(fresh.GetState().GetState(), 1);

    // The object answers its own class id and hands other ids to its context.
    EXPECT_EQ(document.QueryInterface(4507), &document);
    // The query returns a counted reference, which is given back below; the null check keeps a
    // failed query from ending in a crash.
    ZTUnknown *manager = document.QueryInterface(IDocumentMgr::kInterfaceId);
    EXPECT_EQ(manager, documents);
    if (manager)
        manager->Release();
}

TEST_F(CatalogDocumentTest, UpdatesGoToTheDocumentManager) {
    CatalogDocument document(factory, inside);
    dokData changed = inside;
    changed.dokvf1c = W("new field");
    EXPECT_EQ(document.UpdateData(changed), 0);
    // The manager's code has to reach the caller unchanged, whatever it is.
    documents->answer = 0xE000F;
    EXPECT_EQ(document.UpdateData(changed), 0xE000F);
    EXPECT_EQ(documents->updates, (std::vector<std::string>{"new field", "new field"}));
    // The object's own row waits for the manager's refresh.
    EXPECT_TRUE(document.GetData().dokvf1c.IsEmpty());
}

TEST_F(CatalogDocumentTest, EquivalentVariantsOfTwoLevels) {
    CatalogDocument document(factory, inside);
    ZTObjArr keys;
    // A level-1 row before its level-0 variant is known is ignored.
    EXPECT_EQ(document.AddEquivalent(Equivalent(1001, 102, 105, 1)), 0);
    // Of these rows 102 and 101 become equivalents of variant 100, the repeated 101 counting once.
    // 103 hangs on a foreign variant, 104 belongs to another document and 110 has level 2, so none
    // of them is listed. 106 and 108 go below 102, and 107 below 101.
    for (const dveData &row :
         {Equivalent(1001, 100, 102, 0), Equivalent(1001, 100, 101, 0), Equivalent(1001, 100, 101, 0),
          Equivalent(1001, 999, 103, 0), Equivalent(1002, 100, 104, 0), Equivalent(1001, 102, 106, 1),
          Equivalent(1001, 101, 107, 1), Equivalent(1001, 102, 108, 1), Equivalent(1001, 999, 109, 1),
          Equivalent(1001, 100, 110, 2)})
        EXPECT_EQ(document.AddEquivalent(row), 0);
    EXPECT_EQ(document.ListEquivalentVariants(keys), 0);
    // The keys come in ascending order although 102 was added before 101.
    EXPECT_EQ(Variants(keys), (std::vector<int32_t>{101, 102}));
    ZTKeyArr plain;
    EXPECT_EQ(document.GetEquivalentVariantKeys(plain), 0);
    EXPECT_EQ(plain.GetCount(), 2);

    EXPECT_EQ(document.GetParentVariant(kavKeyObj(106)).kavkeyi, 102);
    // An unknown variant gives a key of value 0, not an error.
    EXPECT_EQ(document.GetParentVariant(kavKeyObj(105)).kavkeyi, 0);
    // The siblings are all variants below the same parent, the one asked for included: 108 leads
    // to 102, which holds 106 and 108.
    EXPECT_EQ(document.ListSiblingVariants(kavKeyObj(108), keys), 0);
    EXPECT_EQ(Variants(keys), (std::vector<int32_t>{106, 108}));
    EXPECT_EQ(document.ListSiblingVariants(kavKeyObj(105), keys), 0);
    // The list still held 106 and 108 from the call before, so a listing clears what it is given
    // even when it finds nothing.
    EXPECT_TRUE(Variants(keys).empty());
    EXPECT_EQ(document.ListMappedVariants(kavKeyObj(150), keys), 0);
    // 150 appears in no row, yet it is listed together with the level-0 variants 101 and 102.
    EXPECT_EQ(Variants(keys), (std::vector<int32_t>{101, 102, 150}));

    // Without second-level rows the mapped list is the variant alone.
    CatalogDocument plainDocument(factory, inside);
    EXPECT_EQ(plainDocument.ListMappedVariants(kavKeyObj(101), keys), 0);
    EXPECT_EQ(Variants(keys), (std::vector<int32_t>{101}));
}

TEST_F(CatalogDocumentTest, RasterFieldAssignmentsAreKeptOncePerKey) {
    CatalogDocument document(factory, inside);
    rfaData row;
    row.rfakeyi = 500;
    row.rfasnrs = 2;
    row.rfarfns = 4;
    row.rfawidi = 10;
    ASSERT_EQ(document.AddRasterFieldAssignment(row), 0);
    // Same key 500 with another width: the second row replaces the first, so the width read below
    // is 20 and the count does not grow.
    row.rfawidi = 20;
    ASSERT_EQ(document.AddRasterFieldAssignment(row), 0);
    rfaData second;
    second.rfakeyi = 501;
    second.rfasnrs = 2;
    second.rfarfns = 5;
    ASSERT_EQ(document.AddRasterFieldAssignment(second), 0);
    EXPECT_EQ(document.GetRasterFieldAssignmentCount(), 2);
    // Assignments are kept by rfakeyi but looked up by rfasnrs and rfarfns.
    const rfaData *found = document.FindRasterFieldAssignment(2, 4);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->rfakeyi, 500);
    EXPECT_EQ(found->rfawidi, 20);
    ASSERT_NE(document.FindRasterFieldAssignment(2, 5), nullptr);
    // Both numbers must match: 4 exists, but only together with 2.
    EXPECT_EQ(document.FindRasterFieldAssignment(3, 4), nullptr);
}

} // namespace catalog_document_test
