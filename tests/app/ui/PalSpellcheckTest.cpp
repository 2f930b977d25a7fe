// The spell-check palette in the headless host, logged in as the demo editor against the stand-in
// server's spell check: a component's story checked with marks over the findings, replace-all
// skipping other words and moving the later findings, a single replace, the findings of a frame
// brought back after another was selected, and the word list refused without the dictionary
// right whatever the buttons show.
#include "app/ui/PalSpellcheck.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/bloData.h"
#include "datamodel/bnuData.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/SpellMark.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/ui/HostTools.h"
#include "plugin/VeskStartup.h"
#include "services/soap/SpellResults.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace pal_spellcheck_test {

constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;
// The role of the demo's rights users that holds bit 6 of word 4.
constexpr int32_t kDictionaryRole = 10500004;

std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

class PalSpellcheckTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        ui.app.SetLoggedIn(1);
        std::vector<std::string> words;
        for (const char *w : {"der", "hund", "und", "die", "katze", "ein", "vogel"}) {
            words.push_back("--spell-word");
            words.push_back(w);
        }
        ASSERT_TRUE(
            documentservices::Start(server, services, *factory, m_dir, m_file, "http://services.vesk/xsd", words));
        started = true;
        server.TakeSoapCalls();
        doc = ui.host.NewDocument("spelling");
        ASSERT_NE(doc, nullptr);
        first = Frame(PMRect(0, 0, 300, 100), u"Der Hnd und die Katse und der Hnd", 1);
        second = Frame(PMRect(0, 120, 300, 220), u"Ein Vgel", 4);
        plain = Frame(PMRect(0, 240, 300, 340), u"Ein Vgel ohne Slug", 0);
        // The stored layouts of the components: the text component of two stories, the copy-text
        // box of one in each variant.
        StoreLayout(9001, 0, 2);
        for (const int32_t variant : {101, 102, 0})
            StoreLayout(9004, variant, 1);
    }
    void StoreLayout(int32_t komkeyi, int32_t komkavkeyi, int32_t stories) {
        IxLayObj layout(IxHostKind::Host);
        ASSERT_NE(layout.GetData(), nullptr);
        IxBox box(IxHostKind::Host);
        ASSERT_EQ(box.SetShape(ZTRealRect(0.0, 0.0, 200.0, 80.0), 1, 1), 0);
        for (int32_t i = 0; i < stories; ++i) {
            IxStory story(IxHostKind::Host);
            ASSERT_EQ(story.AppendText(ZTWString(u"Stored text")), 0);
            ASSERT_EQ(layout.AddFrame(box, story), 0);
        }
        ZTBinary bytes;
        ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), bytes), 0) << log.All();
        ASSERT_EQ(ClientBlobMgr(factory).WriteBlob(bloKeyObj(komkeyi, 2, komkavkeyi), bytes, 0), 0) << log.All();
    }
    // The document redraws the host's document utility was asked for.
    static int32_t Refreshes() { return hostsim::HostViews::DocumentUtilityCalls(); }
    size_t SpellCalls() {
        size_t count = 0;
        for (const std::string &call : server.TakeSoapCalls())
            count += call.find("performSpellcheck") != std::string::npos ? 1 : 0;
        return count;
    }
    void TearDown() override {
        if (started)
            documentservices::ClearSettings();
        EditorSession::TearDown();
        server.Stop();
    }
    // A text frame with the text and, for a type, a component slug of key 9000 + type.
    UID Frame(const PMRect &bounds, const std::u16string &text, int16_t type) {
        const UID frame = ui.host.TextFrame(doc, ui.host.LayerOf(doc, 0), bounds);
        EXPECT_TRUE(ui.host.SetStoryText(doc, ui.host.StoryOf(doc, frame), text));
        if (type != 0) {
            KomSlug slug(9000 + type, 0, 0, 0, type, 1);
            EXPECT_EQ(IxSlugUtils::SetSlug(Ref(frame), slug), 0);
        }
        return frame;
    }
    IxUIDRef Ref(UID id) { return UIDRefToIxUIDRef(UIDRef(doc, id)); }
    // The frame selected, then the text tool taken as the user does to work on its text.
    void Select(UID frame) {
        ASSERT_EQ(IxLayoutUtils::SetSelection(IxUIDRefList(Ref(frame))), 0);
        hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    }
    // Without the story's closing paragraph end.
    std::u16string StoryText(UID frame) {
        std::u16string text = ui.host.StoryText(doc, ui.host.StoryOf(doc, frame));
        if (!text.empty() && text.back() == u'\r')
            text.pop_back();
        return text;
    }
    // The spell marks of the frame's story as "start+length".
    std::vector<std::pair<int32_t, int32_t>> Marks(UID frame) {
        std::vector<std::pair<int32_t, int32_t>> out;
        const IxUIDRef story = Ref(ui.host.StoryOf(doc, frame));
        int32_t position = 0, start = 0, end = 0;
        SpellMark mark(1);
        while (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) && out.size() < 20) {
            out.emplace_back(start, end - start);
            position = end > start ? end : start + 1;
        }
        return out;
    }
    std::vector<std::string> Findings(const PalSpellcheck &palette) {
        std::vector<std::string> out;
        const SpellResultsArr &found = palette.GetContext().findings;
        for (int32_t i = 0; i < found.GetCount(); ++i)
            out.push_back(std::to_string(found.At(i)->GetBegin()) + ":" + testsupport::Narrow(found.At(i)->GetWord()));
        return out;
    }
    std::vector<std::string> WordCalls() {
        std::vector<std::string> out;
        for (const std::string &call : server.TakeSoapCalls())
            if (call.rfind("SpellcheckService.", 0) == 0)
                out.push_back(call);
        return out;
    }
    static bool Enabled(PalSpellcheck &palette, int32_t id) {
        const IxControl *control = palette.GetControlManager().FindControl(id);
        return control && control->IsEnabled();
    }

    struct Boot {
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    servicestest::StandinServer server;
    servicestest::ServicesAt services;
    bool started = false;
    IDataBase *doc = nullptr;
    UID first = kInvalidUID, second = kInvalidUID, plain = kInvalidUID;
};

TEST_F(PalSpellcheckTest, FindingsAreMarkedReplacedAndComeBackWithTheirFrame) {
    PalSpellcheck palette(ui.app);
    ASSERT_NE(palette.GetImpl(), nullptr);
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();

    // A frame without a component slug cannot be checked.
    Select(plain);
    palette.UpdateControls();
    EXPECT_FALSE(Enabled(palette, view_pal_spellcheck::kCheck));

    // Shown again, the palette follows the selection at once.
    Select(first);
    palette.OnActivate();
    EXPECT_TRUE(Enabled(palette, view_pal_spellcheck::kCheck));
    // A component without a stored layout is not checked: the failed read is the result.
    server.TakeSoapCalls();
    EXPECT_EQ(palette.CheckComponentText(9002, 0), VESKNGERR_BLO_NOTFOUND);
    EXPECT_EQ(SpellCalls(), 0u);
    EXPECT_TRUE(Marks(first).empty());

    // Each story of the stored layout checks the frame's story; the document is redrawn after
    // the old marks went and after the new ones came, per story.
    const int32_t refreshesBefore = Refreshes();
    ASSERT_EQ(palette.CheckComponentText(9001, 0), 0) << log.All();
    EXPECT_EQ(SpellCalls(), 2u);
    EXPECT_EQ(Refreshes() - refreshesBefore, 4);
    EXPECT_EQ(U(palette.GetContext().language), u"de_DE") << "no variant: the configured default";
    EXPECT_EQ(Findings(palette), (std::vector<std::string>{"4:Hnd", "16:Katse", "30:Hnd"}));
    EXPECT_EQ(Marks(first), (std::vector<std::pair<int32_t, int32_t>>{{4, 3}, {16, 5}, {30, 3}}));
    EXPECT_EQ(U(palette.GetReplacement()), u"Hnd") << "the first finding is shown";
    std::vector<std::u16string> suggestions;
    for (int32_t i = 0; i < palette.GetSuggestionEntries().GetCount(); ++i)
        suggestions.push_back(U(*palette.GetSuggestionEntries().GetTextAt(i)));
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), u"hund"), suggestions.end());

    // Replace-all: both "Hnd" become "Hund", "Katse" stays and moves by one.
    palette.SetReplacement(ZTWString(u"Hund"));
    palette.UpdateControls();
    EXPECT_TRUE(Enabled(palette, view_pal_spellcheck::kReplaceAll));
    const int32_t refreshesBeforeReplace = Refreshes();
    ASSERT_EQ(palette.Replace(ZTWString(u"Hund"), 1), 0) << log.All();
    // Each replacement redraws after its text and after its mark went.
    EXPECT_EQ(Refreshes() - refreshesBeforeReplace, 4);
    EXPECT_EQ(StoryText(first), u"Der Hund und die Katse und der Hund");
    EXPECT_EQ(Findings(palette), (std::vector<std::string>{"17:Katse"}));
    EXPECT_EQ(Marks(first), (std::vector<std::pair<int32_t, int32_t>>{{17, 5}}));

    // Another frame and back: the first frame's finding returns.
    palette.ShowCurrentResult();
    Select(second);
    palette.UpdateControls();
    EXPECT_TRUE(palette.GetContext().findings.GetCount() == 0);
    Select(first);
    palette.UpdateControls();
    EXPECT_EQ(Findings(palette), (std::vector<std::string>{"17:Katse"}));
    EXPECT_EQ(palette.GetRememberedCount(), 1);

    // A single replace of the last finding; a wrong replacement keeps it.
    palette.ShowCurrentResult();
    ASSERT_EQ(palette.Replace(ZTWString(u"Kaze"), 0), 0);
    EXPECT_EQ(StoryText(first), u"Der Hund und die Kaze und der Hund");
    EXPECT_EQ(Findings(palette).size(), 1u) << "\"Kaze\" is still misspelt";
    palette.ShowCurrentResult();
    ASSERT_EQ(palette.Replace(ZTWString(u"Katze"), 0), 0);
    EXPECT_EQ(StoryText(first), u"Der Hund und die Katze und der Hund");
    EXPECT_TRUE(Findings(palette).empty());
    EXPECT_TRUE(Marks(first).empty());

    // The copy-text box of the second frame is checked too, for a local component in the locale
    // of its variant's type; without a language there the configured default holds.
    Sql("UPDATE kvt SET kvtlankeyi = 14500002 WHERE kvtkeyi = 5;");
    Select(second);
    palette.UpdateControls();
    server.TakeSoapCalls();
    ASSERT_EQ(palette.CheckComponentText(9004, 102), 0) << log.All();
    EXPECT_EQ(U(palette.GetContext().language), u"en_US");
    EXPECT_EQ(Findings(palette), (std::vector<std::string>{"4:Vgel"}));
    bool checkedInEnglish = false;
    for (const std::string &call : server.TakeSoapCalls())
        checkedInEnglish |=
            call.find("performSpellcheck") != std::string::npos && call.find("languageCode=en_US") != std::string::npos;
    EXPECT_TRUE(checkedInEnglish);
    ASSERT_EQ(palette.CheckComponentText(9004, 101), 0);
    EXPECT_EQ(U(palette.GetContext().language), u"de_DE");
}

TEST_F(PalSpellcheckTest, TheWordListIsRefusedWithoutTheDictionaryRight) {
    PalSpellcheck palette(ui.app);
    ASSERT_NE(palette.GetImpl(), nullptr);
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();
    ASSERT_EQ(ClientRightsMgr(factory).MayUseRights4Bit6(), 0) << "the editor holds no dictionary right";
    Select(second);
    ASSERT_EQ(palette.CheckComponentText(9004, 0), 0);
    server.TakeSoapCalls();
    palette.SetReplacement(ZTWString(u"Vgel"));
    palette.UpdateControls();
    EXPECT_FALSE(Enabled(palette, view_pal_spellcheck::kAddWord));
    // The handlers ask the right themselves.
    EXPECT_EQ(palette.AddWord(), 0x70013);
    EXPECT_EQ(palette.DeleteWord(), 0x70013);
    EXPECT_TRUE(WordCalls().empty());

    Sql("INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('EDITOR', " + std::to_string(kDictionaryRole) + ");");
    ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"EDITOR"))), 0);
    ASSERT_EQ(ClientRightsMgr(factory).MayUseRights4Bit6(), 1);
    palette.UpdateControls();
    EXPECT_TRUE(Enabled(palette, view_pal_spellcheck::kAddWord));
    ASSERT_EQ(palette.AddWord(), 0) << log.All();
    EXPECT_EQ(WordCalls(), (std::vector<std::string>{"SpellcheckService.addWord(languageCode=de_DE,word=Vgel)"}));
    ASSERT_EQ(palette.CheckComponentText(9004, 0), 0);
    EXPECT_TRUE(Findings(palette).empty()) << "the added word is known now";
    palette.SetReplacement(ZTWString(u"Vgel"));
    ASSERT_EQ(palette.DeleteWord(), 0);
    ASSERT_EQ(palette.CheckComponentText(9004, 0), 0);
    EXPECT_EQ(Findings(palette), (std::vector<std::string>{"4:Vgel"}));
}

// Logging out clears the results: no finding, no suggestion and no word left to replace.
TEST_F(PalSpellcheckTest, LoggingOutEmptiesTheResultsAndTheReplacement) {
    PalSpellcheck palette(ui.app);
    ASSERT_NE(palette.GetImpl(), nullptr);
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();
    Select(second);
    ASSERT_EQ(palette.CheckComponentText(9004, 0), 0);
    ASSERT_EQ(Findings(palette), (std::vector<std::string>{"4:Vgel"}));
    ASSERT_EQ(U(palette.GetReplacement()), u"Vgel");
    ASSERT_GT(palette.GetSuggestionEntries().GetCount(), 0);
    ui.app.SetLoggedIn(0);
    palette.UpdateControls();
    EXPECT_TRUE(Findings(palette).empty());
    EXPECT_EQ(palette.GetSuggestionEntries().GetCount(), 0);
    EXPECT_EQ(U(palette.GetReplacement()), u"");
    EXPECT_FALSE(Enabled(palette, view_pal_spellcheck::kReplacement));
}

} // namespace pal_spellcheck_test
