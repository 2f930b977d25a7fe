// Page layouts and guide grids with the raster manager on the demo page grids: a new page with
// its fields and folder, an update that brings back, replaces and drops fields, delete and
// restore; grids written at once with their document pages, and a failure rolled back.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dpgData.h"
#include "datamodel/grdData.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/Grid.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/RasterSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace raster_pages_test {

using namespace rastersession;

// Store numbers under which ObjectMgr finds the held objects. kFilings holds the folder
// assignments of page layouts and of element layouts alike.
constexpr int32_t kFields = 4669, kFilings = 4671, kDocumentPages = 4637;

// The page key stays cleared here, since the field is handed over together with its page and the
// manager knows which page that is.
rfpData Field(int16_t number, int32_t layout) {
    rfpData row;
    row.Clear();
    row.rfprfns = number;
    row.rfprafkeyi = layout;
    return row;
}

// The states compared in these tests are 1 for unchanged, 2 for modified, 3 for new and 4 for
// deleted; StateOf gives -1 when nothing is held under the key, so a missing object fails a
// comparison and is not dereferenced.
class RasterPagesTest : public RasterSession {
protected:
    int32_t FieldState(int32_t page, int16_t number) {
        return StateOf<LRasterPageField>(kFields, rfpKeyObj(page, number));
    }
    // The grid key stays cleared, so a caller that updates a grid has to set grdkeyi itself. A
    // catalogue type of 0 makes a row that the table refuses.
    grdData GridRow(int32_t catalogType) {
        grdData row;
        row.Clear();
        row.grdktykeyi = catalogType;
        row.grdbezc = demosession::W("Made grid");
        row.grdhfgs = 2;
        return row;
    }
};

TEST_F(RasterPagesTest, ANewPageGetsItsKeyFieldsAndFolder) {
    rasData row;
    row.Clear();
    row.rasvgbkeyi = kTemplate;
    row.rasbezc = demosession::W("Spread");
    ZTObjArr fields;
    ASSERT_EQ(fields.Add(Field(1, kZebra)), 0);
    ASSERT_EQ(fields.Add(Field(2, kApple)), 0);
    rasKeyObj key;
    // The row carries no key of its own; the call hands the new one out through the last argument.
    ASSERT_EQ(raster->CreateRasterPage(hirKeyObj(kLayoutsFolder, 0), row, fields, key), 0);
    ASSERT_GT(key.raskeyi, 0);
    EXPECT_EQ(StateOf<LRasterPage>(4667, key), 3);
    // The new page key is also written into the caller's own field rows, so the list can be used
    // afterwards as it stands.
    EXPECT_EQ(static_cast<const rfpData *>(fields.GetAt(1))->rfpraskeyi, key.raskeyi);
    EXPECT_EQ(FieldState(key.raskeyi, 1), 3);
    EXPECT_EQ(raster->GetRasterPageField(rfpKeyObj(key.raskeyi, 2), 1)->GetData().rfprafkeyi, kApple);
    // The last part of the filing key tells the kinds apart: 10 is used for page layouts and 4 for
    // element layouts.
    EXPECT_EQ(StateOf<HierarchyAssignment>(kFilings, ohzKeyObj(kLayoutsFolder, 0, key.raskeyi, 10)), 3);
    // The key counter moved in the database: the transaction was committed.
    EXPECT_EQ(Text("SELECT svwmkyi FROM svw WHERE svwtabc = 'ras'"), std::to_string(key.raskeyi));
}

// The page has fields 1, 2 and 3, and the update names 2, 3 and 4. Field 1 is not named and ends
// as 4, field 2 is changed to 2, field 3 returns from deleted as 2 and not as 3 because it was
// loaded and not made here, and field 4 is new with 3.
TEST_F(RasterPagesTest, UpdateBringsBackReplacesAndDropsFields) {
    // Field 3 deleted before: named again it comes back with the new row.
    raster->FindRasterPageField(rfpKeyObj(kRightPage, 3), 1, 0)->SetDeleted(1);
    rasData row;
    // Starting from the held row keeps all other columns as they are, so the name is the only page
    // value that changes.
    row = raster->GetRasterPage(rasKeyObj(kRightPage), 1)->GetData();
    row.rasbezc = demosession::W("Right page 2");
    ZTObjArr fields;
    ASSERT_EQ(fields.Add(Field(2, kZebra)), 0);
    ASSERT_EQ(fields.Add(Field(3, kApple)), 0);
    ASSERT_EQ(fields.Add(Field(4, kMango)), 0);
    ASSERT_EQ(raster->UpdateRasterPage(rasKeyObj(kRightPage), row, fields), 0);
    EXPECT_EQ(FieldState(kRightPage, 1), 4);
    EXPECT_EQ(FieldState(kRightPage, 2), 2);
    EXPECT_EQ(FieldState(kRightPage, 3), 2);
    EXPECT_EQ(FieldState(kRightPage, 4), 3);
    EXPECT_EQ(raster->GetRasterPageField(rfpKeyObj(kRightPage, 3), 1)->GetData().rfprafkeyi, kApple);
    EXPECT_EQ(demosession::S(raster->GetRasterPage(rasKeyObj(kRightPage), 1)->GetData().rasbezc), "Right page 2");
    // A key that no page is held under is answered with an error code before anything is made for
    // it.
    EXPECT_EQ(raster->UpdateRasterPage(rasKeyObj(14700699), row, fields), VESKNGERR_RAS_NOTFOUND);
}

TEST_F(RasterPagesTest, DeleteAndRestoreTakeFieldsAndTheLastFolderAlong) {
    ASSERT_EQ(raster->DeleteRasterPage(rasKeyObj(kRightPage)), 0);
    EXPECT_EQ(StateOf<LRasterPage>(4667, rasKeyObj(kRightPage)), 4);
    for (int16_t n : {1, 2, 3})
        EXPECT_EQ(FieldState(kRightPage, n), 4) << n;
    EXPECT_EQ(StateOf<HierarchyAssignment>(kFilings, ohzKeyObj(kLayoutsFolder, 0, kRightPage, 10)), 4);
    // Filings of element layouts are not page filings.
    EXPECT_EQ(StateOf<HierarchyAssignment>(kFilings, ohzKeyObj(kLayoutsFolder, 0, kZebra, 4)), 1);
    // A page already marked deleted counts as not found, although its object is still in the
    // store.
    EXPECT_EQ(raster->DeleteRasterPage(rasKeyObj(kRightPage)), VESKNGERR_RAS_NOTFOUND);

    ASSERT_EQ(raster->RestoreRasterPage(rasKeyObj(kRightPage)), 0);
    // Restoring an unchanged page brings it back to 1, not 2, so delete followed by restore leaves
    // no change to store. Its fields and its filing follow the same path.
    EXPECT_EQ(StateOf<LRasterPage>(4667, rasKeyObj(kRightPage)), 1);
    for (int16_t n : {1, 2, 3})
        EXPECT_EQ(FieldState(kRightPage, n), 1) << n;
    EXPECT_EQ(StateOf<HierarchyAssignment>(kFilings, ohzKeyObj(kLayoutsFolder, 0, kRightPage, 10)), 1);
    // Restore accepts only a page that is marked deleted. The right page has just been brought
    // back and the left page was not deleted in this test, so both are refused.
    EXPECT_EQ(raster->RestoreRasterPage(rasKeyObj(kRightPage)), VESKNGERR_RAS_NOTFOUND);
    EXPECT_EQ(raster->RestoreRasterPage(rasKeyObj(kLeftPage)), VESKNGERR_RAS_NOTFOUND);
}

TEST_F(RasterPagesTest, GridsAreWrittenAtOnceAndHeldUnchanged) {
    grdKeyObj key(5);
    ASSERT_EQ(raster->CreateGrid(key, GridRow(kCatalogType)), 0);
    ASSERT_GT(key.grdkeyi, 0);
    EXPECT_EQ(Text("SELECT grdbezc FROM grd WHERE grdkeyi = " + std::to_string(key.grdkeyi)), "Made grid");
    // Unlike page layouts, a grid is in the database as soon as the call returns. The held object
    // therefore has state 1, with nothing left to save.
    const auto *held = dynamic_cast<const Grid *>(ObjectMgr(model, Grid::kStore).Find(key));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetKey().grdkeyi, key.grdkeyi);
    EXPECT_EQ(held->GetState(), 1);

    grdData changed = GridRow(kCatalogType);
    // GridRow leaves the key column cleared, so the row is given the same key as the one passed
    // beside it.
    changed.grdkeyi = key.grdkeyi;
    changed.grdbezc = demosession::W("Changed grid");
    ASSERT_EQ(raster->UpdateGrid(key, changed), 0);
    EXPECT_EQ(Text("SELECT grdbezc FROM grd WHERE grdkeyi = " + std::to_string(key.grdkeyi)), "Changed grid");
    // The pointer was taken before the update and is read again here, so UpdateGrid has to change
    // the held object in place; replacing it in the store would leave this pointer behind.
    EXPECT_EQ(demosession::S(held->GetData().grdbezc), "Changed grid");
    EXPECT_EQ(held->GetState(), 1);
}

// The key starts at 5 and must come back as 0, so a caller cannot mistake an old value for the key
// of a stored grid.
TEST_F(RasterPagesTest, AGridThatCannotBeStoredHandsOutNoKey) {
    // A grid without catalogue type is refused by the table.
    grdKeyObj key(5);
    EXPECT_NE(raster->CreateGrid(key, GridRow(0)), 0);
    EXPECT_EQ(key.grdkeyi, 0);
    EXPECT_EQ(Text("SELECT count(*) FROM grd WHERE grdbezc = 'Made grid'"), "0");
}

// The unused grid has a row in the table but no object in the store, as this test adds none. The
// missing object makes the update fail, and the row must then still have its old name.
TEST_F(RasterPagesTest, UpdatingAGridThatIsNotHeldIsRolledBack) {
    grdData changed = GridRow(kCatalogType);
    changed.grdkeyi = kUnusedGrid;
    EXPECT_EQ(raster->UpdateGrid(grdKeyObj(kUnusedGrid), changed), VESKNGERR_GRD_NOTFOUND);
    EXPECT_EQ(Text("SELECT grdbezc FROM grd WHERE grdkeyi = 14700802"), "Unused grid");
}

TEST_F(RasterPagesTest, DeletingAGridClearsItFromStoredAndHeldPages) {
    ZTObjArr pages;
    ASSERT_EQ(raster->GetPagesUsingGrid(grdKeyObj(kGrid), pages), 0);
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < pages.GetCount(); ++i)
        numbers.push_back(static_cast<const dpgKeyObj *>(pages.GetAt(i))->dpgsnrs);
    // Sorting first keeps the check independent of the order in which the pages are returned.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int32_t>{0, 1}));
    // The list still holds two keys from the call before, so a count of 0 also shows that the call
    // empties it.
    ASSERT_EQ(raster->GetPagesUsingGrid(grdKeyObj(kUnusedGrid), pages), 0);
    EXPECT_EQ(pages.GetCount(), 0);

    // The grid and one of its pages are held.
    const grdData gridRow = templatecaches::TemplateCaches(model, DataBaseMgr(factory).GetSessionSQLAccess())
                                .Rows<grdData>("grdkeyi = 14700801")
                                .at(0);
    ASSERT_EQ(ObjectMgr(model, Grid::kStore).Add(grdKeyObj(kGrid), new Grid(model, gridRow)), 0);
    const dpgData pageRow = templatecaches::TemplateCaches(model, DataBaseMgr(factory).GetSessionSQLAccess())
                                .Rows<dpgData>("dpgdokkeyi = 14700901 AND dpgsnrs = 1")
                                .at(0);
    // Only page 1 is held, while page 0 uses the grid in the database alone; the delete has to
    // clear both kinds.
    ASSERT_EQ(ObjectMgr(model, kDocumentPages).Add(dpgKeyObj(kDocument, 0, 1), new DocumentPage(model, pageRow)), 0);

    ASSERT_EQ(raster->DeleteGrid(grdKeyObj(kGrid)), 0);
    EXPECT_EQ(Text("SELECT count(*) FROM grd WHERE grdkeyi = 14700801"), "0");
    EXPECT_EQ(Text("SELECT count(*) FROM dpg WHERE dpggrdkeyi = 14700801"), "0");
    // The grid object is taken out of the store altogether and not kept with state 4, because its
    // row is already gone.
    EXPECT_EQ(ObjectMgr(model, Grid::kStore).Find(grdKeyObj(kGrid)), nullptr);
    const auto *page =
        dynamic_cast<const DocumentPage *>(ObjectMgr(model, kDocumentPages).Find(dpgKeyObj(kDocument, 0, 1)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetData().dpggrdkeyi, 0);
    // The held page loses its grid key but stays unchanged in state, since the same change is
    // already in its row and must not be saved a second time.
    EXPECT_EQ(page->GetState(), 1);
}

} // namespace raster_pages_test
