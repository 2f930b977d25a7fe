// Writing a collected change set of a loaded document: the moved last page and the rows are one
// unit (a failing object save leaves the stored page range as it was), a first page alone is not
// written, an empty change set writes nothing, and the record save of the document row.
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/domain/lifecycle/IMergeObjectHelper.h"
#include "managers/impl/ISaveObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/managers/domain/SaveRecorders.h"
#include "tests/support/RecordingNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace document_save_write_test {

constexpr int32_t kSavedFile = 11300301;

template <int32_t Id> using Writer = saverecorders::Writer<Id>;
using saverecorders::Merge;

class DocumentSaveWrite : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        saver = new Writer<objectlifecycle::kSaveObjects>(model, &calls);
        updater = new Writer<objectlifecycle::kUpdateObjects>(model, &calls);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, objectlifecycle::kSaveObjects, saver), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, objectlifecycle::kUpdateObjects, updater), 0);
        document = Open(kSavedFile);
        ASSERT_NE(document, nullptr);
    }

    std::string Range(int32_t variant) {
        return Text("SELECT doksnei || '-' || doksnli FROM dok WHERE dokkeyi = 11300100 AND dokkavkeyi = " +
                    std::to_string(variant));
    }

    std::vector<std::string> calls;
    Writer<objectlifecycle::kSaveObjects> *saver = nullptr;
    Writer<objectlifecycle::kUpdateObjects> *updater = nullptr;
    Document *document = nullptr;
    Merge merge;
};

struct WriteCase {
    const char *name;
    int32_t first, last;   // the document's current pages (stored: 3-5)
    bool rows;             // whether the change set holds anything
    int32_t saveAnswer;    // the object save's result
    int32_t code;          // expected result
    const char *stored;    // both variants' stored range afterwards
    std::vector<std::string> calls;
};

class DocumentSaveWriteCases : public DocumentSaveWrite, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(DocumentSaveWriteCases, PageRangeAndRowsAreOneUnit) {
    const WriteCase &c = GetParam();
    saver->answer = c.saveAnswer;
    document->SetPageRange(c.first, c.last);
    ZTObjArr added, changed, base, deleted;
    if (c.rows) {
        ASSERT_EQ(changed.Add(opendocuments::PageRow(opendocuments::kNorth, 1)), 0);
        ASSERT_EQ(base.Add(opendocuments::PageRow(opendocuments::kNorth, 1)), 0);
    }
    int32_t stage = 2;
    EXPECT_EQ(manager->WriteDocumentChanges(*document, added, changed, base, deleted, &merge, 0, nullptr, stage),
              c.code)
        << log.All();
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(Range(opendocuments::kNorth), c.stored);
    EXPECT_EQ(Range(opendocuments::kSouth), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentSaveWriteCases,
    ::testing::Values(
        WriteCase{"PagesAppended", 3, 6, true, 0, 0, "3-6", {"4840 0/1/1/0 merge", "4841 0/1/1/0 merge"}},
        // The object save fails: the new page range goes back with its rows.
        WriteCase{"SaveFails", 3, 6, true, VESKNGERR_MGR_NOT_AVAILABLE, VESKNGERR_MGR_NOT_AVAILABLE, "3-5",
                  {"4840 0/1/1/0 merge"}},
        WriteCase{"FirstPageOnly", 2, 5, true, 0, 0, "3-5", {"4840 0/1/1/0 merge", "4841 0/1/1/0 merge"}},
        WriteCase{"NothingToWrite", 3, 6, false, 0, 0, "3-5", {}}),
    [](const ::testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

TEST_F(DocumentSaveWrite, RecordSaveWritesOnlyAChangedDocumentRow) {
    EXPECT_EQ(manager->SaveDocumentRecord(dvfKeyObj(kSavedFile), &merge), 0) << log.All();
    EXPECT_TRUE(calls.empty());

    CatalogDocument *row = manager->FindCatalogDocumentOfVariantFile(dvfKeyObj(kSavedFile));
    ASSERT_NE(row, nullptr);
    row->GetState().Change(2);
    EXPECT_EQ(manager->SaveDocumentRecord(dvfKeyObj(kSavedFile), &merge), 0) << log.All();
    EXPECT_EQ(calls, (std::vector<std::string>{"4840 0/1/0/0 merge", "4841 0/1/0/0 merge"}));

    calls.clear();
    saver->answer = VESKNGERR_MGR_NOT_AVAILABLE;
    EXPECT_EQ(manager->SaveDocumentRecord(dvfKeyObj(kSavedFile), nullptr), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(calls, (std::vector<std::string>{"4840 0/1/0/0"}));

    EXPECT_EQ(manager->SaveDocumentRecord(dvfKeyObj(11399999), nullptr), VESKNGERR_DOK_NOTFOUND);
}

TEST_F(DocumentSaveWrite, WholeSaveRunsItsStagesAndWritesTheMovedPages) {
    testsupport::RecordingNotifier progress;
    progress.passAll = true;
    // No document under the key: the notifier is never started.
    EXPECT_EQ(manager->SaveDocument(dvfKeyObj(11399999), &progress, &merge), VESKNGERR_DOK_NOTFOUND);
    EXPECT_TRUE(progress.shown.empty());
    EXPECT_EQ(progress.GetLevel(), 0);

    // Pages appended: the changed rows are written with the new range, and every stage shows.
    document->SetPageRange(3, 6);
    progress.shown.clear();
    EXPECT_EQ(manager->SaveDocument(dvfKeyObj(kSavedFile), &progress, &merge), 0) << log.All();
    std::vector<int16_t> values;
    for (const auto &shown : progress.shown)
        values.push_back(shown.second);
    EXPECT_EQ(values, (std::vector<int16_t>{16, 33, 50, 66, 83}));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].rfind("4840 ", 0), 0u);
    EXPECT_EQ(calls[1].rfind("4841 ", 0), 0u);
    EXPECT_EQ(Range(opendocuments::kSouth), "3-6");
    EXPECT_EQ(progress.GetLevel(), 0);
}

} // namespace document_save_write_test
