// The palettes' INI settings: defaults for a first run, written as the next run reads them.
#include "modules/raster/palettes/RasterPaletteSettings.h"
#include "tests/modules/pictures/MemoryConfig.h"

#include <gtest/gtest.h>

// SetSection picks the section that the following Load and Save work on, so it has to come before
// them.
TEST(RasterPaletteSettingsTest, SettingsRoundTripAndMissingOnesShowEverything) {
    picturestest::MemoryConfig ini;
    ASSERT_EQ(ini.SetSection(ZTWString(u"PalElementLayouts")), 0);
    ElementLayoutsSettings layouts;
    // Set to false first, so that the true found after Load must have been written by Load as the
    // default.
    layouts.showPreview = false;
    layouts.Load(ini);
    EXPECT_TRUE(layouts.showPreview && layouts.showCategoryList) << "a first run";
    layouts.showPreview = false;
    ASSERT_EQ(layouts.Save(ini), 0);
    ZTWString stored;
    // A switch is stored as text, with "n" for false; the return value 1 tells that the entry
    // exists.
    ASSERT_EQ(ini.GetString(ZTWString(u"ShowPreview"), stored, u""), 1);
    EXPECT_EQ(stored, ZTWString(u"n"));
    // A fresh object, so its values can come from the stored section alone.
    ElementLayoutsSettings again;
    again.Load(ini);
    EXPECT_FALSE(again.showPreview);
    EXPECT_TRUE(again.showCategoryList);

    ASSERT_EQ(ini.SetSection(ZTWString(u"PalRasterPages")), 0);
    PageLayoutsSettings pages;
    pages.Load(ini);
    EXPECT_EQ(pages.treeHeight, 100);
    EXPECT_EQ(pages.fieldListHeight, 100);
    EXPECT_TRUE(pages.showFieldList);
    pages.treeHeight = 240;
    pages.fieldListHeight = 130;
    pages.showFieldList = false;
    ASSERT_EQ(pages.Save(ini), 0);
    PageLayoutsSettings read;
    read.Load(ini);
    EXPECT_EQ(read.treeHeight, 240);
    EXPECT_EQ(read.fieldListHeight, 130);
    EXPECT_FALSE(read.showFieldList);
    // The sections stay apart.
    ASSERT_EQ(ini.SetSection(ZTWString(u"PalElementLayouts")), 0);
    // The saved height of 240 belongs to the other section, so here the default of 100 applies
    // again.
    PageLayoutsSettings other;
    other.Load(ini);
    EXPECT_EQ(other.treeHeight, 100);
}
