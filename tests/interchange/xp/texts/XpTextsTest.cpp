// The model's text block 11: every code has its text in every language.
#include "interchange/xp/texts/XpTexts.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace xp_texts_test {

TEST(XpTextsTest, EveryCodeHasItsTextInEveryLanguage) {
    testsupport::ErrorRecorder log;
    LBArray2 languages;
    ASSERT_EQ(ZTSetDefaultTextLanguages(languages), 0);
    ZTTextProvider provider;
    ASSERT_EQ(ZTLoadTextResource(provider, languages, 30010), 0);
    const struct {
        int32_t code;
        const char16_t *english;
    } texts[] = {
        {XpErr::TABLE_ROWS_DIFFER, u"Number of rows in table differs between source and target."},
        {XpErr::TABLE_COLUMNS_DIFFER, u"Number of columns in table differs between source and target."},
        {XpErr::CELL_TYPE_DIFFERS, u"Different content type (text, image) in a table cell."},
        {XpErr::CELL_ROWS_DIFFER, u"Different number of combined rows in a table cell."},
        {XpErr::CELL_COLUMNS_DIFFER, u"Different number of combined columns in a table cell."},
    };
    for (const auto &t : texts) {
        EXPECT_EQ(t.code >> 16, XpErr::BLOCK);
        for (int32_t language : {2, 3, 4}) {
            ZTWString out;
            EXPECT_EQ(provider.GetText(language, t.code, out), 0) << std::hex << t.code;
            EXPECT_EQ(out, ZTWString(t.english)) << std::hex << t.code << " " << language;
        }
    }
}

} // namespace xp_texts_test
