// The texts that the corrections and pictures modules find things by: the paragraph-style names
// of the correction list and its paragraph end, and the name of the variant counter's user field.
// Stored documents and asset types carry these names, so they must stay as they are.
#include "modules/checks/CorrectionListStyles.h"
#include "modules/pictures/VariantCounter.h"

#include <gtest/gtest.h>

#include <string>

namespace module_text_constants_test {

TEST(ModuleTextConstantsTest, TheNamesStoredDocumentsAndAssetTypesCarry) {
    const struct {
        const char *what;
        std::u16string text;
        std::u16string expected;
    } cases[] = {
        {"document heading", CorrectionListStyles::kDocument, u"Cor_Document"},
        {"headline", CorrectionListStyles::kHeadline, u"Cor_Headline"},
        {"status", CorrectionListStyles::kStatus, u"Cor_Status"},
        {"description", CorrectionListStyles::kDescription, u"Cor_Description"},
        {"paragraph end", CorrectionListStyles::kParagraphEnd, std::u16string(1, char16_t(0x0D))},
        {"variant counter field", VariantCounter::kCounterField, u"variant_counter"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text, c.expected);
    }
    // The four styles are told apart by name.
    EXPECT_NE(std::u16string(CorrectionListStyles::kHeadline), CorrectionListStyles::kStatus);
}

} // namespace module_text_constants_test
