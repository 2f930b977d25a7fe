/*
 * Checks how the settings of the mobile export reach a MobileExportContext. The first tests read
 * from a configuration in memory; the later ones put rows into a copy of the demo database, log in
 * and go through MobileExporter. ReadSettings has to come before ResolveCategories, because the
 * category names it reads are what ResolveCategories turns into keys and image types for one
 * catalogue type.
 */
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExporter.h"

#include "datamodel/ktyData.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mobileexportsettingstest {

using testsupport::Narrow;

// Copies the keys in their order into a vector, so that one comparison covers count, order and
// values and a failure prints the whole list.
std::vector<int32_t> Values(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// Resets first, so that a context used for a second read keeps nothing of the first. The reference
// returned is the caller's own context, which lets a test check a field in the same expression.
MobileExportContext &Read(picturestest::MemoryConfig &central, MobileExportContext &context) {
    context.Reset();
    ReadMobileExportSettings(central, context);
    return context;
}

// Scale factors are held between 1 and 100: 250 becomes 100, while 0, -3, a text without a number
// and a missing key all become 1.
TEST(MobileExportSettings, NumbersAreClampedAndFlagsGoByTheirFirstLetter) {
    const struct {
        const char *value; // null: the key is missing
        int32_t scale;
    } scales[] = {{"250", 100}, {"0", 1}, {"-3", 1}, {"abc", 1}, {nullptr, 1}, {"3", 3}};
    for (const auto &c : scales) {
        picturestest::MemoryConfig central;
        if (c.value)
            central.Put("VeskMobile", "ImageScaleFactor", c.value);
        MobileExportContext context;
        EXPECT_EQ(Read(central, context).ImageScaleFactor, c.scale) << (c.value ? c.value : "missing");
        // These keys are not in the configuration, so the values are the defaults of a
        // configuration that was read: factor 1 and thumbnails on. Without a central configuration
        // they stay 0, as the last test shows.
        EXPECT_EQ(context.PagePreviewScaleFactor, 1);
        EXPECT_EQ(context.MediaTitleScaleFactor, 1);
        EXPECT_EQ(context.CreateThumbnails, 1);
    }
    const struct {
        const char *value;
        int32_t flag;
    } flags[] = {{"yes", 1}, {"Ja", 1}, {"1", 1}, {"no", 0}, {"0", 0}, {"true", 0}, {"", 0}};
    // "Ja" and "yes" switch a flag on by their first letter and "1" by its digit. "true" does not,
    // since its t is none of the accepted letters, and an empty value is off.
    for (const auto &c : flags) {
        picturestest::MemoryConfig central;
        central.Put("VeskMobile", "UseCoreTextForMainText", c.value);
        central.Put("VeskMobile", "CreateCatalogTitleThumb", c.value);
        MobileExportContext context;
        EXPECT_EQ(Read(central, context).UseCoreTextForMainText, c.flag) << c.value;
        EXPECT_EQ(context.CreateCatalogTitleThumb, c.flag) << c.value;
    }
}

TEST(MobileExportSettings, SecondKeysAreReadOnlyWhenTheFirstIsEmpty) {
    picturestest::MemoryConfig central;
    central.Put("VeskMobile", "CatalogCurrencyField", "katvf1c");
    central.Put("VeskMobile", "MultimediaMainTextCategory", "Story");
    central.Put("VeskMobile", "ElementTitleField", "provf1c");
    MobileExportContext context;
    Read(central, context);
    EXPECT_STREQ(context.CurrencyField.GetText(), "katvf1c");
    EXPECT_STREQ(context.MainTextCategory.GetText(), "Story");
    EXPECT_STREQ(context.ElementTitleField.GetText(), "provf1c");
    // No key names the device formats here, so these are the built-in texts.
    EXPECT_EQ(Narrow(context.PadAll), "Pad all");
    EXPECT_EQ(Narrow(context.PhoneLandscape), "Phone landscape");

    // The keys put in above are still there, so this shows that CurrencyField and MainTextCategory
    // win when both keys of a pair have a value.
    central.Put("VeskMobile", "CurrencyField", "kvtcurc");
    central.Put("VeskMobile", "MainTextCategory", "Teaser");
    Read(central, context);
    EXPECT_STREQ(context.CurrencyField.GetText(), "kvtcurc");
    EXPECT_STREQ(context.MainTextCategory.GetText(), "Teaser");
}

// The settings and categories on a copy of the demo database, with the group "VeskMobile" and
// the categories of the mobile export added to the copy before the login.
class MobileExportDemoTest : public demosession::DemoSession {
protected:
    static constexpr int32_t kCatalogType = 14700001;

    void SetUp() override {
        DemoSession::SetUp();
        // A fatal failure in the base class only ends its own SetUp, so it has to be asked for
        // before any SQL is run.
        if (HasFatalFailure())
            return;
        const std::pair<const char *, const char *> keys[] = {
            {"ImageScaleFactor", "3"},          {"PagePreviewScaleFactor", "250"},   {"MainTextCategory", "beta"},
            {"MainAssetCategory", "Main"},      {"GalleryAssetCategory", "Gallery"}, {"OverlayCategory", "gamma"},
            {"PinboardAssetCategory", "Alpha"}, {"UseCoreTextForMainText", "J"},     {"CurrencyField", "kvtcurc"}};
        for (const auto &[key, value] : keys)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'VeskMobile', '") +
                key + "', '" + value + "')");
        // Two asset categories; "Alpha" has type 1, so it is no pinboard category.
        for (const char *row : {"14751001, 14700001, 'Main', 1, 3", "14751002, 14700001, 'Gallery', 1, 3"})
            Sql(std::string("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, "
                            "rakflgi) VALUES (") +
                row + ", 100, 50, 0)");
        // Each row ties an image type to an asset category. "Main" gets two, which the test
        // expects in the order 31, 7800800.
        for (const char *row : {"14751001, 31", "14751002, 32", "14751001, 7800800", "14700012, 31"})
            Sql(std::string("INSERT INTO rbz (rbzrakkeyi, rbzbtykeyi) VALUES (") + row + ")");
    }
    // Kept out of SetUp so that a test can still change the configuration table before the login,
    // as the last test does.
    void Login() {
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

TEST_F(MobileExportDemoTest, SettingsAndCategoriesOfTheCatalogueType) {
    Login();
    testsupport::TextApp app(factory);
    MobileExporter exporter(&app);
    MobileExportContext context;
    ASSERT_EQ(exporter.ReadSettings(context), 0);
    EXPECT_EQ(context.ImageScaleFactor, 3);
    // Stored as 250 and held at 100, so the limits also apply to values from the database.
    EXPECT_EQ(context.PagePreviewScaleFactor, 100);
    EXPECT_EQ(context.UseCoreTextForMainText, 1);
    EXPECT_STREQ(context.CurrencyField.GetText(), "kvtcurc");

    ASSERT_EQ(context.ResolveCategories(factory, ktyKeyObj(kCatalogType)), 0) << log.All();
    EXPECT_EQ(context.MainTextCategoryKey, 14700011);
    EXPECT_EQ(context.OverlayCategoryKey, 14700013); // whatever its type
    EXPECT_EQ(context.MainAssetCategoryKey, 14751001);
    EXPECT_EQ(context.GalleryAssetCategoryKey, 14751002);
    EXPECT_EQ(context.PinboardAssetCategoryKey, 0);
    EXPECT_EQ(Values(context.MainAssetImageTypes), (std::vector<int32_t>{31, 7800800}));
    EXPECT_EQ(Values(context.GalleryImageTypes), std::vector<int32_t>{32});
    EXPECT_TRUE(Values(context.PinboardImageTypes).empty());

    // No catalogue type: nothing resolved, nothing read.
    ASSERT_EQ(context.ResolveCategories(factory, ktyKeyObj(0)), 0);
    // The context still held the keys and types of the call before, so this also shows that
    // ResolveCategories clears old results.
    EXPECT_EQ(context.MainAssetCategoryKey, 0);
    EXPECT_TRUE(Values(context.MainAssetImageTypes).empty());
}

// Without a central configuration to read every number stays 0, the scale factors too, and so
// do the names.
TEST_F(MobileExportDemoTest, WithoutTheSectionTheResetStateStays) {
    Sql("DELETE FROM cnf");
    Login();
    testsupport::TextApp app(factory);
    MobileExportContext context;
    // A value set beforehand must be gone afterwards: ReadSettings resets the context even when
    // there is nothing to read.
    context.ImageScaleFactor = 7;
    ASSERT_EQ(MobileExporter(&app).ReadSettings(context), 0);
    EXPECT_EQ(context.ImageScaleFactor, 0);
    EXPECT_EQ(context.PagePreviewScaleFactor, 0);
    EXPECT_EQ(context.CreateThumbnails, 0);
    // The built-in format names are missing too, unlike with a configuration that was read but
    // lacks the keys.
    EXPECT_EQ(context.PadPortrait.GetLength(), 0);
}

} // namespace mobileexportsettingstest
