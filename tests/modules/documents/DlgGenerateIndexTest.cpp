// The index text on a copy of the demo database with catchwords, elements and placed components
// of the test's own: the pages of the placements in runs, merged names, page ranges (a page in two
// ranges once), the pagination's offset with its prefix and postfix, deeper levels, letter
// headings, the blank of an empty index and the cancel of the progress display.
#include "modules/documents/catchwords/DlgGenerateIndex.h"
#include "modules/documents/catchwords/GenerateIndexListData.h"
#include "tests/app/ui/UiDialogHost.h"
#include "app/ui/DlgSelect.h"
#include "ix/core/IxPlugin.h"
#include "tests/app/ui/UiTestHooks.h"
#include "app/ui/UiIniConfig.h"
#include "tests/modules/documents/ResourceTexts.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/support/TempFolder.h"

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTNotify.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxStory.h"
#include "platform/sys/Utf8.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "tests/host/document/storage/StorageHost.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dlg_generate_index_test {

constexpr int32_t kType = 12860, kVariantType = 12861, kVariant = 12850, kPagination = 12880;
constexpr int32_t kFlyer = 12870, kInsert = 12871;
constexpr int32_t kAehre = 12901, kApfel = 12902, kApfelCap = 12903, kObst = 12904, kKern = 12905, kBlatt = 12906,
                  kUnplaced = 12907;

std::string N(int32_t value) {
    return std::to_string(value);
}

class DlgGenerateIndexTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        std::string sql =
            "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, "
            "dokvgbkeyi) VALUES (" + N(kFlyer) + ", " + N(kVariant) + ", 10, 'Flyer', 1, 40, 1, '', 0), (" +
            N(kInsert) + ", " + N(kVariant) + ", 10, 'Insert', 1, 4, 1, '', 0);"
            "INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (" + N(kInsert) +
            ", " + N(kVariant) + ", " + N(kPagination) + ", 101, 'S.', '*');";
        struct Catchword {
            int32_t key, parent;
            const char *name;
        };
        for (const Catchword &c : {Catchword{kAehre, 0, "Ähre"}, {kApfel, 0, "apfel"}, {kApfelCap, 0, "Apfel"},
                                   {kObst, 0, "Obst"}, {kKern, kObst, "Kern"}, {kBlatt, 0, "Blatt"},
                                   {kUnplaced, 0, "Zwiebel"}})
            sql += "INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (" +
                   N(c.key) + ", " + N(kVariantType) + ", " + N(kType) + ", " + N(c.parent) + ", '" + c.name +
                   "', 0);";
        // One element per placement: its catchword, its page and the document its component is on.
        struct Placement {
            int32_t catchword, page, document;
        };
        int32_t element = 12950;
        for (const Placement &p : {Placement{kAehre, 3, kFlyer}, {kAehre, 4, kFlyer}, {kAehre, 5, kFlyer},
                                   {kAehre, 7, kFlyer}, {kAehre, 9, kFlyer}, {kApfel, 4, kFlyer}, {kApfel, 12, kFlyer},
                                   {kApfelCap, 20, kFlyer}, {kKern, 30, kFlyer}, {kBlatt, 2, kInsert}}) {
            ++element;
            sql += "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
                   "proptys, prodels, protyps) VALUES (" + N(element) + ", " + N(kVariant) + ", 10, 'Offer', " +
                   N(p.page) + ", " + N(p.page) + ", 1, 0, 0, 0, 0);"
                   "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komplas, "
                   "kompfls, komsnrs) VALUES (" + N(element + 100) + ", " + N(kVariant) + ", " + N(element) + ", " +
                   N(p.document) + ", 'Box', 1, 1, 1, 0, 0);"
                   "INSERT INTO coz (cozcwokeyi, cozobjkeyi, coztyps, cozkavkeyi) VALUES (" + N(p.catchword) + ", " +
                   N(element) + ", 170, " + N(kVariant) + ");";
        }
        Sql(sql);
        made = std::make_unique<DlgGenerateIndex>(factory);
        DlgGenerateIndex &index = *made;
        index.m_variant = kVariant;
        index.m_pagination = kPagination;
        index.m_sortOrder = ZTWString(u"$(aAäÄ)$(bB)");
        index.m_levels = {{ZTWString(u"Index 1"), false, ZTWString()}, {ZTWString(u"Index 2"), false, ZTWString()}};
    }

    int32_t Load() { return made->LoadIndexData(ktyKeyObj(kType), kvtKeyObj(kVariantType)); }
    static std::string Text(const IxStory &story) {
        const ZTWString text = story.GetText();
        return psys::Utf16ToUtf8(std::u16string(text.GetText(), size_t(text.GetLength())));
    }
    // The paragraph style at the start of each line.
    static std::vector<std::string> Styles(const IxStory &story) {
        std::vector<std::string> out;
        const ZTWString text = story.GetText();
        for (int32_t at = 0; at < text.GetLength();) {
            const ZTWString style = story.GetParaStyleName(at);
            out.push_back(psys::Utf16ToUtf8(std::u16string(style.GetText(), size_t(style.GetLength()))));
            const int32_t cr = text.Find(u"\r", at);
            at = cr < 0 ? text.GetLength() : cr + 1;
        }
        return out;
    }

    std::unique_ptr<DlgGenerateIndex> made;
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
};

// Pages in runs, equal names of one letter group merged, a catchword without pages above its
// child, the insert's pages a hundred higher with its prefix and postfix; a catchword with no
// placement is not collected.
TEST_F(DlgGenerateIndexTest, TheIndexListsEachNameWithItsPageRunsLevelByLevel) {
    DlgGenerateIndex &index = *made;
    ASSERT_EQ(Load(), 0) << log.All();
    for (int32_t i = 0; i < index.GetCollectedRows().GetCount(); ++i)
        EXPECT_NE(static_cast<const cwoData *>(index.GetCollectedRows().GetAt(i))->cwokeyi, kUnplaced);
    IxStory story(1);
    ASSERT_EQ(index.GenerateIndexText(story), 0);
    // Outside the alphabet (O) comes first; Ä and a are one letter, what follows decides. apfel and
    // Apfel compare equal, so the line takes either name.
    const std::string text = Text(story);
    EXPECT_TRUE(text == "Obst\rKern\t30\rÄhre\t3-5, 7, 9\rapfel\t4, 12, 20\rBlatt\tS.102*\r" ||
                text == "Obst\rKern\t30\rÄhre\t3-5, 7, 9\rApfel\t4, 12, 20\rBlatt\tS.102*\r")
        << text;
    EXPECT_EQ(Styles(story), (std::vector<std::string>{"Index 1", "Index 2", "Index 1", "Index 1", "Index 1"}));
}

// Ranges keep the pages inside them, a page that two ranges hold once; a catchword left without
// pages goes, unless a deeper line stays.
// With the channel feature on, the top catchwords are the chosen channels' or, without a choice,
// those sharing a channel with the front document's project; without a front document 0xE003D.
TEST_F(DlgGenerateIndexTest, TheChannelFeatureChoosesTheTopCatchwords) {
    constexpr int32_t kProject = 12865, kSpring = 12990, kGarden = 12991;
    Sql("INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (" + N(kProject) + ", " + N(kType) +
        ", 'Index project', '', 0);"
        "INSERT INTO chz (chzchakeyi, chzobjkeyi, chztyps) VALUES (" + N(kSpring) + ", " + N(kProject) + ", 130), (" +
        N(kSpring) + ", " + N(kAehre) + ", 490), (" + N(kGarden) + ", " + N(kBlatt) + ", 490);"
        "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Features', 'Channels', 'y');");
    // The session's copy of the central configuration and its switches are read again.
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(CentralConfig(factory).Load(), 0);
    ASSERT_NE(CentralConfig(factory).GetChannels(), 0);
    auto names = [this] {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < made->GetCollectedRows().GetCount(); ++i)
            out.push_back(static_cast<const cwoData *>(made->GetCollectedRows().GetAt(i))->cwokeyi);
        return out;
    };
    ASSERT_EQ(made->m_channels.Add(kGarden), 0);
    ASSERT_EQ(Load(), 0) << log.All();
    EXPECT_EQ(names(), std::vector<int32_t>{kBlatt}) << "the chosen channel";

    made->m_channels.FreeBlock();
    made->m_catalog = kProject;
    ASSERT_EQ(Load(), 0) << log.All();
    EXPECT_EQ(names(), std::vector<int32_t>{kAehre}) << "the project's channel";

    made->m_catalog = 0;
    EXPECT_EQ(Load(), VESKNGERR_DOK_NOTFOUND);
}

TEST_F(DlgGenerateIndexTest, PageRangesKeepEachPageOnce) {
    DlgGenerateIndex &index = *made;
    index.m_ranges = {{1, 5}, {4, 13}, {12, 22}, {30, 30}};
    ASSERT_EQ(Load(), 0) << log.All();
    ZTKeyArr apfel;
    ASSERT_EQ(apfel.Add(kApfel), 0);
    ASSERT_EQ(apfel.Add(kApfelCap), 0);
    EXPECT_EQ(psys::Utf16ToUtf8(std::u16string(index.FormatPages(apfel, ZTWString(u", "), ZTWString(u"-")).GetText())),
              "4, 12, 20");
    IxStory story(1);
    ASSERT_EQ(index.GenerateIndexText(story), 0);
    const std::string text = Text(story);
    EXPECT_NE(text.find("Obst\rKern\t30\r"), std::string::npos) << text;
    EXPECT_NE(text.find("Ähre\t3-5, 7, 9\r"), std::string::npos) << "7 and 9 lie in the second range: " << text;
    EXPECT_EQ(text.find("Blatt"), std::string::npos) << "page 102 lies in no range: " << text;

    index.m_ranges = {{40, 50}};
    IxStory empty(1);
    ASSERT_EQ(index.GenerateIndexText(empty), 0);
    EXPECT_EQ(Text(empty), " ") << "an index without lines";
}

// The pseudo level writes a heading before the first line of each run of equal initials: the
// first letter of the alphabet group the initial belongs to, else the initial itself.
TEST_F(DlgGenerateIndexTest, ThePseudoLevelHeadsEachRunOfInitials) {
    DlgGenerateIndex &index = *made;
    index.m_levels[0].pseudoLevel = true;
    index.m_levels[0].pseudoStyle = ZTWString(u"Letter");
    ASSERT_EQ(Load(), 0) << log.All();
    IxStory story(1);
    ASSERT_EQ(index.GenerateIndexText(story), 0);
    const std::string text = Text(story);
    EXPECT_EQ(text.rfind("O\rObst\rKern\t30\ra\rÄhre\t3-5, 7, 9\r", 0), 0u) << text;
    EXPECT_NE(text.find("pfel\t4, 12, 20\rb\rBlatt\tS.102*\r"), std::string::npos) << text;
    EXPECT_EQ(Styles(story), (std::vector<std::string>{"Letter", "Index 1", "Index 2", "Letter", "Index 1", "Index 1",
                                                       "Letter", "Index 1"}));
}

// The progress display counts the top catchwords; its cancel ends the load.
class CancellingProgress : public ZTNotify {
public:
    int32_t Notify(const char *text, int16_t value) override {
        texts.push_back(text);
        values.push_back(value);
        return 0;
    }
    int16_t GetShowLevel() override { return 0; }
    void Show(int32_t) override { ++shown; }
    void Hide() override { ++hidden; }
    void SetHostBarFlag(int32_t) override {}
    int32_t WasCancelled() override { return values.size() >= 2 ? 1 : 0; }
    std::vector<std::string> texts;
    std::vector<int16_t> values;
    int32_t shown = 0, hidden = 0;
};

TEST_F(DlgGenerateIndexTest, CancellingTheProgressEndsTheLoad) {
    CancellingProgress progress;
    made->m_progress = &progress;
    EXPECT_EQ(Load(), 0x100002);
    ASSERT_EQ(progress.values.size(), 2u);
    EXPECT_EQ(progress.values[0], 0);
    EXPECT_EQ(progress.values[1], 100 / 6) << "the second of six top catchwords";
    EXPECT_EQ(progress.hidden, 1);
    EXPECT_EQ(progress.shown, 1);
}

// The page-range text: blanks around the parts go, a part without its second number is one page,
// a later range of the same first page replaces the earlier, and a letter refuses the whole text.
TEST_F(DlgGenerateIndexTest, PageRangeTextsAreReadOrRefused) {
    DlgGenerateIndex &index = *made;
    struct Case {
        const char16_t *text;
        int32_t result;
        std::map<int32_t, int32_t> ranges;
    };
    for (const Case &c : std::vector<Case>{{u"1-5, 12 - 22 ,30", 0, {{1, 5}, {12, 22}, {30, 30}}},
                                           {u"", 0, {}},
                                           {u"7, 7-9,", 0, {{7, 9}}},
                                           {u"1-a", 0x60709, {}},
                                           {u"3, 4x", 0x60709, {}}}) {
        index.m_ranges = {{99, 99}};
        EXPECT_EQ(index.ParsePageRanges(ZTWString(c.text)), c.result) << psys::Utf16ToUtf8(c.text);
        EXPECT_EQ(index.m_ranges, c.ranges) << psys::Utf16ToUtf8(c.text);
    }
}

// The start list heads each run of initials, the level count follows the collected tree, and the
// ranges name the catchwords that have a page in them.
TEST_F(DlgGenerateIndexTest, TheStartListLevelsAndCatchwordsInRangesFollowTheLoadedData) {
    DlgGenerateIndex &index = *made;
    ASSERT_EQ(Load(), 0) << log.All();
    LBArray2 start;
    ASSERT_EQ(index.FillStartList(start), 0);
    std::vector<std::string> texts;
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < start.GetCount(); ++i) {
        const ZTWString &text = *start.GetTextAt(i);
        texts.push_back(psys::Utf16ToUtf8(std::u16string(text.GetText(), size_t(text.GetLength()))));
        keys.push_back(start.GetKeyAt(i));
    }
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ((std::vector<std::string>{texts[0], texts[1], texts[2], texts[3], texts[6], texts[7]}),
              (std::vector<std::string>{"<O>", "Obst", "<Ä>", "Ähre", "<B>", "Blatt"}));
    EXPECT_EQ(keys[0], 0);
    EXPECT_EQ(keys[1], kObst);
    EXPECT_EQ(keys[6], 0);
    EXPECT_EQ(index.CountLevels(0), 2);
    EXPECT_EQ(index.CountLevels(kObst), 2);
    EXPECT_EQ(index.CountLevels(kAehre), 1);

    ASSERT_EQ(index.FilterByPageRanges(), 0);
    EXPECT_EQ(index.GetCatchwordsInRanges().GetCount(), 0) << "no ranges, nothing filtered";
    ASSERT_EQ(index.ParsePageRanges(ZTWString(u"1-4, 30")), 0);
    ASSERT_EQ(index.FilterByPageRanges(), 0);
    std::vector<int32_t> inRanges;
    for (int32_t i = 0; i < index.GetCatchwordsInRanges().GetCount(); ++i)
        inRanges.push_back(index.GetCatchwordsInRanges().GetAt(i));
    std::sort(inRanges.begin(), inRanges.end());
    EXPECT_EQ(inRanges, (std::vector<int32_t>{kAehre, kApfel, kKern}));
}

// "Top level seperately" starts at the chosen catchword, or at the top catchwords of a chosen
// letter heading; "Ignore first level" starts one level lower, in the first level's style.
TEST_F(DlgGenerateIndexTest, TheChosenStartEntryAndIgnoringTheFirstLevelChooseWhereTheIndexStarts) {
    DlgGenerateIndex &index = *made;
    ASSERT_EQ(Load(), 0) << log.All();
    const auto generated = [&]() {
        IxStory story(1);
        EXPECT_EQ(index.GenerateIndexText(story), 0);
        return Text(story);
    };
    index.m_topSeparately = true;
    index.m_startKey = kObst;
    EXPECT_EQ(generated(), "Obst\rKern\t30\r");
    index.m_ignoreFirstLevel = true;
    EXPECT_EQ(generated(), "Kern\t30\r");
    IxStory story(1);
    ASSERT_EQ(index.GenerateIndexText(story), 0);
    EXPECT_EQ(Styles(story), (std::vector<std::string>{"Index 1"}));

    index.m_ignoreFirstLevel = false;
    index.m_startKey = 0;
    index.m_startText = ZTWString(u"<a>");
    const std::string text = generated();
    EXPECT_EQ(text.rfind("Ähre\t3-5, 7, 9\r", 0), 0u) << text;
    EXPECT_NE(text.find("pfel\t4, 12, 20\r"), std::string::npos) << text;
    EXPECT_EQ(text.find("Obst"), std::string::npos) << text;
    EXPECT_EQ(text.find("Blatt"), std::string::npos) << text;
}

// The window on the headless host: the level grid sized to the index, OK only while clean and
// with rows, a change turning "Preview" into "Apply" until the reload, a malformed range keeping
// the dialog dirty, and the start popup's catchword choosing the height of its subtree.
class DlgGenerateIndexWindowTest : public DlgGenerateIndexTest {
protected:
    void Prepare(DlgGenerateIndex &dialog) {
        dialog.m_type = ktyKeyObj(kType);
        dialog.m_variantType = kvtKeyObj(kVariantType);
        dialog.m_variant = kVariant;
        dialog.m_pagination = kPagination;
        dialog.m_sortOrder = ZTWString(u"$(aAäÄ)$(bB)");
    }
    static std::string Shown(IWindow *window, WidgetID id) {
        return psys::Utf16ToUtf8(uidialoghost::TextOf(window, id));
    }
    void SetUp() override {
        DlgGenerateIndexTest::SetUp();
        // The window list binds events by window id: only the dialog under test may hold it.
        made.reset();
        uitesthooks::Alerts().clear();
        uitesthooks::SettingsInUse() = &settings;
    }
    void TearDown() override {
        uitesthooks::SettingsInUse() = nullptr;
        // Later test programs' fixtures may expect none left over.
        uitesthooks::Alerts().clear();
        DlgGenerateIndexTest::TearDown();
    }
    std::string Stored(const char *key) {
        ini.m_section = ZTString("DlgGenerateIndex");
        ZTString value;
        ini.GetString(key, value, "");
        return value.GetText();
    }

    uidialoghost::AppDialogHost ui{GenerateIndexDialogViewResources()};
    testsupport::TempFolder folder{"vesk-generate-index-dialog"};
    ConfigW ini{(folder.Path() + "/ZI6.ini").c_str()};
    UiIniConfig settings{ini};
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, &uitesthooks::RecordAlert};
};

TEST_F(DlgGenerateIndexWindowTest, ChangesWaitForTheReloadAndTheStartChoiceSizesTheGrid) {
    using uidialoghost::Click;
    using uidialoghost::Enabled;
    constexpr WidgetID kOk = 0x602, kCancel = 0x603;
    {
        DlgGenerateIndex dialog(factory);
        Prepare(dialog);
        ui.Step([&](IWindow *window) {
            GenerateIndexListData *grid = dialog.GetGridData();
            ASSERT_NE(grid, nullptr);
            dialog.UpdateControls();
            EXPECT_EQ(grid->GetRowCount(), 2) << "Obst with Kern below it";
            EXPECT_EQ(grid->GetCellText(GenerateIndexListData::kLevelColumn, 1), ZTWString(u"2"));
            EXPECT_TRUE(Enabled(window, kOk));
            EXPECT_EQ(Shown(window, view_dlg_generate_index::kPreview), "Preview");
            EXPECT_FALSE(Enabled(window, view_dlg_generate_index::kPopup));
            EXPECT_FALSE(Enabled(window, view_dlg_generate_index::kPrefixEdit));

            EXPECT_TRUE(Click(window, view_dlg_generate_index::kIgnoreFirstLevel));
            dialog.UpdateControls();
            EXPECT_TRUE(dialog.IsDirty());
            EXPECT_FALSE(Enabled(window, kOk)) << "no OK while the grid does not show the change";
            EXPECT_EQ(Shown(window, view_dlg_generate_index::kPreview), "Apply");
            EXPECT_TRUE(Click(window, view_dlg_generate_index::kPreview));
            dialog.UpdateControls();
            EXPECT_FALSE(dialog.IsDirty());
            EXPECT_EQ(grid->GetRowCount(), 1) << "the first level left out";
            EXPECT_TRUE(Enabled(window, kOk));

            EXPECT_TRUE(hostsim::user::Type(window, view_dlg_generate_index::kRangeOfPagesEdit, u"1-a"));
            EXPECT_TRUE(dialog.IsDirty());
            EXPECT_EQ(dialog.Recompute(), DlgGenerateIndex::kErrPageRangeFormat);
            EXPECT_TRUE(Click(window, view_dlg_generate_index::kPreview));
            dialog.UpdateControls();
            EXPECT_TRUE(dialog.IsDirty()) << "a malformed range keeps the change pending";
            EXPECT_FALSE(Enabled(window, kOk));

            EXPECT_TRUE(hostsim::user::Type(window, view_dlg_generate_index::kRangeOfPagesEdit, u"1-4, 30"));
            EXPECT_TRUE(Click(window, view_dlg_generate_index::kPreview));
            EXPECT_FALSE(dialog.IsDirty());
            EXPECT_EQ(dialog.GetCatchwordsInRanges().GetCount(), 3);

            // Ähre is one level; with the first level ignored nothing is left to generate.
            EXPECT_TRUE(Click(window, view_dlg_generate_index::kTopSeparately));
            EXPECT_TRUE(Click(window, view_dlg_generate_index::kPreview));
            dialog.UpdateControls();
            EXPECT_TRUE(Enabled(window, view_dlg_generate_index::kPopup));
            EXPECT_TRUE(hostsim::user::Choose(window, view_dlg_generate_index::kPopup, 3));
            dialog.UpdateControls();
            EXPECT_EQ(grid->GetRowCount(), 0);
            EXPECT_FALSE(Enabled(window, kOk));
            EXPECT_TRUE(hostsim::user::Choose(window, view_dlg_generate_index::kPopup, 1));
            EXPECT_EQ(grid->GetRowCount(), 1) << "Obst's subtree below the ignored level";
            Click(window, kCancel);
        });
        EXPECT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(dialog.GetResult(), int32_t(kCancel));
        EXPECT_EQ(uitesthooks::Alerts().size(), 1u) << "the malformed range";
        EXPECT_EQ(Stored("DeleteFirstLevel"), "y");
        EXPECT_EQ(Stored("ParagraphStyleCount"), "1");
    }

    // The next run starts with the box kept and its level grid over the whole index.
    DlgGenerateIndex again(factory);
    Prepare(again);
    int32_t rows = -1;
    ui.Step([&](IWindow *window) {
        // A start choice counts the levels again, one fewer with the kept box checked.
        again.OnControlEvent(view_dlg_generate_index::kPopup, 0);
        rows = again.GetGridData()->GetRowCount();
        Click(window, kCancel);
    });
    EXPECT_EQ(again.DoModal(), 0);
    EXPECT_EQ(rows, 1);
}

// Every box, label and button of the dialog shows its own text.
TEST_F(DlgGenerateIndexWindowTest, EveryControlShowsItsText) {
    const std::pair<WidgetID, const char *> texts[] = {
        {view_dlg_generate_index::kTopSeparately, "Top level seperately"},
        {view_dlg_generate_index::kIgnoreFirstLevel, "Ignore first level"},
        {view_dlg_generate_index::kForGivenPrefixAndPostfix, "For given prefix and postfix"},
        {view_dlg_generate_index::kPrefix, "Prefix"},
        {view_dlg_generate_index::kRangeOfPages, "Range of pages"},
        {view_dlg_generate_index::kRangesExample, "(ex. 1-5, 12-22)"},
        {view_dlg_generate_index::kPostfix, "Postfix"},
        {view_dlg_generate_index::kEnumeratorSeparator, "Enumerator separator"},
        {view_dlg_generate_index::kEnumeratorExample, "(z.B. 12, 123, 125)"},
        {view_dlg_generate_index::kRangeSeparator, "Range separator"},
        {view_dlg_generate_index::kRangeExample, "(z.B. 12-15)"},
        {view_dlg_generate_index::kChannel, "Channel"},
        {view_dlg_generate_index::kButton, "..."},
        {view_dlg_generate_index::kPreview, "Preview"},
    };
    resourcetexts::Use(ui.app.texts, {0x9F0004, 0x9F000B, 0x9F0011, 0x9F000F, 0x9F0009, 0x9F000A, 0x9F0010, 0x9F0005,
                                      0x9F0006, 0x9F0007, 0x9F0008, 0x9F000D, 0x607AA});
    DlgGenerateIndex dialog(factory);
    Prepare(dialog);
    ui.Step([&](IWindow *window) {
        for (const auto &[id, text] : texts)
            EXPECT_EQ(Shown(window, id), text) << std::hex << id;
        uidialoghost::Click(window, 0x603);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
}

// The channel button with the channel feature on: the catalogue type's channels offered, or only
// the project's when the choice is limited to them; the chosen channel makes the dialog dirty and,
// applied, gives the top catchwords of that channel alone.
TEST_F(DlgGenerateIndexWindowTest, TheChannelButtonOffersTheChannelsAndTheChoiceNamesTheTopCatchwords) {
    using uidialoghost::Click;
    constexpr int32_t kProject = 12865, kSpring = 12990, kGarden = 12991;
    constexpr WidgetID kCancel = 0x603, kOk = 0x602;
    Sql("INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (" + N(kProject) + ", " + N(kType) +
        ", 'Index project', '', 0);"
        "INSERT INTO cha (chakeyi, chaktykeyi, chabezc, chatyps) VALUES (" + N(kSpring) + ", " + N(kType) +
        ", 'Spring', 0), (" + N(kGarden) + ", " + N(kType) + ", 'Garden', 0);"
        "INSERT INTO chz (chzchakeyi, chzobjkeyi, chztyps) VALUES (" + N(kSpring) + ", " + N(kProject) + ", 130), (" +
        N(kSpring) + ", " + N(kAehre) + ", 490), (" + N(kGarden) + ", " + N(kBlatt) + ", 490);"
        "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Features', 'Channels', 'y');");
    struct Case {
        const char *what;
        bool limited;
        std::vector<std::u16string> offered, left;
    };
    for (const Case &c : {Case{"the type's channels", false, {u"Spring", u"Garden"}, {}},
                          Case{"the project's only", true, {u"Spring"}, {u"Garden"}}}) {
        SCOPED_TRACE(c.what);
        if (c.limited)
            Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Catchwords', "
                "'LimitToProjectChannels', 'y');");
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0);
        DlgGenerateIndex dialog(factory);
        Prepare(dialog);
        dialog.m_catalog = kProject;
        std::vector<std::u16string> offered;
        std::vector<int32_t> collected;
        bool dirty = false;
        ui.Step([&](IWindow *window) {
            EXPECT_TRUE(uidialoghost::Enabled(window, view_dlg_generate_index::kButton));
            EXPECT_TRUE(Click(window, view_dlg_generate_index::kButton));
            dirty = dialog.IsDirty();
            EXPECT_TRUE(Click(window, view_dlg_generate_index::kPreview)) << "Apply";
            for (int32_t i = 0; i < dialog.GetCollectedRows().GetCount(); ++i)
                collected.push_back(static_cast<const cwoData *>(dialog.GetCollectedRows().GetAt(i))->cwokeyi);
            Click(window, kCancel);
        });
        ui.Step([&](IWindow *window) {
            offered = hostsim::user::DrawnTexts(window, view_dlg_select::kList);
            EXPECT_TRUE(hostsim::user::ClickDrawnText(window, view_dlg_select::kList, u"Spring"));
            Click(window, kOk);
        });
        EXPECT_EQ(dialog.DoModal(), 0);
        for (const std::u16string &channel : c.offered)
            EXPECT_NE(std::find(offered.begin(), offered.end(), channel), offered.end()) << psys::Utf16ToUtf8(channel);
        for (const std::u16string &channel : c.left)
            EXPECT_EQ(std::find(offered.begin(), offered.end(), channel), offered.end()) << psys::Utf16ToUtf8(channel);
        EXPECT_TRUE(dirty) << "a new choice waits for Apply";
        ASSERT_EQ(dialog.m_channels.GetCount(), 1);
        EXPECT_EQ(dialog.m_channels.GetAt(0), kSpring);
        EXPECT_EQ(collected, std::vector<int32_t>{kAehre}) << "Spring's catchword alone";
        EXPECT_TRUE(uitesthooks::Alerts().empty());
    }
}

// Without the keys of a database document the dialog shows the error and ends before it opens.
TEST_F(DlgGenerateIndexWindowTest, WithoutADatabaseDocumentTheDialogEnds) {
    DlgGenerateIndex dialog(factory);
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u);
    ASSERT_NE(dialog.GetGridData(), nullptr);
    EXPECT_EQ(dialog.GetGridData()->GetRowCount(), 0);
    EXPECT_EQ(dialog.GetCollectedRows().GetCount(), 0);
}

// Written into a frame of a host document: the frame's old text goes, the index comes in its
// place with the levels' paragraph styles.
class DlgGenerateIndexFrameTest : public DlgGenerateIndexTest {
protected:
    storagetest::StorageHost host;
    testsupport::ScopedSlot<IxTextUtilsHost> textUtils{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storyFacade{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
};

TEST_F(DlgGenerateIndexFrameTest, TheIndexReplacesTheFramesText) {
    IDataBase *doc = host.driver.NewDocument("index");
    ASSERT_NE(doc, nullptr);
    const UID frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc, 0), PMRect(0, 0, 300, 400));
    const UID story = host.driver.StoryOf(doc, frame);
    ASSERT_TRUE(host.driver.SetStoryText(doc, story, u"last year's index"));
    ASSERT_EQ(Load(), 0) << log.All();
    ASSERT_EQ(made->Generate(storagetest::StorageHost::Handle(doc, frame)), 0);
    const std::string written = psys::Utf16ToUtf8(host.driver.StoryText(doc, story));
    EXPECT_EQ(written.find("last year"), std::string::npos) << written;
    EXPECT_EQ(written.rfind("Obst\rKern\t30\r", 0), 0u) << written;
    EXPECT_NE(written.find("Blatt\tS.102*"), std::string::npos) << written;
    EXPECT_EQ(made->Generate(IxUIDRef()), 0) << "no frame, nothing to do";
}

// The host's story writing, failing after it wrote what it could (all of it, or nothing) the
// number of times asked.
int g_putFailures = 0;
bool g_putWritesFirst = false;
int32_t FailingPut(const IxStory &source, const IxUIDRef &story, int32_t position, IxLayObjErrHandler *errors,
                   int32_t *inserted, IxLayObjReplaceHandler *names) {
    const IxStoriesFacadeHost host = InStoriesFacadeRoutines();
    if (g_putFailures == 0)
        return host.IxStoryUtils_PutStoryRange(source, story, position, errors, inserted, names);
    --g_putFailures;
    if (g_putWritesFirst)
        EXPECT_EQ(host.IxStoryUtils_PutStoryRange(source, story, position, errors, inserted, names), 0);
    else if (inserted)
        *inserted = 0;
    return 0x90005;
}

// An index that cannot be written into the frame is that failure, and the frame keeps the text
// it had, whether nothing or all of the index had gone in.
TEST_F(DlgGenerateIndexFrameTest, AnIndexThatCannotBeWrittenLeavesTheFramesOldText) {
    IDataBase *doc = host.driver.NewDocument("index");
    ASSERT_NE(doc, nullptr);
    const UID frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc, 0), PMRect(0, 0, 300, 400));
    const UID story = host.driver.StoryOf(doc, frame);
    ASSERT_TRUE(host.driver.SetStoryText(doc, story, u"last year's index"));
    const std::u16string before = host.driver.StoryText(doc, story);
    ASSERT_EQ(Load(), 0) << log.All();
    storyFacade.Fill([] {
        IxStoriesFacadeHost failing = InStoriesFacadeRoutines();
        failing.IxStoryUtils_PutStoryRange = &FailingPut;
        return failing;
    });
    for (const bool writesFirst : {false, true}) {
        SCOPED_TRACE(writesFirst ? "all written, then failed" : "nothing written");
        g_putFailures = 1;
        g_putWritesFirst = writesFirst;
        EXPECT_EQ(made->Generate(storagetest::StorageHost::Handle(doc, frame)), 0x90005);
        EXPECT_EQ(g_putFailures, 0);
        EXPECT_EQ(psys::Utf16ToUtf8(host.driver.StoryText(doc, story)), psys::Utf16ToUtf8(before));
    }
    // Writing again works: the index replaces the text.
    ASSERT_EQ(made->Generate(storagetest::StorageHost::Handle(doc, frame)), 0);
    EXPECT_EQ(psys::Utf16ToUtf8(host.driver.StoryText(doc, story)).rfind("Obst\rKern\t30\r", 0), 0u);
}

// Through the window: Preview writes the index of the chosen page range into the frame and the
// dialog stays open; the range's filter keeps only the catchwords with a page inside it.
TEST_F(DlgGenerateIndexFrameTest, PreviewWritesTheIndexIntoTheFrameAndTheDialogStaysOpen) {
    made.reset();
    uidialoghost::UiDialogHost dialogs;
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, GenerateIndexDialogViewResources());
    IDataBase *doc = host.driver.NewDocument("index");
    ASSERT_NE(doc, nullptr);
    const UID frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc, 0), PMRect(0, 0, 300, 400));
    const UID story = host.driver.StoryOf(doc, frame);
    ASSERT_TRUE(host.driver.SetStoryText(doc, story, u"last year's index"));
    DlgGenerateIndex dialog(factory);
    dialog.m_type = ktyKeyObj(kType);
    dialog.m_variantType = kvtKeyObj(kVariantType);
    dialog.m_variant = kVariant;
    dialog.m_pagination = kPagination;
    dialog.m_sortOrder = ZTWString(u"$(aAäÄ)$(bB)");
    dialog.m_frame = storagetest::StorageHost::Handle(doc, frame);
    std::string written;
    dialogs.Step([&](IWindow *window) {
        EXPECT_TRUE(hostsim::user::Type(window, view_dlg_generate_index::kRangeOfPagesEdit, u"1-5, 12 - 22 ,30"));
        EXPECT_TRUE(uidialoghost::Click(window, view_dlg_generate_index::kPreview)) << "Apply";
        EXPECT_FALSE(dialog.IsDirty());
        EXPECT_TRUE(uidialoghost::Click(window, view_dlg_generate_index::kPreview)) << "Preview";
        written = psys::Utf16ToUtf8(host.driver.StoryText(doc, story));
        uidialoghost::Click(window, 0x603);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(written.find("last year"), std::string::npos) << written;
    EXPECT_NE(written.find("Kern\t30\r"), std::string::npos) << written;
    EXPECT_NE(written.find("hre\t3-5"), std::string::npos) << written;
    EXPECT_EQ(dialog.GetResult(), 0x603);
}

} // namespace dlg_generate_index_test
