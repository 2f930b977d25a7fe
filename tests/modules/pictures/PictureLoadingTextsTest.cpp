// The loading road's messages come from the application's texts, in the words its callers show.
#include "app/core/AppTxtHand.h"

#include "base/core/string/ZTWString.h"
#include "modules/pictures/PictErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace picture_loading_texts_test {

TEST(PictureLoadingTexts, EveryCodeHasItsEnglishText) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    const struct {
        int32_t code;
        const char16_t *text;
    } cases[] = {
        {0x60283, u"Update assets: (%d of %d)"},
        {0x606D2, u"An asset file is missing"},
        {0x607D2, u"A prefetch job for the VeskFS servlet was submitted successfully. (Type: <FILETYPE>, key: <KEY>)"},
        {PictLoadErr::IMPORT_JOB_FAILED,
         u"Asset import via VESK Asset Server failed: job failed, cancelled or deleted."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        ZTWString out;
        EXPECT_EQ(texts.GetText(c.code, out), 0);
        EXPECT_EQ(std::u16string(out.GetText() ? out.GetText() : u"", static_cast<size_t>(out.GetLength())), c.text);
    }
}

} // namespace picture_loading_texts_test
