// What the export asks of the pictures module's image copy: its settings' flags and the copy mode
// of each file type, in the settings' order (the first entry is the one linked files take), and
// the settings page's list where each type's mode is chosen.
#include "app/contracts/ExportSettings.h"
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTUtf8.h"
#include "modules/export/ImageTypeModeData.h"
#include "modules/export/PalExportParams.h"
#include "modules/export/ModExportAppHost.h"
#include "modules/pictures/PictCopyParams.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/export/ModExport.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace export_image_copy_test {

TEST(ExportImageCopyTest, TheCopyTakesTheRunsFlagsAndTheModesOfTheFileTypesInOrder) {
    struct Case {
        int32_t assigned, extensions, info, adjust;
        std::vector<std::pair<std::u16string, int32_t>> modes;
    };
    for (const Case &c : {Case{0, 0, 0, 0, {}}, Case{1, 1, 1, 1, {{u"<none>", 1}, {u"TIFF", 2}, {u"EPS", 5}}},
                          Case{2, 0, 1, 0, {{u"JPEG", 4}}}}) {
        SCOPED_TRACE(c.assigned);
        ExportSettings settings;
        settings.exportAssignedAssets = c.assigned;
        settings.correctFileExtensions = c.extensions;
        settings.assetInfo = c.info;
        settings.adjustAssetSize = c.adjust;
        for (const auto &[name, mode] : c.modes)
            settings.imageTypeModes.emplace_back(ZTWString(name.c_str()), mode);
        PictCopyParams params;
        // What an earlier copy left is not kept.
        ASSERT_EQ(params.options.Add(ZTWString(u"stale"), 9), 0);
        ASSERT_EQ(ModExportAppHost::FillPictCopyParams(settings, params), 0);
        EXPECT_EQ(params.copyAssigned, c.assigned);
        EXPECT_EQ(params.correctExtensions, c.extensions != 0);
        EXPECT_EQ(params.writeReport, c.info != 0);
        EXPECT_EQ(params.scaleImages, c.adjust != 0);
        std::vector<std::pair<std::u16string, int32_t>> listed;
        for (int32_t i = 0; i < params.options.GetCount(); ++i) {
            const ZTWString *text = params.options.GetTextAt(i);
            listed.emplace_back(text && text->GetText() ? std::u16string(text->GetText()) : u"",
                                params.options.GetKeyAt(i));
        }
        EXPECT_EQ(listed, c.modes);
    }
}

// The settings page's list of image types: a row per entry of a type still offered, showing its
// mode ("VFS export" only with the file server's folder; a mode not offered shows the first); a
// mode chosen in place becomes the entry's.
TEST(ExportImageCopyTest, TheImageTypeListShowsAndTakesEachTypesMode) {
    auto texts = [](const LBArray2 &list) {
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.emplace_back(list.GetTextAt(i)->GetText());
        return out;
    };
    LBArray2 modes;
    ASSERT_EQ(PalExportParams::FillImageModeChoices(modes, false), 0);
    EXPECT_EQ(texts(modes), (std::vector<std::u16string>{u"With original assets", u"With FPO assets", u"Without assets",
                                                         u"Without TIFF assets", u"Without TIFF and EPS assets"}));
    ASSERT_EQ(PalExportParams::FillImageModeChoices(modes, true), 0);
    ASSERT_EQ(modes.GetCount(), 6);
    EXPECT_EQ(modes.GetKeyAt(3), 5) << "VFS export after the ones without assets";
    LBArray2 types;
    ASSERT_EQ(PalExportParams::ListImageTypes(types), 0);
    ASSERT_EQ(types.GetCount(), 1);
    EXPECT_EQ(std::u16string(types.GetTextAt(0)->GetText()), u"<none>");

    ASSERT_EQ(types.Add(ZTWString(u"TIFF"), 7), 0);
    std::vector<std::pair<ZTWString, int32_t>> entries = {
        {ZTWString(u"<none>"), 1}, {ZTWString(u"TIFF"), 9}, {ZTWString(u"Gone"), 2}};
    ImageTypeModeData list;
    ASSERT_EQ(list.Setup(modes), 0);
    ASSERT_EQ(list.Fill(entries, types), 0);
    EXPECT_EQ(list.GetRowCount(), 2) << "no row for a type no longer offered";
    EXPECT_EQ(std::u16string(list.GetCellText(ImageTypeModeData::kTypeColumn, 7).GetText()), u"TIFF");
    EXPECT_EQ(std::u16string(list.GetCellText(ImageTypeModeData::kModeColumn, 0).GetText()), u"Without assets");
    EXPECT_EQ(std::u16string(list.GetCellText(ImageTypeModeData::kModeColumn, 7).GetText()), u"With original assets");
    ASSERT_EQ(list.SetCellChoice(ImageTypeModeData::kModeColumn, 7, modes.FindKey(2)), 0);
    EXPECT_EQ(entries[1].second, 2);
    EXPECT_EQ(std::u16string(list.GetCellText(ImageTypeModeData::kModeColumn, 7).GetText()), u"Without TIFF assets");
    ASSERT_EQ(list.SetCellChoice(ImageTypeModeData::kModeColumn, 7, 99), 0);
    EXPECT_EQ(entries[1].second, 2) << "a choice outside the modes changes nothing";
    EXPECT_EQ(entries[0].second, 1);
    EXPECT_EQ(entries[2].second, 2);
}

IxModuleManager *g_modules = nullptr;

// The pictures module as far as its picture log goes.
class TracingPictures : public IxModule, public testsupport::PictModuleDouble {
public:
    TracingPictures() : IxModule(1009) {}
    bool GetPictureTrace() const override { return trace; }
    bool trace = false;
};

// The image lines of the export log follow the pictures module's picture log, which also a
// running automation switches on; without the module they stay off.
TEST(ExportImageCopyTest, ThePictureLinesFollowThePicturesModulesLog) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [] {
                                                       IxSessionData data;
                                                       data.moduleManager = [] { return g_modules; };
                                                       return data;
                                                   }};
    IxModuleManager modules;
    g_modules = &modules;
    {
        ModExport module;
        ModExportAppHost host(module);
        EXPECT_FALSE(host.PictureLogging());
        {
            TracingPictures pictures;
            EXPECT_FALSE(host.PictureLogging());
            pictures.trace = true;
            EXPECT_TRUE(host.PictureLogging());
        }
    }
    g_modules = nullptr;
}

} // namespace export_image_copy_test
