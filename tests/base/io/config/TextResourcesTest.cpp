#include "base/io/config/TextResources.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "platform/sys/ModuleResources.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace text_resources_test {

using RecordingHandler = testsupport::ErrorRecorder;

std::u16string Text(ZTTextProvider &provider, int32_t language, int32_t key) {
    ZTWString out;
    if (provider.GetText(language, key, out) != 0)
        return u"<missing>";
    return std::u16string(out.GetText(), static_cast<std::size_t>(out.GetLength()));
}

class TextResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ZTSetDefaultTextLanguages(m_languages), 0); }
    void TearDown() override { psys::RemoveRegisteredModuleResources(); }

    LBArray2 m_languages;
    ZTTextProvider m_provider;
};

TEST_F(TextResourcesTest, DefaultLanguageTable) {
    ASSERT_EQ(m_languages.GetCount(), 3);
    const struct {
        const char16_t *code;
        int32_t id;
    } expected[] = {{u"de", 2}, {u"en", 3}, {u"fr", 4}};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(m_languages.GetTextAt(i)->EqualsText(expected[i].code));
        EXPECT_EQ(m_languages.GetKeyAt(i), expected[i].id);
    }
}

TEST_F(TextResourcesTest, ShippedErrorTextsCoverTheWholeBlockInThreeLanguages) {
    ASSERT_EQ(ZTLoadTextResources(m_provider, m_languages), 0);
    for (int32_t language : {2, 3, 4}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(m_provider.HasLanguage(language), 0);
        // The other blocks have documents of their own.
        int32_t blockTexts = 0;
        for (int32_t code = 0x70000; code <= 0x7FFFF; ++code)
            blockTexts += m_provider.FindLanguage(language)->FindText(code) != nullptr;
        EXPECT_EQ(blockTexts, 217);
        for (int32_t code = ZTErr::CMDCANC; code <= 0x700D9; ++code) {
            const ZTTextProviderRecord *record = m_provider.FindLanguage(language)->FindText(code);
            ASSERT_NE(record, nullptr) << std::hex << code;
            EXPECT_FALSE(record->GetText().IsEmpty()) << std::hex << code;
            EXPECT_FALSE(record->GetName().IsEmpty()) << std::hex << code;
        }
    }
    // Texts the library and its callers quote.
    const struct {
        int32_t code;
        const char16_t *english;
        const char16_t *name;
    } quoted[] = {
        {ZTErr::ALLOCERR, u"Insufficient RAM.", u"ALLOCERR"},
        {ZTErr::ERRNOTEXT, u"No error message available for error %d.", u"ERRNOTEXT"},
        {ZTErr::MS_NOTFOUND, u"The requested alert is not available in the error message file.", u"MS_NOTFOUND"},
        {ZTErr::HSH_DUPKEY, u"Dual entries not permitted in hash table (programming error).", u"HSH_DUPKEY"},
        {ZTErr::SQL_BLSTRUCT, u"Structure of binary object is incorrect.", u"SQL_BLSTRUCT"},
        {ZTErr::XML_FATALERROR, u"XML parser fatal error.", u"XML_FATALERROR"},
        {0x700D9, u"Page not found", u"ERROR_PAGE_NOT_FOUND"},
    };
    for (const auto &q : quoted) {
        EXPECT_EQ(Text(m_provider, 3, q.code), q.english);
        EXPECT_TRUE(m_provider.FindLanguage(3)->FindText(q.code)->GetName().EqualsText(q.name));
    }
    EXPECT_EQ(Text(m_provider, 2, ZTErr::ALLOCERR), u"Nicht gen\u00FCgend Arbeitsspeicher.");
    EXPECT_EQ(Text(m_provider, 4, ZTErr::ALLOCERR), u"M\u00E9moire vive insuffisante.");
}

TEST_F(TextResourcesTest, ErrorTextsComeFirstThenTheOthersInIdOrder) {
    const std::string early = R"(<text-resource><block id="7"><text id="25" name="ALLOCERR"><en>From 30001.</en>
        </text></block></text-resource>)";
    const std::string late = R"(<text-resource><block id="7"><text id="25" name="ALLOCERR"><en>From 30100.</en>
        </text></block></text-resource>)";
    psys::RegisterModuleResource(30100, late.data(), late.size());
    psys::RegisterModuleResource(30001, early.data(), early.size());
    // Outside the range of text resources: never read.
    psys::RegisterModuleResource(31000, "not xml", 7);
    ASSERT_EQ(ZTLoadTextResources(m_provider, m_languages), 0);
    EXPECT_EQ(Text(m_provider, 3, ZTErr::ALLOCERR), u"From 30100.");
    EXPECT_EQ(Text(m_provider, 2, ZTErr::ALLOCERR), u"Nicht gen\u00FCgend Arbeitsspeicher.");
}

TEST_F(TextResourcesTest, BrokenDocumentsAreLoggedAndTheNextOneIsRead) {
    RecordingHandler log;
    const std::string broken = "<text-resource><block id=\"8\"><text id=\"1\"><en>kept</en></text></block>";
    const std::string good = R"(<text-resource><block id="9"><text id="1"><en>read</en></text></block>
        </text-resource>)";
    psys::RegisterModuleResource(30050, broken.data(), broken.size());
    psys::RegisterModuleResource(30051, good.data(), good.size());

    EXPECT_EQ(ZTLoadTextResources(m_provider, m_languages), ZTErr::XML_FATALERROR);
    EXPECT_EQ(Text(m_provider, 3, 0x80001), u"kept");
    EXPECT_EQ(Text(m_provider, 3, 0x90001), u"read");
    EXPECT_EQ(Text(m_provider, 3, ZTErr::ALLOCERR), u"Insufficient RAM.");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("Text resource 30050 not loaded: error 0x700B4", 0), 0u) << log.lines[0];
}

TEST_F(TextResourcesTest, MissingResource) {
    EXPECT_EQ(ZTLoadTextResource(m_provider, m_languages, 30999), ZTErr::RES_NOTFOUND);
    EXPECT_EQ(m_provider.GetCurrentLanguage(), 0);
}

// Each start reads the same documents again; the texts a second provider gets are the first one's,
// also where it lacks the languages or has them already, and a document registered anew under the
// id is read for what it says now.
TEST_F(TextResourcesTest, ADocumentReadAgainGivesTheSameTextsAndANewOneUnderItsIdIsReadAnew) {
    const std::string first = R"(<text-resource><block id="9"><text id="2" name="TWO"><en>two</en><fr>deux</fr>
        </text><text id="3"><de>drei</de></text></block></text-resource>)";
    psys::RegisterModuleResource(30052, first.data(), first.size());
    ASSERT_EQ(ZTLoadTextResource(m_provider, m_languages, 30052), 0);
    EXPECT_EQ(m_provider.GetCurrentLanguage(), 2);
    for (const bool hasLanguages : {false, true}) {
        SCOPED_TRACE(hasLanguages);
        ZTTextProvider again;
        if (hasLanguages) {
            ASSERT_EQ(again.AddLanguage(4, ZTWString(u"fr"), ZTWString(u"fr")), 0);
        }
        ASSERT_EQ(ZTLoadTextResource(again, m_languages, 30052), 0);
        EXPECT_EQ(again.GetCurrentLanguage(), 2);
        EXPECT_EQ(Text(again, 3, 0x90002), u"two");
        EXPECT_EQ(Text(again, 4, 0x90002), u"deux");
        EXPECT_EQ(Text(again, 2, 0x90003), u"drei");
        EXPECT_EQ(Text(again, 3, 0x90003), u"<missing>");
    }
    LBArray2 englishOnly;
    ASSERT_EQ(englishOnly.Add(u"en", 3), 0);
    ZTTextProvider english;
    ASSERT_EQ(ZTLoadTextResource(english, englishOnly, 30052), 0);
    EXPECT_EQ(Text(english, 3, 0x90002), u"two");
    EXPECT_EQ(english.HasLanguage(4), ZTErr::MS_NOTFOUND);

    const std::string second = R"(<text-resource><block id="9"><text id="2"><en>zwei</en></text></block>
        </text-resource>)";
    psys::RegisterModuleResource(30052, second.data(), second.size());
    ZTTextProvider later;
    ASSERT_EQ(ZTLoadTextResource(later, m_languages, 30052), 0);
    EXPECT_EQ(Text(later, 3, 0x90002), u"zwei");
    EXPECT_EQ(Text(later, 2, 0x90003), u"<missing>");
}

} // namespace text_resources_test
