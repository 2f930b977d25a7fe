// The pagination manager's own table of paginations and the position-font map on the demo
// database (data/demo/B7_images.sql): loading, reloading, counting uses, the name list of a
// catalogue, and reading the font map once.
#include "base/core/container/LBArray2.h"
#include "datamodel/katData.h"
#include "datamodel/pfmData.h"
#include "managers/domain/raster/PaginaMgrImpl.h"
#include "managers/domain/raster/PosFontMapMgrImpl.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/PaginaMgr.h"
#include "managers/objects/Pagination.h"
#include "managers/proxies/PosFontMapMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>

namespace pagination_mgrs_test {

using demosession::S;
using demosession::W;

constexpr int32_t kFolio = 14900050, kAppendix = 14900051, kCatalog = 14900000;
constexpr int32_t kFirstDocument = 14900100, kSecondDocument = 14900110;

class PaginationMgrsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        paginations = MadeManager<PaginaMgrImpl>(PaginaMgrImpl::kInterfaceId);
        ASSERT_NE(paginations, nullptr);
    }
    PaginaMgrImpl *paginations = nullptr;
};

TEST_F(PaginationMgrsTest, LoadsOnceAndRereadsOnlyWhenAsked) {
    PaginaMgr proxy(factory);
    Pagination *folio = proxy.GetPagination(kFolio, 0);
    ASSERT_NE(folio, nullptr);
    EXPECT_EQ(S(folio->GetData().pavbezc), "Folio");
    EXPECT_EQ(folio->GetEntryCount(), 2);
    EXPECT_EQ(folio->GetFirstPage(kFirstDocument), 1);
    EXPECT_EQ(paginations->GetPaginaVariantCount(), 1);
    EXPECT_EQ(paginations->GetPaginationCount(), 2);

    Sql("UPDATE pag SET pagpags = 4 WHERE pagdokkeyi = 14900100; DELETE FROM pag WHERE pagdokkeyi = 14900110; "
        "UPDATE pav SET pavbezc = 'Renamed' WHERE pavkeyi = 14900050");
    EXPECT_EQ(proxy.GetPagination(kFolio, 0), folio);
    EXPECT_EQ(folio->GetFirstPage(kFirstDocument), 1);
    // Reloading fills the same object anew.
    ASSERT_EQ(proxy.GetPagination(kFolio, 1), folio);
    EXPECT_EQ(S(folio->GetData().pavbezc), "Renamed");
    EXPECT_EQ(folio->GetFirstPage(kFirstDocument), 4);
    EXPECT_EQ(folio->GetFirstPage(kSecondDocument), 0);
    EXPECT_EQ(paginations->GetPaginationCount(), 1);

    // A reload that cannot read keeps the cached object as it was.
    Sql("ALTER TABLE pag RENAME TO pag_gone");
    EXPECT_EQ(proxy.GetPagination(kFolio, 1), folio);
    EXPECT_EQ(folio->GetFirstPage(kFirstDocument), 4);
    // A pagination that cannot be read is not kept.
    EXPECT_EQ(proxy.GetPagination(kAppendix, 0), nullptr);
    EXPECT_EQ(proxy.GetPagination(14900059, 0), nullptr);
    EXPECT_EQ(paginations->GetPaginaVariantCount(), 1);
}

TEST_F(PaginationMgrsTest, TheLastReleaseDropsThePagination) {
    Pagination *folio = paginations->GetPagination(kFolio, 0);
    ASSERT_NE(folio, nullptr);
    // Two users, as documents count themselves.
    folio->AddRef();
    folio->AddRef();
    paginations->ReleasePagination(kFolio);
    EXPECT_EQ(paginations->GetPaginaVariantCount(), 1);
    paginations->ReleasePagination(kFolio);
    EXPECT_EQ(paginations->GetPaginaVariantCount(), 0);
    // Releasing what is not held does nothing.
    paginations->ReleasePagination(kFolio);
    // The statistics report shows the counts.
    ASSERT_NE(paginations->GetPagination(kAppendix, 0), nullptr);
    ASSERT_NE(paginations->GetPagination(kFolio, 0), nullptr);
    ZTWString text;
    ASSERT_EQ(factory->GetStatisticsText(0, text), 0);
    const std::string report = S(text);
    EXPECT_NE(report.find("pagina variants: 2"), std::string::npos) << report;
    EXPECT_NE(report.find("paginations: 3"), std::string::npos) << report;
}

TEST_F(PaginationMgrsTest, NameListByNameWithoutRegardToCase) {
    LBArray2 names;
    names.Add(W("stale"), 1);
    ASSERT_EQ(paginations->FillPaginationList(katKeyObj(kCatalog), names), 0);
    ASSERT_EQ(names.GetCount(), 2);
    EXPECT_EQ(S(*names.GetTextAt(0)), "appendix");
    EXPECT_EQ(names.GetKeyAt(0), kAppendix);
    EXPECT_EQ(S(*names.GetTextAt(1)), "Folio");
    EXPECT_EQ(names.GetKeyAt(1), kFolio);
    // A loaded catalogue gives its own list.
    ClientCatalogMgr catalogs(factory);
    ASSERT_EQ(catalogs.LoadCatalog(katKeyObj(kCatalog), nullptr), 0);
    Sql("DELETE FROM pav WHERE pavkeyi = 14900051");
    ASSERT_EQ(paginations->FillPaginationList(katKeyObj(kCatalog), names), 0);
    EXPECT_EQ(names.GetCount(), 2);
    ASSERT_EQ(catalogs.ReleaseCatalog(katKeyObj(kCatalog)), 0);
    ASSERT_EQ(paginations->FillPaginationList(katKeyObj(kCatalog), names), 0);
    EXPECT_EQ(names.GetCount(), 1);
    // A failing read leaves the list empty.
    Sql("ALTER TABLE pav RENAME TO pav_gone");
    EXPECT_NE(paginations->FillPaginationList(katKeyObj(kCatalog), names), 0);
    EXPECT_EQ(names.GetCount(), 0);
}

TEST_F(PaginationMgrsTest, PositionFontMapLoadsOnce) {
    PosFontMapMgr fonts(factory);
    EXPECT_EQ(fonts.GetPositionFontEntry(pfmKeyObj(W("Image Sans"), 2, 1)), nullptr);
    ASSERT_EQ(fonts.LoadPositionFontMap(), 0);
    const pfmData *entry = fonts.GetPositionFontEntry(pfmKeyObj(W("Image Sans"), 2, 1));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(S(entry->pfmstrc), "two bold");
    EXPECT_EQ(fonts.GetPositionFontEntry(pfmKeyObj(W("Image Sans"), 2, 0)), nullptr);
    // The keys are held already.
    EXPECT_EQ(fonts.LoadPositionFontMap(), 0x70020);
}

} // namespace pagination_mgrs_test
