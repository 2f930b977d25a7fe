// The document manager's lookups and selections on the object model of open demo documents: the
// loaded documents by document, variant and page range, catalogue documents of a variant file,
// pages by page key, grid and spread in spread order, pages added and marked deleted, copies of
// page rows, the workflow status, the sibling variants read from the database and the rule that
// loads a catalogue with many variants in one variant only.
#include "base/core/container/ZTObjArr.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "managers/selectors/CatalogDocumentSelector.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/selectors/DocumentSelector.h"
#include "tests/managers/domain/OpenDocuments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace document_lookups_test {

using namespace opendocuments;

std::vector<int32_t> FileKeys(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<const dvfKeyObj *>(keys.GetAt(i))->dvfkeyi);
    std::sort(out.begin(), out.end());
    return out;
}

// Pages as (variant, page number), in the order given.
std::vector<std::pair<int32_t, int32_t>> PageKeys(const ZTObjArr &keys) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const dpgKeyObj *>(keys.GetAt(i));
        EXPECT_EQ(key->dpgdokkeyi, kDocument);
        out.emplace_back(key->dpgkavkeyi, key->dpgsnrs);
    }
    return out;
}

std::vector<std::pair<int32_t, int32_t>> Sorted(std::vector<std::pair<int32_t, int32_t>> keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

class DocumentLookupsTest : public OpenDocumentSession {};

TEST_F(DocumentLookupsTest, FindsTheCachedObjectsOfAnOpenDocument) {
    Document *opened = Open(kNorthFile);
    ASSERT_NE(opened, nullptr);
    DocumentMgr proxy(model);
    EXPECT_EQ(proxy.FindDocument(dvfKeyObj(kNorthFile)), opened);
    EXPECT_EQ(proxy.GetLoadedDocument(dvfKeyObj(kNorthFile)), opened);
    // The south file belongs to the open variant but is not opened itself.
    EXPECT_EQ(proxy.FindDocument(dvfKeyObj(kSouthFile)), nullptr);
    ASSERT_NE(proxy.FindVariantFile(dvfKeyObj(kSouthFile)), nullptr);
    EXPECT_EQ(proxy.FindVariantFile(dvfKeyObj(kSouthFile))->GetData().dvfkavkeyi, kSouth);
    EXPECT_EQ(proxy.FindVariantFile(dvfKeyObj(kBackFile)), nullptr);

    const CatalogDocument *south = proxy.FindCatalogDocument(dokKeyObj(kDocument, kSouth));
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(south->GetData().dokinfc, ZTWString(u"South pages"));
    EXPECT_EQ(proxy.FindCatalogDocumentOfVariantFile(dvfKeyObj(kSouthFile)), south);
    EXPECT_EQ(proxy.FindCatalogDocumentOfVariantFile(dvfKeyObj(kNorthFile)),
              proxy.FindCatalogDocument(dokKeyObj(kDocument, kNorth)));
    // A file that is not cached, and a cached file whose variant is not: no catalogue document.
    EXPECT_EQ(proxy.FindCatalogDocumentOfVariantFile(dvfKeyObj(kBackFile)), nullptr);
    ObjectMgr(model, DocumentMgrImpl::kVariantStore).Remove(dvaKeyObj(kMainVariant));
    EXPECT_EQ(proxy.FindCatalogDocumentOfVariantFile(dvfKeyObj(kSouthFile)), nullptr);
}

TEST_F(DocumentLookupsTest, SelectsLoadedDocumentsByTheirNumbersAndPages) {
    Open(kNorthFile);
    Open(kBackFile);
    EXPECT_EQ(manager->GetLoadedDocumentCount(), 2);

    ZTObjArr keys;
    keys.Add(dvfKeyObj(1)); // selections start from an empty array
    ASSERT_EQ(manager->GetAllLoadedDocuments(keys), 0);
    EXPECT_EQ(FileKeys(keys), (std::vector<int32_t>{kNorthFile, kBackFile}));
    ASSERT_EQ(manager->GetLoadedDocumentsOfDocument(kBackDocument, keys), 0);
    EXPECT_EQ(FileKeys(keys), std::vector<int32_t>{kBackFile});
    ASSERT_EQ(manager->GetLoadedDocumentsOfVariant(dvaKeyObj(kMainVariant), keys), 0);
    EXPECT_EQ(FileKeys(keys), std::vector<int32_t>{kNorthFile});
    ASSERT_EQ(manager->GetLoadedDocumentsOfDocument(9799999, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);

    // The document pages 3 to 5, the back pages 6 and 7; a range counts only with both bounds.
    const struct {
        int32_t first, last;
        std::vector<int32_t> files;
    } ranges[] = {
        {4, 4, {kNorthFile}}, {5, 6, {kNorthFile, kBackFile}}, {7, 9, {kBackFile}}, {8, 9, {}},
        {1, 2, {}},           {0, 2, {kNorthFile, kBackFile}},
    };
    for (const auto &range : ranges) {
        ASSERT_EQ(manager->SelectDocuments(DocumentSelector(0, 0, 0, kCatalog, range.first, range.last), keys, 1), 0);
        EXPECT_EQ(FileKeys(keys), range.files) << range.first << "-" << range.last;
    }
    ASSERT_EQ(manager->SelectCatalogDocuments(CatalogDocumentSelector(kDocument, 0), keys, 1), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(static_cast<const dokKeyObj *>(keys.GetAt(0))->dokkavkeyi, kNorth);
    EXPECT_EQ(static_cast<const dokKeyObj *>(keys.GetAt(1))->dokkavkeyi, kSouth);
}

TEST_F(DocumentLookupsTest, SelectsPagesByPageKeyGridAndSpread) {
    Open(kNorthFile);
    Open(kBackFile);
    using Pages = std::vector<std::pair<int32_t, int32_t>>;
    ZTObjArr keys;

    // Spread order: page 0 alone on spread 1, then spread 2 left (page 2) before right (page 1).
    ASSERT_EQ(manager->GetDocumentPages(dokKeyObj(kDocument, kNorth), keys), 0);
    EXPECT_EQ(PageKeys(keys), (Pages{{kNorth, 0}, {kNorth, 2}, {kNorth, 1}}));

    const struct {
        int32_t spread;
        Pages pages;
    } spreads[] = {
        {2, {{kSouth, 1}, {kSouth, 2}}}, {1, {{kSouth, 0}}}, {-1, {{kSouth, 0}, {kSouth, 1}, {kSouth, 2}}}, {3, {}}};
    for (const auto &spread : spreads) {
        ASSERT_EQ(manager->GetSpreadPages(dokKeyObj(kDocument, kSouth), spread.spread, keys), 0);
        EXPECT_EQ(Sorted(PageKeys(keys)), spread.pages) << spread.spread;
    }

    // A page key with catalogue variant 0 finds that page number in every variant.
    const struct {
        int32_t variant, page;
        Pages pages;
    } byKey[] = {
        {0, 1, {{kNorth, 1}, {kSouth, 1}}}, {kSouth, 1, {{kSouth, 1}}}, {kNorth, 2, {{kNorth, 2}}}, {0, 5, {}}};
    for (const auto &entry : byKey) {
        ASSERT_EQ(manager->SelectPagesByPageKey(dpgKeyObj(kDocument, entry.variant, entry.page), keys), 0);
        EXPECT_EQ(Sorted(PageKeys(keys)), entry.pages) << entry.variant << "/" << entry.page;
    }

    ASSERT_EQ(manager->SelectPagesOfGrid(kGrid, keys), 0);
    EXPECT_EQ(Sorted(PageKeys(keys)), (Pages{{kNorth, 1}, {kSouth, 1}}));
    ASSERT_EQ(manager->SelectPagesOfGrid(9799999, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(DocumentLookupsTest, AddedPagesAreNewAndMarkedPagesDeleted) {
    Open(kNorthFile);
    dpgData row = PageRow(kNorth, 3, u"North 6");
    DocumentPage *added = manager->AddDocumentPage(row);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetState(), 3);
    EXPECT_EQ(manager->FindDocumentPage(dpgKeyObj(kDocument, kNorth, 3)), added);

    // A page added since the load is deleted too, not forgotten (state 0).
    EXPECT_EQ(manager->MarkDocumentPageDeleted(dpgKeyObj(kDocument, kNorth, 3)), 0);
    EXPECT_EQ(added->GetState(), 4);
    DocumentPage *loaded = manager->FindDocumentPage(dpgKeyObj(kDocument, kNorth, 1));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetState(), 1);
    EXPECT_EQ(manager->MarkDocumentPageDeleted(dpgKeyObj(kDocument, kNorth, 1)), 0);
    EXPECT_EQ(loaded->GetState(), 4);
    // Marking again keeps the state to go back to.
    EXPECT_EQ(manager->MarkDocumentPageDeleted(dpgKeyObj(kDocument, kNorth, 1)), 0);
    loaded->SetDeleted(0);
    EXPECT_EQ(loaded->GetState(), 1);
    EXPECT_EQ(manager->MarkDocumentPageDeleted(dpgKeyObj(kDocument, kNorth, 9)), 0);

    // A row for a cached key takes its place: the caller's row is what is cached and saved.
    row.dpgsnrs = 2;
    DocumentPage *replaced = manager->AddDocumentPage(row);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(manager->FindDocumentPage(dpgKeyObj(kDocument, kNorth, 2)), replaced);
    EXPECT_EQ(replaced->GetData().dpgvf1c, ZTWString(u"North 6"));
    EXPECT_EQ(replaced->GetState(), 3);
}

TEST_F(DocumentLookupsTest, PageRowsAreCopiesOfTheCachedPages) {
    Open(kNorthFile);
    ZTObjArr rows;
    ASSERT_EQ(manager->GetDocumentPageRows(dokKeyObj(kDocument, kSouth), rows), 0);
    std::vector<std::string> texts;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const dpgData *>(rows.GetAt(i));
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row, &manager->FindDocumentPage(dpgKeyObj(kDocument, kSouth, row->dpgsnrs))->GetData());
        texts.push_back(demosession::S(row->dpgvf1c));
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"South 3", "South 4", "South 5"}));

    ASSERT_EQ(manager->GetDocumentPageRows(dokKeyObj(kBackDocument, kNorth), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(DocumentLookupsTest, WorkflowStatusOfTheVariantFilesCatalogueDocument) {
    Open(kNorthFile);
    WorkflowObjectStatus *north = manager->GetDocumentWorkflowStatus(dvfKeyObj(kNorthFile));
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->GetRow().wfswobkeyi, 9700400);
    EXPECT_EQ(north->GetRow().wfsstakeys, 52);
    ASSERT_EQ(statuses->asked.size(), 1u);
    EXPECT_EQ(statuses->asked[0], std::make_tuple(kDocument, kNorth, 52, int16_t(150)));

    // Not loaded: nothing is asked.
    EXPECT_EQ(manager->GetDocumentWorkflowStatus(dvfKeyObj(kSouthFile)), nullptr);
    EXPECT_EQ(statuses->asked.size(), 1u);
    Open(kSouthFile);
    WorkflowObjectStatus *south = manager->GetDocumentWorkflowStatus(dvfKeyObj(kSouthFile));
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(south->GetRow().wfswobkeyi, 9700401);
    EXPECT_EQ(south->GetRow().wfsstakeys, 51);
}

// The sibling variants are the manager's own statement: read on every back end.
class SiblingVariantsTest : public demosession::DemoSession,
                            public ::testing::WithParamInterface<demosession::BackEnd> {};

TEST_P(SiblingVariantsTest, SiblingVariantsComeFromTheDatabase) {
    AddConfiguration("demo", GetParam());
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    ZTUnknown *found = factory->GetManager(IDocumentMgr::kInterfaceId);
    ASSERT_NE(found, nullptr);
    found->Release();
    auto *manager = dynamic_cast<DocumentMgrImpl *>(found);
    ASSERT_NE(manager, nullptr);

    // Nothing is opened: the variants are read, not looked up.
    const struct {
        int32_t variant;
        std::vector<int32_t> siblings;
    } cases[] = {{kMainVariant, {kMainVariant, kSecondVariant}},
                 {kSecondVariant, {kMainVariant, kSecondVariant}},
                 {kBackVariant, {kBackVariant}},
                 {9799999, {}}};
    for (const auto &entry : cases) {
        ZTObjArr keys;
        keys.Add(dvaKeyObj(1));
        ASSERT_EQ(manager->GetSiblingVariantKeys(dvaKeyObj(entry.variant), keys), 0) << log.All();
        std::vector<int32_t> read;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            read.push_back(static_cast<const dvaKeyObj *>(keys.GetAt(i))->dvakeyi);
        std::sort(read.begin(), read.end());
        EXPECT_EQ(read, entry.siblings) << entry.variant;
    }

    // Without a connection nothing is read, and that is not an empty answer.
    DataBaseMgr(factory).Logout();
    ZTObjArr keys;
    keys.Add(dvaKeyObj(1));
    EXPECT_EQ(manager->GetSiblingVariantKeys(dvaKeyObj(kMainVariant), keys), ZTErr::SQL_DISCON);
    EXPECT_EQ(keys.GetCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SiblingVariantsTest,
                         ::testing::Values(demosession::BackEnd::Oracle, demosession::BackEnd::Sybase,
                                           demosession::BackEnd::Remote),
                         [](const ::testing::TestParamInfo<demosession::BackEnd> &info) {
                             return demosession::Name(info.param);
                         });

TEST_F(DocumentLookupsTest, ManyCachedVariantsRestrictTheLoadUnlessTheSwitchSaysAll) {
    // Two catalogues of this test with 21 and 20 variants.
    constexpr int32_t kWide = 9700020, kNarrow = 9700050;
    for (const auto &[catalog, count] : {std::make_pair(kWide, 21), std::make_pair(kNarrow, 20)}) {
        Sql("INSERT INTO kat (katkeyi, katktykeyi, katbezc, katspes) VALUES (" + std::to_string(catalog) +
            ", 9700900, 'Variants', 0)");
        for (int32_t i = 1; i <= count; ++i)
            Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavbezc) VALUES (" + std::to_string(catalog + i) +
                ", " + std::to_string(catalog) + ", 0, 'V" + std::to_string(i) + "')");
        catalogs->Load(catalog);
    }
    ZTWConfig *config = nullptr;
    ClientCentralConfigMgr(model).GetSection("VESK", config, 0);
    ASSERT_NE(config, nullptr);

    const struct {
        const char16_t *loadAll; // null: no such key
        int32_t wide, narrow;
    } cases[] = {
        {nullptr, 1, 0}, {u"Y", 0, 0}, {u"j", 0, 0}, {u"1", 0, 0}, {u"N", 1, 0}, {u"0", 1, 0}, {u"maybe", 1, 0},
    };
    for (const auto &entry : cases) {
        config->SetSectionA("Document", 0);
        if (entry.loadAll)
            config->SetString(ZTWString(u"LoadAllProjectVar"), ZTWString(entry.loadAll));
        const std::string label = entry.loadAll ? demosession::S(ZTWString(entry.loadAll)) : "absent";
        EXPECT_EQ(manager->IsProjectVariantLoadRestricted(katKeyObj(kWide)), entry.wide) << label;
        EXPECT_EQ(manager->IsProjectVariantLoadRestricted(katKeyObj(kNarrow)), entry.narrow) << label;
        // Only cached variants count: a catalogue not held has none.
        EXPECT_EQ(manager->IsProjectVariantLoadRestricted(katKeyObj(9799999)), 0) << label;
    }
}

} // namespace document_lookups_test
