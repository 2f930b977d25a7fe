// The batch printing module on a copy of the demo database: the settings of "BatchPrinting", the
// pattern expanded for the document printed (not the one in front), the title when the pattern is
// empty, no name without the title switch; and every layout variant of a chosen document.
#include "app/core/FrontDocumentSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/batch/BatchDocChooser.h"
#include "modules/batch/ModBatch.h"
#include "tests/managers/domain/CentralValues.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>
#include <string>

namespace mod_batch_demo_test {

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

class ModBatchDemoTest : public opendocuments::OpenDocumentSession {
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

TEST_F(ModBatchDemoTest, ThePatternNamesTheJobOfTheDocumentPrinted) {
    ASSERT_EQ(batch.ReadSettings(), 0) << log.All();
    EXPECT_EQ(S(batch.GetJobNamePattern()), "Batch_$(Catalog)_$(DocVar)");
    EXPECT_EQ(batch.IsTitleJobName(), 1);
    EXPECT_EQ(batch.GetContextRetries(), 12);
    // The north cover is in front; each job is named after its own document.
    EXPECT_EQ(Name(kFlyer), "Batch_Autumn flyer_Autumn_ main_") << "made a file name";
    EXPECT_EQ(Name(kNorthCover), "Batch_Spring flyer_North cover");
    EXPECT_EQ(Name(999), "") << "a document without database context has no name";
}

TEST_F(ModBatchDemoTest, WithoutAPatternTheTitleNamesTheJobOnlyWhenTheSwitchIsOn) {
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

// The spring flyer's document 1000 has the layout variants 60 (file 600 in project variant 101,
// 601 in 100) and 62 (603 in 101).
int32_t ChooseNorthCover(IModuleApp *, BatchProp &options, DocParamArr &chosen, int32_t &cancelled) {
    cancelled = 0;
    options._nPrintAllLayoutVariants = 1;
    auto *param = new DocParam;
    param->_nDvfKey = kNorthCover;
    param->_nKavKey = 101;
    param->_nPavKey = 101;
    if (chosen.Add(param) != 0)
        delete param;
    return 0;
}

TEST_F(ModBatchDemoTest, PrintingAllLayoutVariantsAddsTheOthersOfTheSameProjectVariantAfterTheChosen) {
    testsupport::ScopedSlot<BatchDocChooser> chooser{BatchDocChooserSlot, ChooseNorthCover};
    ASSERT_EQ(batch.StartBatchPrint(), 0) << log.All();
    std::vector<int32_t> files, variants, layouts;
    for (int32_t i = 0; i < batch.GetJobList().GetCount(); ++i) {
        files.push_back(batch.GetJobList().At(i)->_nDvfKey);
        variants.push_back(batch.GetJobList().At(i)->_nKavKey);
        layouts.push_back(batch.GetJobList().At(i)->_nDvaKey);
    }
    EXPECT_EQ(files, (std::vector<int32_t>{kNorthCover, 603}));
    EXPECT_EQ(variants, (std::vector<int32_t>{101, 101}));
    EXPECT_EQ(layouts[1], 62);
    EXPECT_EQ(IxDocUtils::IsBatchPrinting(), 1);
    batch.CancelBatch();
    EXPECT_EQ(IxDocUtils::IsBatchPrinting(), 0);
}

} // namespace mod_batch_demo_test
