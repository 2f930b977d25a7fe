// The pictures module's image settings from a central configuration section: the defaults of a
// section without keys, the clamped and mapped values, the layout and proof resolutions that a
// resolution text overrides in either direction, the detail columns, and the choice of the FPO
// or high-resolution file that follows from them.
#include "modules/pictures/ModPict.h"

#include "datamodel/bldData.h"
#include "modules/pictures/ImageDetails.h"
#include "modules/pictures/ZTPict2.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TestText.h"
#include "ix/objects/IxSessionSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mod_pict_settings_test {

using picturestest::MemoryConfig;
using testsupport::Narrow;

// A reference that asks for its high-resolution file, or not.
class LayoutImage : public ZTPict2 {
public:
    explicit LayoutImage(bool highRes) : m_highRes(highRes) {}
    int32_t Hash() const override { return 1; }
    bool IsEps() override { return false; }
    bool IsHighResForLayout() override { return m_highRes; }

private:
    bool m_highRes;
};

// The settings hand two values to the host layer: each test puts them back.
class ModPictSettingsTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for every TEST_F, so both members take hold of their
    // setting before the body runs and let go after it, even when an ASSERT leaves the body early.
    testsupport::ScopedSetting<int32_t> m_wait{IxSettings().lineGraphicWait};
    testsupport::ScopedSetting<int16_t> m_version{IxSettings().imageItemVersion};
};

// ApplyImageSettings has to give every value here a result although the section answers no key.
// The defaults are not all zero or off: the background is -1, the light table limit 1000 and the
// item version 2, so a plain zeroing of the members would not pass.
TEST_F(ModPictSettingsTest, ASectionWithoutKeysGivesTheDefaults) {
    ModPict module;
    MemoryConfig central;
    module.ApplyImageSettings(central);
    EXPECT_EQ(module.GetInfoBackground(), -1);
    EXPECT_FALSE(module.GetInfoWithFileName());
    EXPECT_FALSE(module.GetInfoCentered());
    EXPECT_EQ(module.GetNamesForOpi(), 0);
    EXPECT_EQ(module.GetIgnoreCaseBySearch(), 0);
    EXPECT_EQ(module.GetClippingBehaviour(), 0);
    EXPECT_EQ(module.GetScaleUsingVFS(), 1);
    EXPECT_TRUE(module.GetClipPreview());
    EXPECT_TRUE(module.GetMayChangeInProtectedDocs());
    EXPECT_TRUE(module.GetDeleteUsedImage());
    EXPECT_FALSE(module.GetUpdateAssetDataAfterSearch());
    EXPECT_EQ(module.GetMaxLightTableEntries(), 1000);
    EXPECT_EQ(module.GetLayoutResolution(), ModPict::kPlaceFpo);
    EXPECT_EQ(module.GetProofResolution(), ModPict::kPlaceFpo);
    EXPECT_EQ(module.GetPdfTransparency(), 1);
    EXPECT_EQ(module.GetPdfCrop(), 0);
    EXPECT_EQ(module.GetImageItemDefaultVersion(), 2);
    EXPECT_EQ(module.GetLineGraphicWait(), 0);
    EXPECT_EQ(module.GetImageDetailList().GetCount(), 0);
    EXPECT_EQ(module.IsDunkaConnector(), 0);
}

// One row sets a single key and reads a single value back. The getters return different types, so
// each row carries its own reader that turns the result into an int32_t; the bool getter is mapped
// to 1 or 0 by hand.
struct Case {
    const char *section, *key, *value;
    std::function<int32_t(const ModPict &)> read;
    int32_t expected;
};

TEST_F(ModPictSettingsTest, ValuesAreClampedAndMappedAsTheyAreRead) {
    // Out-of-range values are not all treated alike. InfoBackground is held between -1 and 50, so
    // 99 gives 50 and -7 gives -1, while IgnoreCaseBySearch drops 3 to 0 instead of to the nearest
    // accepted value, 2. PDFCrop ignores case but needs the whole word: "trimbox" gives 4, "Trim"
    // gives 0.
    const Case cases[] = {
        {"Images", "InfoBackground", "99", [](const ModPict &m) { return m.GetInfoBackground(); }, 50},
        {"Images", "InfoBackground", "-7", [](const ModPict &m) { return m.GetInfoBackground(); }, -1},
        {"Images", "InfoBackground", "12", [](const ModPict &m) { return m.GetInfoBackground(); }, 12},
        {"Image", "MaxLightTableEntries", "20000", [](const ModPict &m) { return m.GetMaxLightTableEntries(); }, 10000},
        {"Image", "MaxLightTableEntries", "50", [](const ModPict &m) { return m.GetMaxLightTableEntries(); }, 50},
        {"PDFImportPreferences", "PDFCrop", "trimbox", [](const ModPict &m) { return m.GetPdfCrop(); }, 4},
        {"PDFImportPreferences", "PDFCrop", "ArtBox", [](const ModPict &m) { return m.GetPdfCrop(); }, 2},
        {"PDFImportPreferences", "PDFCrop", "MEDIABOX", [](const ModPict &m) { return m.GetPdfCrop(); }, 6},
        {"PDFImportPreferences", "PDFCrop", "Trim", [](const ModPict &m) { return m.GetPdfCrop(); }, 0},
        {"PDFImportPreferences", "PDFTransparency", "n", [](const ModPict &m) { return m.GetPdfTransparency(); }, 0},
        {"Admin", "IgnoreCaseBySearch", "3", [](const ModPict &m) { return m.GetIgnoreCaseBySearch(); }, 0},
        {"Admin", "IgnoreCaseBySearch", "2", [](const ModPict &m) { return m.GetIgnoreCaseBySearch(); }, 2},
        {"Images", "InImageItemDefaultVersion", "5", [](const ModPict &m) { return m.GetImageItemDefaultVersion(); },
         2},
        {"Images", "InImageItemDefaultVersion", "1", [](const ModPict &m) { return m.GetImageItemDefaultVersion(); },
         1},
        {"Images", "ClippingBehaviour", "1", [](const ModPict &m) { return m.GetClippingBehaviour(); }, 1},
        {"Images", "ScaleUsingVFS", "no", [](const ModPict &m) { return m.GetScaleUsingVFS(); }, 0},
        {"Images", "InfoCentered", "Y", [](const ModPict &m) { return m.GetInfoCentered() ? 1 : 0; }, 1},
        {"Images", "NamesForOPI", "4", [](const ModPict &m) { return m.GetNamesForOpi(); }, 4},
        {"Image", "LineGraphicWait", "-20", [](const ModPict &m) { return m.GetLineGraphicWait(); }, 0},
        {"Image", "LineGraphicWait", "250", [](const ModPict &m) { return m.GetLineGraphicWait(); }, 250},
        // A key in another section is not this one.
        {"Image", "InfoBackground", "12", [](const ModPict &m) { return m.GetInfoBackground(); }, -1},
    };
    // Each row gets its own module and configuration, so no value set by an earlier row can
    // satisfy a later one.
    for (const Case &c : cases) {
        ModPict module;
        MemoryConfig central;
        central.Put(c.section, c.key, c.value);
        module.ApplyImageSettings(central);
        EXPECT_EQ(c.read(module), c.expected) << c.section << "/" << c.key << " = " << c.value;
    }
}

// The switch sets both resolutions, then each text may change its own one only. With the switch at
// "1" and the layout text "FPO", the layout goes to 2 and the proof stays at 1; with "0" and
// "hires" the layout goes to 1 and the proof stays at 2.
TEST_F(ModPictSettingsTest, AResolutionTextOverridesTheHighResolutionSwitchInEitherDirection) {
    // A nullptr text means that the key is not stored at all, whereas "" is stored as an empty
    // value. Both leave the result of the switch as it is.
    const struct {
        const char *hiRes, *layout, *proof;
        int16_t layoutResolution, proofResolution;
    } cases[] = {
        {"0", nullptr, nullptr, 2, 2}, {"1", nullptr, nullptr, 1, 1}, {"0", "hires", nullptr, 1, 2},
        {"1", "FPO", nullptr, 2, 1},   {"1", "", nullptr, 1, 1},      {"0", nullptr, "High", 2, 1},
        {"1", "Hi", "low", 1, 2},
    };
    for (const auto &c : cases) {
        ModPict module;
        MemoryConfig central;
        central.Put("Image", "LoadLayoutWithHiResImages", c.hiRes);
        if (c.layout)
            central.Put("Image", "ResolutionForLayout", c.layout);
        if (c.proof)
            central.Put("Image", "ResolutionForProofGeneration", c.proof);
        module.ApplyImageSettings(central);
        // The name identifies the failing row in the output, with "-" for a key that was not
        // stored.
        const std::string name =
            std::string(c.hiRes) + " " + (c.layout ? c.layout : "-") + " " + (c.proof ? c.proof : "-");
        EXPECT_EQ(module.GetLayoutResolution(), c.layoutResolution) << name;
        EXPECT_EQ(module.GetProofResolution(), c.proofResolution) << name;
    }
}

TEST_F(ModPictSettingsTest, TheFpoFileIsPlacedUnlessTheImageOrTheResolutionAsksForHighResolution) {
    LayoutImage plain(false), highRes(true);
    ModPict module;
    MemoryConfig fpo;
    module.ApplyImageSettings(fpo);
    // Without an image the resolution alone decides; with one, its own request for high resolution
    // wins over an FPO resolution.
    EXPECT_TRUE(module.UseFpoFile(nullptr));
    EXPECT_TRUE(module.UseFpoFile(&plain));
    EXPECT_FALSE(module.UseFpoFile(&highRes));

    // Proofs follow the proof resolution, the layout the layout resolution.
    MemoryConfig proofHigh;
    proofHigh.Put("Image", "ResolutionForProofGeneration", "hires");
    // The same module takes a second configuration. This one has no layout key, so the layout
    // stays at FPO and only the proof changes.
    module.ApplyImageSettings(proofHigh);
    EXPECT_TRUE(module.UseFpoFile(&plain));
    // The mode is looked at when UseFpoFile is called, so switching it changes the answer without
    // applying the settings again.
    module.SetProofMode(1);
    EXPECT_FALSE(module.UseFpoFile(&plain));
    EXPECT_FALSE(module.UseFpoFile(nullptr));
    // Proof mode has to be off before the last part: LoadLayoutWithHiResImages raises both
    // resolutions, so the checks below could otherwise pass on the proof resolution and say
    // nothing about the layout.
    module.SetProofMode(0);

    MemoryConfig layoutHigh;
    layoutHigh.Put("Image", "LoadLayoutWithHiResImages", "1");
    module.ApplyImageSettings(layoutHigh);
    EXPECT_FALSE(module.UseFpoFile(nullptr));
    EXPECT_FALSE(module.UseFpoFile(&plain));
}

// The six items of the text shrink to four: "nonsense" and the empty item between the two commas
// drop out, and the rest keep their order. "bldbtykeyi" becomes the type name marker and "cluster"
// the clusters marker instead of a row column.
TEST_F(ModPictSettingsTest, TheDetailColumnsAreAssetRowColumnsTheTypeNameAndTheClusters) {
    ModPict module;
    MemoryConfig central;
    // Blanks go before the list is read; case does not matter; unknown items are left out.
    central.Put("Images", "ImageDetails", "BldBezC , bldbtykeyi,cluster,nonsense,,bldfnmc");
    module.ApplyImageSettings(central);
    const bldData row;
    // The expected indexes are looked up in a row, so the test does not depend on where the
    // columns stand in it.
    const std::vector<int32_t> expected = {row.FindColumn("bldbezc"), ImageDetails::kTypeName, ImageDetails::kClusters,
                                           row.FindColumn("bldfnmc")};
    // The comparison below means something only if the lookup found a real column, so the test
    // stops here on a negative index.
    ASSERT_GE(expected[0], 0);
    EXPECT_EQ(module.GetImageDetailList().GetColumns(), expected);
    EXPECT_EQ(module.GetImageDetailList().GetCount(), 4);
    // The count is also read through the const IModPict interface, which must agree with the list
    // itself.
    EXPECT_EQ(static_cast<const IModPict &>(module).GetImageDetailCount(), 4);

    // Logout empties the list and forgets the connector.
    module.ResetState();
    EXPECT_EQ(module.GetImageDetailCount(), 0);
    EXPECT_EQ(module.GetConnector(), nullptr);
}

TEST_F(ModPictSettingsTest, TheClusterTextIsGlobalWithoutNamesElseTheNamesSorted) {
    LBArray2 names;
    ZTWString text;
    ImageDetails::FormatClusterNames(names, text);
    EXPECT_EQ(Narrow(text), "<global>");
    // B goes in before A, so the order of insertion differs from the order expected in the text.
    ASSERT_EQ(names.Add(ZTWString(u"B"), 2), 0);
    ASSERT_EQ(names.Add(ZTWString(u"A"), 1), 0);
    // The same text object is passed each time and must be replaced, not extended: after
    // "<global>" the result is "A, B" alone.
    ImageDetails::FormatClusterNames(names, text);
    EXPECT_EQ(Narrow(text), "A, B");
    ASSERT_EQ(names.Add(ZTWString(u"Catalogue"), 3), 0);
    ImageDetails::FormatClusterNames(names, text);
    EXPECT_EQ(Narrow(text), "A, B, Catalogue");
    EXPECT_EQ(names.GetCount(), 3) << "the caller's list is left as it was";
    // The first entry is still B although the text began with A, so the sorting must not reorder
    // the list passed in.
    EXPECT_EQ(Narrow(*names.GetTextAt(0)), "B");
}

} // namespace mod_pict_settings_test

namespace mod_pict_settings_test {

// A component picture's rendering options as its row keeps them: the thumbnail options' text of
// the turn, the shown part, the frame's size, the resolution and the flips; the quality at 100
// and an uncropped image write no item.
TEST(ModPictImageOptions, AComponentPicturesOptionsAreWrittenAsTheRenderingOptionsText) {
    ModPict module;
    ImageRenderOptions cropped;
    cropped.rotation = 90;
    // Only three edges are set. The second number of the Rarea item is the remaining one, written
    // as 0.0000, since the item always lists four numbers with four decimals.
    cropped.areaLeft = 0.25;
    cropped.areaRight = 1;
    cropped.areaBottom = 0.5;
    cropped.width = 20;
    cropped.height = 41;
    cropped.resolution = 72;
    cropped.flipHorizontal = 1;
    // The items follow a fixed order, and each ends with a semicolon, the last one too. The
    // vertical flip is not set and so has no item.
    EXPECT_EQ(Narrow(module.FormatImageOptions(cropped)),
              "rot=90;Rarea=0.2500,0.0000,1.0000,0.5000;size=20,41;res=72;hflip=1;");
    // Neither a turn nor a part is set here, so the text starts directly with the size.
    ImageRenderOptions whole;
    whole.width = whole.height = 40;
    whole.resolution = 72;
    whole.flipVertical = 1;
    EXPECT_EQ(Narrow(module.FormatImageOptions(whole)), "size=40,40;res=72;vflip=1;");
}

} // namespace mod_pict_settings_test
