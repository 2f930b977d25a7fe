// The element list palette's INI section: its own keys written and read back, the tree's node
// columns taken from the list models' stored layouts, and the bounds of the vertical splitter.
#include "base/core/misc/ZTDiscard.h"
#include "modules/elementlists/ArticleListBoxData.h"
#include "modules/elementlists/AttributeListBoxData.h"
#include "modules/elementlists/ElementListBoxData.h"
#include "modules/elementlists/PalElementListSettings.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"

#include <gtest/gtest.h>

#include <vector>

namespace pal_element_list_settings_test {

using Columns = ElementTreeCtrlLoader::LevelColumns;

// Flattens one level in the fixed order sort, first name, second name, descending. Each expected
// vector below uses that order, so a single comparison checks all four, and a mismatch prints them
// together.
std::vector<int32_t> Values(const Columns &c) {
    return {c.sort, c.firstName, c.secondName, c.descending};
}

TEST(PalElementListSettingsTest, ThePalettesKeysComeBackAndMissingOnesKeepTheBuiltInLayout) {
    listtest::MemConfig ini;
    // Reading an empty config must leave the layout usable: splitter at 0, both component views
    // on.
    PalElementListLayout fresh;
    fresh.Read(ini);
    EXPECT_EQ(fresh.vertSplitterX, 0);
    EXPECT_EQ(fresh.showCompList, 1);
    EXPECT_EQ(fresh.showCompThumbs, 1);

    PalElementListLayout written;
    written.vertSplitterX = 180;
    written.showCompList = 0;
    written.showCompThumbs = 1;
    written.horSplitter1Y = 240;
    written.horSplitter2Y = 310;
    // With these flags the first horizontal position is stored but the second is not, so the 310
    // set above must not come back.
    written.Write(ini, true, true, false);
    // A separate object, so the values checked can only have come through the config and not from
    // the fields assigned above.
    PalElementListLayout read;
    read.Read(ini);
    EXPECT_EQ(read.vertSplitterX, 180);
    EXPECT_EQ(read.showCompList, 0);
    EXPECT_EQ(read.showCompThumbs, 1);
    EXPECT_EQ(read.horSplitter1Y, 240);
    EXPECT_EQ(read.horSplitter2Y, 0) << "a palette without the second splitter writes no position";

    // The splitter keeps 103 free on both sides. For a width of 400 and a splitter 4 wide, the
    // range runs from 103 to 400 - 4 - 103 = 293, so 50 is raised, 390 is lowered and 200 stays.
    EXPECT_EQ(ClampVerticalSplitter(50, 400, 4), 103);
    EXPECT_EQ(ClampVerticalSplitter(390, 400, 4), 293);
    EXPECT_EQ(ClampVerticalSplitter(200, 400, 4), 200);
}

TEST(PalElementListSettingsTest, NodeColumnsFollowTheStoredLayoutsAndAbsentModelsKeepTheDefaults) {
    elementliststest::DemoApp app(nullptr);
    listtest::MemConfig ini;
    {
        // These models live only in this block. They change and save their layouts and are then
        // gone, so what is read later has to come from the config.
        ElementListBoxData elements(app);
        ArticleListBoxData articles(app);
        ASSERT_EQ(elements.SetupColumns(), 0);
        ASSERT_EQ(articles.DefineColumns(), 0);
        // The sort column is set by position, while the node columns checked below hold column
        // ids, hence the lookup.
        elements.SetSortColumn(elements.GetColumnPosition(ElementListBoxData::kPositionNumber));
        elements.m_sortDescending = 1;
        articles.SetSortColumn(articles.GetColumnPosition(ArticleListBoxData::kInfo));
        ASSERT_EQ(elements.SaveLayout(ini), 0);
        ASSERT_EQ(articles.SaveLayout(ini), 0);
    }
    // Fresh models with built-in columns; the test never loads a layout into them itself.
    ElementListBoxData elements(app);
    ArticleListBoxData articles(app);
    AttributeListBoxData attributes(app);
    ASSERT_EQ(elements.SetupColumns(), 0);
    ASSERT_EQ(articles.DefineColumns(), 0);
    ASSERT_EQ(attributes.DefineColumns(), 0);
    ElementTreeNodeColumns columns;
    ASSERT_EQ(ReadNodeColumns(ini, &elements, &articles, nullptr, &attributes, columns), 0);
    // The sort id and the descending flag are the saved ones; the two names are the first two
    // columns of the list, position order and position number.
    EXPECT_EQ(Values(columns.levels[ElementTreeCtrlLoader::kElementLevel]),
              (std::vector<int32_t>{ElementListBoxData::kPositionNumber, ElementListBoxData::kPositionOrder,
                                    ElementListBoxData::kPositionNumber, 1}));
    // Sorting by the info column changes only the sort entry: the names stay order and name, and
    // the direction, never set, stays 0.
    EXPECT_EQ(
        Values(columns.levels[ElementTreeCtrlLoader::kArticleLevel]),
        (std::vector<int32_t>{ArticleListBoxData::kInfo, ArticleListBoxData::kOrder, ArticleListBoxData::kName, 0}));
    EXPECT_EQ(Values(columns.levels[ElementTreeCtrlLoader::kPriceLevel]), (std::vector<int32_t>{1, 1, 2, 0}))
        << "no price model: the defaults";
    // Nothing stored for the attributes: their level's defaults.
    EXPECT_EQ(Values(columns.levels[ElementTreeCtrlLoader::kAttributeLevel]),
              (std::vector<int32_t>{AttributeListBoxData::kAttribute, AttributeListBoxData::kAttribute,
                                    AttributeListBoxData::kValue, 0}));
}

// The palette's section written by a session in which the element list's layout never changed
// (so the list wrote no keys): the element nodes keep their default names, number and name, and
// do not take the list's built-in first columns (position order and number).
TEST(PalElementListSettingsTest, AnElementListLayoutNeverWrittenKeepsTheElementNodesDefaultNames) {
    elementliststest::DemoApp app(nullptr);
    listtest::MemConfig ini;
    // This makes the section non-empty without adding any key of the element list.
    ZTDiscard(ini.SetString("ShowCompList", "y"), "the palette's own key");
    ElementListBoxData elements(app);
    ASSERT_EQ(elements.SetupColumns(), 0);
    // Shows that the list's own first column differs from the default name expected below, so the
    // last check can tell which source was used.
    ASSERT_EQ(elements.GetColumnIdAt(0), ElementListBoxData::kPositionOrder) << "the list's built-in first column";
    ElementTreeNodeColumns columns;
    ASSERT_EQ(ReadNodeColumns(ini, &elements, nullptr, nullptr, nullptr, columns), 0);
    EXPECT_EQ(Values(columns.levels[ElementTreeCtrlLoader::kElementLevel]),
              (std::vector<int32_t>{ElementListBoxData::kName, ElementListBoxData::kPositionNumber,
                                    ElementListBoxData::kName, 0}));
}

} // namespace pal_element_list_settings_test
