#include "app/core/AppTxtHand.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/ModuleResources.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace app_txt_hand_test {

using testsupport::U;

std::u16string ById(int32_t id) {
    ZTWString out(u"stale");
    GetTextById(out, id);
    return U(out);
}

// One block of its own: text 1 in three languages, text 2 without French.
const std::string kOwnBlock = R"(<?xml version="1.0" encoding="UTF-8"?>
<text-resource><block id="900" name="test" type="LAYOUT">
<text id="1" name="ALL"><de><![CDATA[Alle]]></de><en><![CDATA[All]]></en><fr><![CDATA[Tous]]></fr></text>
<text id="2" name="NOFR"><de><![CDATA[Ohne]]></de><en><![CDATA[Without]]></en></text>
</block></text-resource>)";

class AppTxtHandTest : public ::testing::Test {
protected:
    void TearDown() override { psys::RemoveRegisteredModuleResources(); }
};

TEST_F(AppTxtHandTest, LooksTextsUpInTheLanguageAndFallsBackToEnglish) {
    psys::RegisterModuleResource(30210, kOwnBlock.data(), kOwnBlock.size());
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    const struct {
        int32_t language;
        int32_t setResult;
        const char16_t *all;
        const char16_t *withoutFrench;
        const char16_t *shortPage;
    } cases[] = {
        {AppLanguageGerman, 0, u"Alle", u"Ohne", u"AS"},
        {AppLanguageEnglish, 0, u"All", u"Without", u"WP"},
        {AppLanguageFrench, 0, u"Tous", u"Without", u"PT"},
        // Languages the host knows but the texts do not: English throughout.
        {5, ZTErr::MS_NOTFOUND, u"All", u"Without", u"WP"},
        {11, ZTErr::MS_NOTFOUND, u"All", u"Without", u"WP"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(texts.SetLanguage(c.language), c.setResult);
        EXPECT_EQ(texts.GetLanguage(), c.language);
        EXPECT_EQ(ById(0x3840001), c.all);
        EXPECT_EQ(ById(0x3840002), c.withoutFrench);
        EXPECT_EQ(ById(0x5000C), c.shortPage);
        ZTWString out;
        EXPECT_EQ(texts.GetText(0x3840002, out), 0);
    }
}

TEST_F(AppTxtHandTest, UnknownIdGivesAnEmptyTextAndTheProvidersCode) {
    AppTxtHand texts;
    EXPECT_EQ(0, texts.LoadTextResources());
    ZTDiscard(texts.SetLanguage(AppLanguageGerman), "the texts read next show which language took");
    ZTWString wide(u"old");
    EXPECT_EQ(texts.GetText(0x3840077, wide), ZTErr::MS_NOTFOUND);
    EXPECT_TRUE(wide.IsEmpty());
    ZTString narrow("old");
    EXPECT_EQ(texts.GetTextA(0x3840077, narrow), ZTErr::MS_NOTFOUND);
    EXPECT_TRUE(narrow.IsEmpty());
    EXPECT_EQ(ById(0x3840077), u"");
    // The shipped texts of the business objects are there, with the system's wording.
    EXPECT_EQ(ById(0x50092), u"AS %ld-%ld");
    EXPECT_EQ(ById(0xE003D), u"Document could not be found.");
    // A missing stored blob (a template's layout) is named in the log, not left as a bare number.
    EXPECT_EQ(ById(0xE003C), u"Blob object could not be found.");
    EXPECT_EQ(ById(ZTErr::ALLOCERR), u"Nicht gen\u00FCgend Arbeitsspeicher.");
}

TEST_F(AppTxtHandTest, EightBitTextsUseTheMergedCodePage) {
    AppTxtHand texts;
    EXPECT_EQ(0, texts.LoadTextResources());
    ZTDiscard(texts.SetLanguage(AppLanguageFrench), "the texts read next show which language took");
    ZTString out;
    EXPECT_EQ(texts.GetTextA(0x5000F, out), 0);
    EXPECT_EQ(std::string(out.GetText()), "\xC9l\xE9ment");
    ZTString byId;
    GetTextByIdA(byId, 0x5000F);
    EXPECT_EQ(std::string(byId.GetText()), "\xC9l\xE9ment");
}

TEST_F(AppTxtHandTest, NoHandlerNoText) {
    EXPECT_EQ(GetApplicationTextHandler(), nullptr);
    EXPECT_EQ(ById(0x5000C), u"");
    ZTString narrow("stale");
    EXPECT_TRUE(GetTextByIdA(narrow, 0x5000C).IsEmpty());
    {
        AppTxtHand texts;
        EXPECT_EQ(0, texts.LoadTextResources());
        EXPECT_EQ(GetApplicationTextHandler(), &texts);
        EXPECT_EQ(U(GetTextById(0x5000C)), u"AS");
    }
    // Gone with its handler: nothing answers from freed memory.
    EXPECT_EQ(GetApplicationTextHandler(), nullptr);
    EXPECT_EQ(U(GetTextById(0x5000C)), u"");
}

TEST_F(AppTxtHandTest, LoadingLogsEveryResourceAndReadsOnlyTheList) {
    testsupport::ErrorRecorder log;
    const std::string broken = "<text-resource><block id=\"901\"><text id=\"1\"><en>kept</en></text></block>";
    psys::RegisterModuleResource(30211, broken.data(), broken.size());
    // In the module but not in the load list: never read.
    psys::RegisterModuleResource(30098, kOwnBlock.data(), kOwnBlock.size());
    AppTxtHand texts;
    EXPECT_EQ(texts.LoadTextResources(), 0);

    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front(), "Loaded XML resource file \"30006\".");
    EXPECT_EQ(log.Count("Loaded XML resource file \"30004\"."), 1);
    EXPECT_EQ(
        log.Count("XML resource file \"30039\" was not found. Error [" + std::to_string(ZTErr::RES_NOTFOUND) + "]"), 1);
    EXPECT_EQ(log.Count("Wrong structue of XML resource file \"30211\". Error [" +
                        std::to_string(ZTErr::XML_FATALERROR) + "]"),
              1);
    EXPECT_EQ(log.Count("\"30098\""), 0);
    // One line per id: the error texts and the 182 of the list.
    EXPECT_EQ(log.lines.size(), 183u);
    // A broken document keeps what was read before the error; the next ids are still read.
    EXPECT_EQ(ById(0x3850001), u"kept");
    EXPECT_EQ(ById(0x3840001), u"");
}

// The shipped resources hold the captions of dialogs and palettes that show them by id, whole
// blocks among them: a title, a label and a list's count text come out as the user reads them,
// in English for every language since they have no German or French.
TEST_F(AppTxtHandTest, ShippedResourcesHoldTheCaptionsTheDialogsAndPalettesShow) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    const struct {
        int32_t id;
        const char16_t *text;
    } cases[] = {
        {0x7F0001, u"Edit correction mark"},   // the correction dialog's title
        {0x850001, u"Edit page layout"},       // the page layout dialog's default title
        {0x850005, u"Apply element layouts of page layout"},
        {0xA00001, u"New document template"},  // the new template dialog's title
        {0xA00004, u"Cluster"},
        {0xEC0001, u"Strikes"},                // the strike palette's title and labels
        {0xEC0003, u"Direction"},
        {0xEC0008, u"Offset bottom"},
        {0xED0001, u"Grids"},                  // the grid list palette's title and label
        {0xED0003, u"Apply to"},
        {0x80000A, u"/\\"},                  // the table matrix editor's up button
        {0x6029A, u"%lu attributes"},          // the attribute list's count text
        {0x5010F, u"Close document"},          // a step of the document progress
    };
    for (int32_t language : {AppLanguageGerman, AppLanguageEnglish, AppLanguageFrench}) {
        ZTDiscard(texts.SetLanguage(language), "every language has texts");
        for (const auto &c : cases)
            EXPECT_EQ(ById(c.id), c.text) << std::hex << c.id << " in language " << std::dec << language;
    }
}

TEST_F(AppTxtHandTest, ClientName) {
    ZTString name;
    EXPECT_EQ(GetClientName(name), 0);
    EXPECT_EQ(std::string(name.GetText()), "VESK CS");
}

} // namespace app_txt_hand_test
