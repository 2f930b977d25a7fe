#include "modules/mobile/export/MobileExportCodes.h"

#include "app/core/AppTxtHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

namespace mobileexportcodestest {

// The recorder of the tests, answering a code with its text from the system's text resources.
class TextRecorder : public testsupport::ErrorRecorder {
public:
    TextRecorder() {
        EXPECT_EQ(m_texts.LoadTextResources(), 0);
        ClearLines(); // the loading's own lines
    }
    int32_t LookupText(int32_t code, ZTString &out) override { return m_texts.GetTextA(code, out); }

private:
    AppTxtHand m_texts;
};

TEST(MobileExportStage, TheStageTextFollowsTheDetailOfTheFailedCode) {
    TextRecorder errors;
    // A code without detail gets the stage text alone.
    EXPECT_EQ(MobileExportStage(ZTErr::FILE_NOTFOUND, MobileExportCodes::kErrElementData), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(errors.Detail(ZTErr::FILE_NOTFOUND), "VESK Digital Export: Error while exporting element data.");
    // One with a detail keeps it in front; each level above adds its own stage.
    errors.SetErrorText("shop 57", 0xE0070);
    EXPECT_EQ(MobileExportStage(0xE0070, MobileExportCodes::kErrShopStructure), 0xE0070);
    EXPECT_EQ(MobileExportStage(0xE0070, MobileExportCodes::kErrShopStructure), 0xE0070);
    EXPECT_EQ(errors.Detail(0xE0070), "shop 57; VESK Digital Export: Error while exporting shop structure data.; "
                                      "VESK Digital Export: Error while exporting shop structure data.");
    EXPECT_TRUE(errors.lines.empty()) << errors.All(); // nothing is logged
    EXPECT_EQ(MobileExportStage(0, MobileExportCodes::kErrNews), 0);
}

TEST(MobileExportStage, EveryStageHasItsText) {
    TextRecorder errors;
    for (int32_t stage :
         {MobileExportCodes::kErrTitleDocument, MobileExportCodes::kErrTitleThumbnail,
          MobileExportCodes::kErrProjectData, MobileExportCodes::kErrProjectAssets, MobileExportCodes::kErrElementData, MobileExportCodes::kErrMainText,
          MobileExportCodes::kErrElementAssets, MobileExportCodes::kErrNews, MobileExportCodes::kErrPinboardData,
          MobileExportCodes::kErrShopStructure, MobileExportCodes::kErrPageAssets, MobileExportCodes::kErrSectionData,
          MobileExportCodes::kErrSectionAssets}) {
        ZTString text;
        ASSERT_EQ(errors.LookupText(stage, text), 0) << std::hex << stage;
        EXPECT_EQ(std::string(text.GetText()).rfind("VESK Digital Export: ", 0), 0u) << std::hex << stage;
    }
}

} // namespace mobileexportcodestest
