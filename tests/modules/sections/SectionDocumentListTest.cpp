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
#include "modules/sections/sections/SectionDocumentListData.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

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

} // namespace section_document_list_test
