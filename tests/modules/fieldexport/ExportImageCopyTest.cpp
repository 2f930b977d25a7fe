// What the export asks of the pictures module's image copy: its settings' flags and the copy mode
// of each file type, in the settings' order (the first entry is the one linked files take).
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTUtf8.h"
#include "modules/fields/export/ExportSettings.h"
#include "modules/fields/export/ModExportAppHost.h"
#include "modules/pictures/PictCopyParams.h"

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

} // namespace export_image_copy_test
