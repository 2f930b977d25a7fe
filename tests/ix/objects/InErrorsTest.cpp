// The host binding's result codes, text block 9: every named code has the text the host routines
// report in every language, and the block has no text the table does not name.
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "ix/objects/InErrors.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace in_errors_test {

std::u16string Text(ZTTextProvider &provider, int32_t language, int32_t code) {
    ZTWString out;
    if (provider.GetText(language, code, out) != 0)
        return u"<missing>";
    return std::u16string(out.GetText(), static_cast<std::size_t>(out.GetLength()));
}

class InErrorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ZTSetDefaultTextLanguages(languages), 0);
        ASSERT_EQ(ZTLoadTextResource(provider, languages, 30008), 0);
    }
    testsupport::ErrorRecorder log;
    LBArray2 languages;
    ZTTextProvider provider;
};

TEST_F(InErrorsTest, EveryCodeHasItsTextInEveryLanguage) {
    const struct {
        int32_t code;
        const char16_t *english;
    } codes[] = {
        {InErr::UNKNOWN_ERROR, u"Unknown Error."},
        {InErr::COMMAND_FAILED, u"Command failed."},
        {InErr::RESOURCE_NOT_AVAILABLE, u"Resource is not available."},
        {InErr::SNAPSHOT_FAILED, u"Creation of snapshot failed."},
        {InErr::TABLE_CREATE_FAILED, u"The table could not be created."},
        {InErr::TABLE_ROWSIZE_FAILED, u"The table row size could not be changed."},
        {InErr::TABLE_COLUMNSIZE_FAILED, u"The table column size could not be changed."},
        {InErr::TABLE_ATTRIBUTES_FAILED, u"Table attributes could not be applied."},
        {InErr::TABLE_CELLSMERGE_FAILED, u"Table cells could not be merged."},
        {InErr::INVALID_DOCUMENT_PATH, u"Invalid InDesign file or directory name."},
        {InErr::MISSING_LINK_FILE,
         u"An asset link which could not be correctly loaded was found in the document. The job will be cancelled."},
        {InErr::IMAGEUPDATE_INVALID_LINK, u"An image link was identified that could not be correctly updated. This "
                                          u"may lead to low resolution images."},
        {InErr::TABLE_STYLE_FAILED, u"Table style could not be applied."},
        {InErr::CELL_STYLE_FAILED, u"Cell style could not be applied."},
        {InErr::SET_PARASTYLE_FAILED, u"Paragraph style could not be created or modified."},
        {InErr::SET_CHARSTYLE_FAILED, u"Character style could not be created or modified."},
    };
    // German and French carry the English texts until they are translated.
    for (const auto &c : codes) {
        EXPECT_EQ(c.code >> 16, InErr::BLOCK) << std::hex << c.code;
        for (int32_t language : {2, 3, 4})
            EXPECT_EQ(Text(provider, language, c.code), c.english) << std::hex << c.code << " " << language;
    }
    // The ids the table leaves out have no text either.
    for (int32_t id : {0, 1, 3, 4, 0x14})
        EXPECT_EQ(Text(provider, 3, (InErr::BLOCK << 16) | id), u"<missing>") << id;
}

} // namespace in_errors_test
