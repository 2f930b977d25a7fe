// The section palette's spread list on documents of the headless host, logged in to the demo
// database: the rows of the garden catalogue's documents with their originals and repetitions,
// the questions the palette asks of the selection, and a slug whose spread keys no longer match
// the spreads: its matched documents are shown as unconfirmed, the slug is not rewritten by a
// refresh, and only a confirmation writes them.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/SectionSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/core/IxAlert.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxStory.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxSessionSettings.h"
#include "tests/support/ScopedSetting.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "platform/hostsim/model/common/HostText.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/sections/sections/ModSectionUI.h"
#include "modules/sections/sections/PalSectionDocument.h"
#include "modules/sections/sections/SectionDocumentListData.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace section_document_list_test {

using storagetest::StorageHost;
using testsupport::Narrow;

// The garden catalogue: tools on pages 17-18, cover 1-2, plants 9-10.
constexpr int32_t kCatalog = 15100010, kVariant = 15100011, kTemplate = 15100020;
constexpr int32_t kToolsFile = 15100121, kCoverFile = 15100122, kPlantsFile = 15100123;

// The labels and the palette's texts in English.
class ShippedTexts : public ZTTextHandler {
public:
    ShippedTexts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        EXPECT_EQ(ZTLoadTextResource(m_labels, languages, 30005), 0);
        EXPECT_EQ(ZTLoadTextResource(m_dialogs, languages, 30011), 0);
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    ~ShippedTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override {
        if (m_labels.GetText(GetLanguage(), key, out) == 0 && out.GetLength() > 0)
            return 0;
        return m_dialogs.GetText(GetLanguage(), key, out);
    }

private:
    ZTTextProvider m_labels, m_dialogs;
};

class SectionDocumentListTest : public demosession::SharedEditorSession {
protected:
    void SetUp() override {
        demosession::SharedEditorSession::SetUp();
        if (HasFatalFailure())
            return;
        doc = host.driver.NewDocument("section");
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(list.AddColumns(), 0);
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    void Spreads(int32_t total) {
        while (static_cast<int32_t>(host.driver.Spreads(doc).size()) < total)
            ASSERT_NE(host.driver.AddSpread(doc, 2), kInvalidUID);
    }
    void Slug(std::initializer_list<int32_t> keys) {
        ZTKeyArr files;
        for (int32_t key : keys)
            ASSERT_EQ(files.Add(key), 0);
        SectionSlug slug(0, kCatalog, kVariant, kTemplate, &files);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    }
    std::vector<int32_t> SlugKeys() {
        SectionSlug slug;
        EXPECT_TRUE(IxSlugUtils::GetSlugUnchecked(Doc(), slug));
        std::vector<int32_t> out;
        for (int32_t i = 0; i < slug.dokkeys.GetCount(); ++i)
            out.push_back(slug.dokkeys.GetAt(i));
        return out;
    }
    std::string Cell(int32_t column, int32_t row) { return Narrow(list.GetCellText(column, row)); }
    std::vector<std::string> Column(int32_t column) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list.GetRowCount(); ++i)
            out.push_back(Cell(column, list.GetRowKey(i)));
        return out;
    }
    static ZTKeyArr Rows(std::initializer_list<int32_t> rows) {
        ZTKeyArr out;
        for (int32_t row : rows)
            EXPECT_EQ(out.Add(row), 0);
        return out;
    }

    StorageHost host;
    ShippedTexts texts;
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    modtest::FactoryApp app{factory};
    SectionDocumentListData list{&app};
    IDataBase *doc = nullptr;
};

TEST_F(SectionDocumentListTest, RowsShowEachSpreadsDocumentAsOriginalOrRepetition) {
    // Tools, tools, cover, tools, tools, tools.
    Spreads(6);
    Slug({kToolsFile, kToolsFile, kCoverFile, kToolsFile, kToolsFile, kToolsFile});
    ASSERT_EQ(list.Reload(Doc(), 1), 0);
    ASSERT_EQ(list.GetRowCount(), 6);
    EXPECT_EQ(Column(SectionDocumentListData::kPage),
              (std::vector<std::string>{"17 - 18", "17 - 18", "1 - 2", "17 - 18", "17 - 18", "17 - 18"}));
    EXPECT_EQ(Column(SectionDocumentListData::kWorkingPages),
              (std::vector<std::string>{"17 - 18 (Original)", "17 - 18 (Variant1)", "1 - 2 (Original)",
                                        "17 - 18 (Original)", "17 - 18 (Variant1)", "17 - 18 (Variant2)"}));
    EXPECT_EQ(Cell(SectionDocumentListData::kProject, 0), "Garden catalogue");
    EXPECT_EQ(Cell(SectionDocumentListData::kVariant, 5), "Garden spring");
    EXPECT_EQ(Narrow(list.GetColumnTitle(SectionDocumentListData::kFirstField + 9)), "Document field 10");
    EXPECT_EQ(list.GetDocumentFirstPage(2), 1);
    EXPECT_EQ(list.GetDocumentFirstPage(6), 0);

    EXPECT_TRUE(list.SelectionSharesDocument(ZTKeyArr())) << "two consecutive spreads show the tools";
    EXPECT_TRUE(list.SelectionSharesDocument(Rows({0})));
    EXPECT_FALSE(list.SelectionSharesDocument(Rows({2}))) << "the cover is shown once";
    EXPECT_TRUE(list.SelectionSharesDocument(Rows({2, 3})));

    // Without repetition: the plants, the cover.
    ASSERT_NO_FATAL_FAILURE(Slug({kPlantsFile, kCoverFile, kToolsFile, kPlantsFile, kCoverFile, kToolsFile}));
    ASSERT_EQ(list.Reload(Doc(), 0), 0);
    EXPECT_EQ(Cell(SectionDocumentListData::kPage, 0), "17 - 18") << "force 0 keeps the rows of the same document";
    ASSERT_EQ(list.Reload(Doc(), 1), 0);
    EXPECT_EQ(Cell(SectionDocumentListData::kPage, 0), "9 - 10");
    EXPECT_FALSE(list.SelectionSharesDocument(ZTKeyArr()));

    // The spread after the cover has no file: loading stops there, the later spreads stay empty,
    // and an empty row repeats the empty row before it.
    ASSERT_NO_FATAL_FAILURE(Slug({kCoverFile, 0, kToolsFile, kToolsFile, kPlantsFile, kPlantsFile}));
    ASSERT_EQ(list.Reload(Doc(), 1), 0);
    EXPECT_EQ(Column(SectionDocumentListData::kWorkingPages),
              (std::vector<std::string>{"1 - 2 (Original)", "0 (Original)", "0 (Variant1)", "0 (Variant2)",
                                        "0 (Variant3)", "0 (Variant4)"}));
    EXPECT_TRUE(list.SelectionSharesDocument(ZTKeyArr()));
    ASSERT_EQ(list.GetEntries().GetCount(), 6);
    const ZTObject &first = *list.GetEntries().GetAt(0);
    EXPECT_EQ(first.GetClassId(), 9055);
    EXPECT_EQ(first.HashValue(), 0);
    std::unique_ptr<ZTObject> copy(first.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Compare(first), 0) << "the clone keeps every member";
    EXPECT_GT(first.Compare(*list.GetEntries().GetAt(1)), 0) << "by spread index, the other's minus this one's";

    // No keys, no slug: no rows.
    ASSERT_NO_FATAL_FAILURE(Slug({}));
    ASSERT_EQ(list.Reload(Doc(), 1), 0);
    EXPECT_EQ(list.GetRowCount(), 0);
}

TEST_F(SectionDocumentListTest, KeysThatNoLongerMatchAreShownUnconfirmedAndWrittenOnlyWhenConfirmed) {
    // Three spreads, two keys: the first spread's pages 1-2 are the cover's, the second spread's
    // frame names the tools, and the third spread (pages 5-6) takes the nearest earlier one's.
    Spreads(3);
    Slug({kCoverFile, kPlantsFile});
    const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc, 1), PMRect(0, 0, 40, 40));
    SectionInstSlug instance(kToolsFile, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(frame), instance), 0);
    ASSERT_EQ(list.Reload(Doc(), 1), 0);
    ASSERT_EQ(list.GetRowCount(), 3);
    EXPECT_EQ(list.HasUnconfirmedKeys(), 1);
    EXPECT_EQ(Column(SectionDocumentListData::kWorkingPages),
              (std::vector<std::string>{"1 - 2 (Original) (unconfirmed)", "17 - 18 (Original) (unconfirmed)",
                                        "17 - 18 (Variant1) (unconfirmed)"}));
    EXPECT_EQ(SlugKeys(), (std::vector<int32_t>{kCoverFile, kPlantsFile})) << "a refresh writes nothing";
    ASSERT_EQ(list.Reload(Doc(), 1), 0);
    EXPECT_EQ(SlugKeys(), (std::vector<int32_t>{kCoverFile, kPlantsFile}));

    ASSERT_EQ(list.ConfirmSpreadKeys(), 0);
    EXPECT_EQ(SlugKeys(), (std::vector<int32_t>{kCoverFile, kToolsFile, kToolsFile}));
    EXPECT_EQ(list.HasUnconfirmedKeys(), 0);
    ASSERT_EQ(list.Reload(Doc(), 1), 0);
    EXPECT_EQ(list.HasUnconfirmedKeys(), 0);
    EXPECT_EQ(Cell(SectionDocumentListData::kWorkingPages, 0), "1 - 2 (Original)");
}

// The palette's spread operations on the same documents, without a shown palette: the list is
// reloaded by hand, the questions are answered from a queue.
std::vector<int16_t> g_answers;
std::vector<std::string> g_asked;
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t defaultButton) {
    g_asked.push_back(Narrow(text));
    if (g_answers.empty())
        return defaultButton;
    const int16_t answer = g_answers.front();
    g_answers.erase(g_answers.begin());
    return answer;
}

class SectionPaletteTest : public SectionDocumentListTest {
protected:
    void SetUp() override {
        SectionDocumentListTest::SetUp();
        g_answers.clear();
        g_asked.clear();
    }
    int32_t SpreadCount() { return static_cast<int32_t>(host.driver.Spreads(doc).size()); }
    void Reload() { ASSERT_EQ(palette.GetListData().Reload(Doc(), 1), 0); }

    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Answer};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> threads{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    ModSectionUI module;
    PalSectionDocument palette{app, module};
};

TEST_F(SectionPaletteTest, SpreadsAreAddedAfterTheirRowAndDeletedOnlyWhileTheirDocumentIsShownElsewhere) {
    Spreads(3);
    Slug({kToolsFile, kToolsFile, kCoverFile});
    Reload();
    // The cover is shown once: its spread stays, without a question.
    int32_t ask = 1;
    EXPECT_EQ(palette.DeleteSpread(Doc(), 2, ask), 0);
    EXPECT_EQ(SpreadCount(), 3);
    EXPECT_TRUE(g_asked.empty());

    // After the last row the spread is appended and so is its key.
    ASSERT_EQ(palette.InsertEmptySpread(Doc(), 2), 0);
    EXPECT_EQ(SpreadCount(), 4);
    EXPECT_EQ(SlugKeys(), (std::vector<int32_t>{kToolsFile, kToolsFile, kCoverFile, kCoverFile}));
    EXPECT_EQ(host.driver.Pages(doc, host.driver.Spreads(doc)[3]).size(), 2u) << "as many pages as its row";
    // After the first row the spread goes in second, and its key after the first.
    Reload();
    ASSERT_EQ(palette.InsertEmptySpread(Doc(), 0), 0);
    EXPECT_EQ(SpreadCount(), 5);
    EXPECT_EQ(SlugKeys(), (std::vector<int32_t>{kToolsFile, kToolsFile, kToolsFile, kCoverFile, kCoverFile}));
    EXPECT_EQ(palette.InsertEmptySpread(Doc(), 5), 0) << "no such row";
    EXPECT_EQ(SpreadCount(), 5);

    // Now the cover's second spread may go, after one question; No keeps it.
    Reload();
    g_answers = {IxAlertNo};
    EXPECT_EQ(palette.DeleteSpread(Doc(), 4, ask), 0x70001);
    EXPECT_EQ(SpreadCount(), 5);
    EXPECT_EQ(g_asked, (std::vector<std::string>{"Are you sure you want to delete this spread/these spreads?"}));
    // Yes: the spread goes with its pages and its key.
    g_answers = {IxAlertYes};
    EXPECT_EQ(palette.DeleteSpread(Doc(), 4, ask), 0);
    EXPECT_EQ(ask, 0) << "asked once for a selection";
    EXPECT_EQ(SpreadCount(), 4);
    EXPECT_EQ(SlugKeys(), (std::vector<int32_t>{kToolsFile, kToolsFile, kToolsFile, kCoverFile}));
}

TEST_F(SectionPaletteTest, TheReimportAsksForItsModeAndWaitsForUnconfirmedSpreads) {
    // Every spread a document of its own and nothing selected: all spreads, after a question. The
    // module without its switch then says why nothing was imported.
    Spreads(3);
    Slug({kToolsFile, kCoverFile, kPlantsFile});
    Reload();
    g_answers = {IxAlertNo};
    EXPECT_EQ(palette.Reimport(Doc()), 0);
    EXPECT_EQ(g_asked, (std::vector<std::string>{"The section document will be reimported. Continue?"}));
    g_answers = {IxAlertYes};
    EXPECT_EQ(palette.Reimport(Doc()), VESKNGERR_SECTION_DOCUMENTS_OFF);

    // A repeated document and nothing selected: nothing happens, nothing is asked.
    Slug({kToolsFile, kToolsFile, kPlantsFile});
    Reload();
    g_asked.clear();
    EXPECT_EQ(palette.Reimport(Doc()), 0);
    EXPECT_TRUE(g_asked.empty());

    // Keys that had to be matched again: a No to the confirmation imports nothing and writes nothing.
    Slug({kToolsFile, kPlantsFile});
    const int32_t files[] = {kToolsFile, kCoverFile, kPlantsFile};
    for (int32_t spread = 0; spread < 3; ++spread) {
        const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc, spread), PMRect(0, 0, 40, 40));
        SectionInstSlug instance(files[spread], 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(frame), instance), 0);
    }
    Reload();
    ASSERT_EQ(palette.GetListData().HasUnconfirmedKeys(), 1);
    g_asked.clear();
    g_answers = {IxAlertYes, IxAlertNo};
    EXPECT_EQ(palette.Reimport(Doc()), 0);
    ASSERT_EQ(g_asked.size(), 2u);
    EXPECT_EQ(g_asked[1].rfind("The spreads of the section document no longer match", 0), 0u) << g_asked[1];
    EXPECT_EQ(SlugKeys(), (std::vector<int32_t>{kToolsFile, kPlantsFile}));
    // A Yes writes the keys shown, and the re-import goes on.
    g_answers = {IxAlertYes, IxAlertYes};
    EXPECT_EQ(palette.Reimport(Doc()), VESKNGERR_SECTION_DOCUMENTS_OFF);
    EXPECT_EQ(SlugKeys(), (std::vector<int32_t>{kToolsFile, kCoverFile, kPlantsFile}));
}

TEST_F(SectionPaletteTest, PageNumberPlaceholdersTakeThePagesOfTheSpreadsDocument) {
    Spreads(3);
    Slug({kToolsFile, kToolsFile, kCoverFile});
    Reload();
    // A page-number placeholder on each spread, and a placeholder of another field.
    std::vector<UID> stories;
    for (int32_t spread = 0; spread < 4; ++spread) {
        // On the first page of its spread.
        const UID page = host.driver.Pages(doc, host.driver.Spreads(doc)[spread % 3])[0];
        ZTRealRect bounds;
        ASSERT_EQ(IxUIDRefUtils::GetBounds(H(page), bounds), 0);
        const double top = bounds.top + 10 + 50.0 * (spread / 3), left = bounds.left + 10;
        const UID frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc, spread % 3),
                                                PMRect(left, top, left + 100, top + 40));
        stories.push_back(host.driver.StoryOf(doc, frame));
        ASSERT_TRUE(host.driver.SetStoryText(doc, stories.back(), u"Page 0 of 9"));
        PlhMark number('6', spread == 3 ? 'B' : 'A');
        ASSERT_EQ(IxMarkTextUtils::CreateMark(H(stories.back()), 5, 1, number), 0);
    }
    ASSERT_EQ(palette.RenumberPageNumbers(Doc()), 0);
    std::vector<std::u16string> texts;
    for (UID story : stories)
        texts.push_back(hostsim::HostText::GetText(doc, story));
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Page 17 of 9\r", u"Page 17 of 9\r", u"Page 1 of 9\r",
                                                  u"Page 0 of 9\r"}));
    // The number keeps its mark: a second run finds it again.
    ASSERT_EQ(palette.RenumberPageNumbers(Doc()), 0);
    EXPECT_EQ(hostsim::HostText::GetText(doc, stories[0]), u"Page 17 of 9\r");
    PlhMark mark;
    int32_t start = 0, end = 0;
    ASSERT_TRUE(IxMarkTextUtils::GetMarkAt(H(stories[0]), 6, start, end, mark));
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 7);
}

} // namespace section_document_list_test
