// The batch printing module's print-job names on a copy of the demo database: the settings of
// "BatchPrinting", the pattern expanded for the document printed (not the one in front), the
// title when the pattern is empty, and no name without the title switch.
#include "app/core/FrontDocumentSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "modules/batch/ModBatch.h"
#include "tests/managers/domain/CentralValues.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace mod_batch_job_name_test {

using demosession::S;

// The autumn flyer's file (its variant renamed in the copy) and the spring flyer's north cover.
constexpr int32_t kFlyer = 610, kNorthCover = 600;

// The database document of each host document handle (its id is the file key); the front
// document is the north cover whatever is printed.
inline std::map<int64_t, Document *> g_documents;

FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContextByDokSlug = [](DataModelFactory *, const IxUIDRef &document) -> Document * {
        const IxUIDRef front(1, kNorthCover);
        const auto found = g_documents.find(document.IsValid() ? document.GetId() : front.GetId());
        return found == g_documents.end() ? nullptr : found->second;
    };
    return routines;
}

class BatchApp : public VeskLayoutAppImpl {
public:
    explicit BatchApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

class ModBatchJobNameTest : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        app = std::make_unique<BatchApp>(factory);
        batch.SetApp(app.get());
        // A variant name that no file system takes as it is.
        Sql("UPDATE dva SET dvabezc = 'Autumn: main?' WHERE dvakeyi = 63");
        for (int32_t file : {kFlyer, kNorthCover}) {
            Document *document = Open(file);
            ASSERT_NE(document, nullptr);
            g_documents[file] = document;
        }
    }
    void TearDown() override {
        for (auto &[file, document] : g_documents)
            document->Release();
        g_documents.clear();
        OpenDocumentSession::TearDown();
    }
    std::string Name(int32_t file) { return S(batch.GetPrintJobName(IxUIDRef(1, file))); }

    std::unique_ptr<BatchApp> app;
    ModBatch batch;
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines};
};

TEST_F(ModBatchJobNameTest, ThePatternNamesTheJobOfTheDocumentPrinted) {
    ASSERT_EQ(batch.ReadSettings(), 0) << log.All();
    EXPECT_EQ(S(batch.GetJobNamePattern()), "Batch_$(Catalog)_$(DocVar)");
    EXPECT_EQ(batch.IsTitleJobName(), 1);
    EXPECT_EQ(batch.GetContextRetries(), 12);
    // The north cover is in front; each job is named after its own document.
    EXPECT_EQ(Name(kFlyer), "Batch_Autumn flyer_Autumn_ main_") << "made a file name";
    EXPECT_EQ(Name(kNorthCover), "Batch_Spring flyer_North cover");
    EXPECT_EQ(Name(999), "") << "a document without database context has no name";
}

TEST_F(ModBatchJobNameTest, WithoutAPatternTheTitleNamesTheJobOnlyWhenTheSwitchIsOn) {
    ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "BatchPrinting", "PlaceholderString", ""), 0);
    ASSERT_EQ(batch.ReadSettings(), 0) << log.All();
    EXPECT_EQ(S(batch.GetJobNamePattern()), "");
    ZTWString title, second;
    ASSERT_EQ(g_documents[kFlyer]->GetDisplayTexts(title, second, 1, 255), 0);
    EXPECT_EQ(S(title), "Autumn flyer-Autumn base  1-4");
    EXPECT_EQ(Name(kFlyer), "Autumn flyer-Autumn base  1-4");

    ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "BatchPrinting", "PrintJobName", "0"), 0);
    ASSERT_EQ(batch.ReadSettings(), 0) << log.All();
    EXPECT_EQ(Name(kFlyer), "") << "the host's own name stays";
}

} // namespace mod_batch_job_name_test
