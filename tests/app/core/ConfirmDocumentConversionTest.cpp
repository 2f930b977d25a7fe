// The conversion question before a document file opens: which formats are asked about, with
// which question and refusal, and what the no-question switch and the answers do.
#include "app/core/ConfirmDocumentConversion.h"

#include "app/core/AppTxtHand.h"

#include "base/core/misc/ZTTextHandler.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxErrors.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace confirm_document_conversion_test {

using testsupport::U;

struct Asked {
    std::u16string text;
    int16_t buttons;
    int16_t icon;
    int16_t defaultButton;
};
inline std::vector<Asked> g_asked;
inline int32_t g_answer = IxAlertYes;
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t buttons, int16_t icon, int16_t defaultButton) {
    g_asked.push_back({U(text), buttons, icon, defaultButton});
    return g_answer;
}

class ConfirmDocumentConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_asked.clear();
        g_answer = IxAlertYes;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    }
    AppTxtHand texts;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Answer};
};

// Every format the question knows: its question text (block 2) and the refusal when declined;
// Yes opens; a question with Yes and No, No preselected.
TEST_F(ConfirmDocumentConversionTest, EachKnownFormatAsksItsQuestionAndRefusesWithItsCode) {
    struct Case {
        int32_t format;
        int32_t question;
        int32_t refusal;
    } cases[] = {
        {1, 0x20009, IxErr::CANNOT_OPENINDESIGNFILE1}, {2, 0x2000A, IxErr::CANNOT_OPENINDESIGNFILE2},
        {3, 0x2000B, IxErr::CANNOT_OPENINDESIGNFILE3}, {4, 0x2000C, IxErr::CANNOT_OPENINDESIGNFILE4},
        {5, 0x2000D, IxErr::CANNOT_OPENINDESIGNFILE5}, {7, 0x2000E, IxErr::CANNOT_OPENINDESIGNFILE6},
        {11, 0x2000F, IxErr::CANNOT_OPENXPRESSFILE6},  {12, 0x20010, IxErr::CANNOT_OPENXPRESSFILE7},
        {13, 0x20011, IxErr::CANNOT_OPENXPRESSFILE8},  {14, 0x20012, IxErr::CANNOT_OPENXPRESSFILE9},
        {15, 0x20013, IxErr::CANNOT_OPENXPRESSFILE10},
    };
    for (const Case &c : cases) {
        for (int32_t answer : {IxAlertNo, IxAlertYes, IxAlertOk}) {
            g_asked.clear();
            g_answer = answer;
            EXPECT_EQ(ConfirmDocumentConversion(nullptr, c.format, 0), answer == IxAlertYes ? 0 : c.refusal)
                << c.format << " answered " << answer;
            ASSERT_EQ(g_asked.size(), 1u) << c.format;
            EXPECT_EQ(g_asked[0].text, U(GetTextById(c.question))) << c.format;
            EXPECT_FALSE(g_asked[0].text.empty()) << c.format;
            EXPECT_EQ(g_asked[0].buttons, IxAlertYes | IxAlertNo);
            EXPECT_EQ(g_asked[0].icon, 1);
            EXPECT_EQ(g_asked[0].defaultButton, IxAlertNo);
        }
        // The no-question switch opens every format without asking.
        g_asked.clear();
        g_answer = IxAlertNo;
        EXPECT_EQ(ConfirmDocumentConversion(nullptr, c.format, 1), 0) << c.format;
        EXPECT_TRUE(g_asked.empty()) << c.format;
    }
}

// The host's own files of the running release (format 0), files of no known kind, and releases
// without a question of their own open without asking.
TEST_F(ConfirmDocumentConversionTest, FormatsWithoutAQuestionOpenWithoutAsking) {
    g_answer = IxAlertNo;
    for (int32_t format : {0, 6, 8, 9, 10, 16, -1})
        EXPECT_EQ(ConfirmDocumentConversion(nullptr, format, 0), 0) << format;
    EXPECT_TRUE(g_asked.empty());
}

} // namespace confirm_document_conversion_test
