// The framework's texts, blocks 2 and 10 of the text resources: every code of the constants
// has its text in every language, and the codes address the texts the framework quotes.
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "ix/core/IxTexts.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace ix_texts_test {

std::u16string Text(ZTTextProvider &provider, int32_t language, int32_t code) {
    ZTWString out;
    if (provider.GetText(language, code, out) != 0)
        return u"<missing>";
    return std::u16string(out.GetText(), static_cast<std::size_t>(out.GetLength()));
}

class IxTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ZTSetDefaultTextLanguages(languages), 0);
        ASSERT_EQ(ZTLoadTextResource(provider, languages, 30001), 0);
        ASSERT_EQ(ZTLoadTextResource(provider, languages, 30009), 0);
    }
    testsupport::ErrorRecorder log;
    LBArray2 languages;
    ZTTextProvider provider;
};

TEST_F(IxTextsTest, BothBlocksHaveEveryTextInEveryLanguage) {
    const struct {
        int32_t first, last, count;
    } blocks[] = {{IxMsg::INVALID, IxMsg::ASK_OPENINDESIGNFILECC2015, 70},
                  {IxErr::INVALID, IxErr::NO_LAYOUT_CONTEXT, 48}};
    for (const auto &block : blocks) {
        EXPECT_EQ(block.last - block.first + 1, block.count);
        for (int32_t language : {2, 3, 4})
            for (int32_t code = block.first; code <= block.last; ++code) {
                const std::u16string text = Text(provider, language, code);
                EXPECT_NE(text, u"<missing>") << std::hex << code << " " << language;
                EXPECT_FALSE(text.empty()) << std::hex << code;
            }
        EXPECT_EQ(Text(provider, 3, block.last + 1), u"<missing>");
    }
}

TEST_F(IxTextsTest, TheCodesAddressTheTextsTheFrameworkQuotes) {
    const struct {
        int32_t code;
        const char16_t *english;
    } quoted[] = {
        {IxErr::STARTDIALOG, u"Starting a dialog failed."},
        {0xA0002, u"Starting a dialog failed."},
        {IxErr::COMMAND_SEQUENCE_PENDING, u"Pending sequence in flat undo."},
        {IxErr::COMMAND_SEQUENCE_FAILED, u"Error creating command sequence."},
        {IxErr::LOCKED_LAYER, u"A locked layer cannot be modified."},
        {IxErr::MISSING_HANDJ, u"Unknown H&J."},
        {IxErr::AUTO_RUNAROUND,
         u"The runaround of the picture box is set to auto image.\r\nThis may change the layout of "
         u"text boxes which are overlapped by the picture box!"},
        {IxErr::PUTINTODOC_CONTINUE, u"An error occured while placing into document:\r\n\"%1\"\r\nContinue?"},
        {IxMsg::INVALID, u"Message is not defined."},
        {IxMsg::OK, u"OK"},
        {IxMsg::CANCEL, u"Cancel"},
        {IxMsg::MOVE_RIGHT, u" >> "},
        {IxMsg::GLIGATUREN, u"Ligatures"},
        {IxMsg::ATT_WORDUNDERLINE, u" +Word underl."},
        {IxMsg::UNIT_INCHES_DEC, u"Inches Decimal"},
    };
    // German and French carry the English texts until they are translated.
    for (int32_t language : {2, 3, 4})
        for (const auto &q : quoted)
            EXPECT_EQ(Text(provider, language, q.code), q.english) << std::hex << q.code << " " << language;
}

} // namespace ix_texts_test
