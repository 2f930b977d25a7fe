// The batch printing module's steps with the host, the documents module and the chooser played by
// doubles: the job list opened, printed and closed in order through the message queue, the print
// settings each document takes, a called-off print, an empty list, the bounded wait for a layout
// context, and the chooser's Cancel.
#include "app/contracts/DocParam.h"
#include "app/contracts/IModDoku.h"
#include "app/core/MessageIds.h"
#include "app/core/UnattendedWork.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocHostRoutines.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "modules/batch/BatchDocChooser.h"
#include "modules/batch/ModBatch.h"
#include "modules/batch/ModBatchMsgEventReceiver.h"
#include "tests/support/DokuModuleDouble.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mod_batch_test {

// What the doubles saw, in order: "open 7", "own 7", "host 7", "close 7".
inline std::vector<std::string> g_steps;
inline IxUIDRef g_front;
inline int16_t g_printed = 1;
inline int32_t g_nonLayout = 0;
// The non-layout answers still to give before the context is a layout again; -1 for ever.
inline int32_t g_nonLayoutLeft = 0;
inline std::vector<int32_t> g_fontOption;
inline std::vector<std::string> g_alerts;
inline IxModuleManager *g_modules = nullptr;
inline IxMsgEventManager *g_messages = nullptr;
inline IxDocEventManager *g_docs = nullptr;
// What the chooser double hands over.
inline std::vector<int32_t> g_chosen;
inline int32_t g_chooserCancels = 0;
inline BatchProp g_chooserOptions;
inline BatchProp g_optionsSeen;

std::string Key(const IxUIDRef &doc) {
    return std::to_string(doc.GetId());
}

IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    data.docEventManager = [] { return g_docs; };
    return data;
}

IxDocumentsFacadeHost Documents() {
    IxDocumentsFacadeHost host;
    host.IxDocUtils_GetFrontDocument = [](IxUIDRef &doc) {
        doc = g_front;
        return g_front.IsValid() ? 1 : 0;
    };
    host.IxDocUtils_CloseDocument = [](const IxUIDRef &doc) {
        g_steps.push_back("close " + Key(doc));
        g_front = IxUIDRef();
        return 0;
    };
    return host;
}

IxDocHostRoutines Printing() {
    IxDocHostRoutines host{};
    host.printWithDocumentSettings = [](const IxUIDRef &doc, int16_t *out) {
        g_steps.push_back("own " + Key(doc));
        if (out)
            *out = g_printed;
        return 0;
    };
    host.printWithServiceSettings = [](const IxUIDRef &doc) {
        g_steps.push_back("host " + Key(doc));
        return 0;
    };
    return host;
}

IxUtilsHost Context() {
    IxUtilsHost host;
    host.isNonLayoutContext = [] {
        if (g_nonLayoutLeft == 0)
            return 0;
        if (g_nonLayoutLeft > 0)
            --g_nonLayoutLeft;
        return 1;
    };
    return host;
}

int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(testsupport::Narrow(text));
    return IxAlertOk;
}

int32_t Chooser(IModuleApp *, BatchProp &options, DocParamArr &chosen, int32_t &cancelled) {
    g_optionsSeen = options;
    cancelled = g_chooserCancels;
    for (int32_t file : g_chosen) {
        auto *param = new DocParam;
        param->_nDvfKey = file;
        param->_nAction = 12;
        if (chosen.Add(param) != 0)
            delete param;
    }
    options = g_chooserOptions;
    return 0;
}

class BatchApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return nullptr; }
    int32_t GetAutomationMode() override { return automation; }
    int32_t automation = 0;
};

// The documents module: opens the file as the front document and reports it as the application
// does once the host opened a database document.
class TestDoku : public IxModule, public testsupport::DokuModuleDouble {
public:
    TestDoku() : IxModule(1002) {}
    int32_t OpenDocument(DocParam &param, IxUIDRef &document, ZTWPath *, int32_t) override {
        g_steps.push_back("open " + std::to_string(param._nDvfKey));
        g_fontOption.push_back(param._nIgnoreMissingFonts);
        if (failOpen)
            return failOpen;
        g_front = document = IxUIDRef(1, param._nDvfKey);
        return IxMsgUtils::PostMessage(MessageIds::kDbDocumentOpened, 0, ZTWString());
    }
    int32_t failOpen = 0;
};

class ModBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_steps.clear();
        g_fontOption.clear();
        g_alerts.clear();
        g_front = IxUIDRef();
        g_printed = 1;
        g_nonLayoutLeft = 0;
        g_chosen = {7, 8, 9};
        g_chooserCancels = 0;
        g_chooserOptions = BatchProp();
        g_optionsSeen = BatchProp();
        modules = std::make_unique<IxModuleManager>();
        messages = std::make_unique<IxMsgEventManager>();
        docs = std::make_unique<IxDocEventManager>();
        g_modules = modules.get();
        g_messages = messages.get();
        g_docs = docs.get();
        doku = new TestDoku;
        batch = new ModBatch;
        batch->SetApp(&app);
        ASSERT_EQ(batch->Init(), 0);
        IxDocUtils::SetBatchPrinting(0);
    }
    void TearDown() override {
        IxDocUtils::SetBatchPrinting(0);
        // The receivers go with their managers, the modules with theirs.
        messages.reset();
        docs.reset();
        modules.reset();
        g_modules = nullptr;
        g_messages = nullptr;
        g_docs = nullptr;
    }
    // Delivers the queue until it is empty; the number of rounds it took.
    int Pump() {
        int rounds = 0;
        while (messages->GetQueuedCount() > 0 && rounds < 200) {
            EXPECT_EQ(messages->DeliverQueued(nullptr), 0);
            ++rounds;
        }
        return rounds;
    }
    std::vector<int32_t> Queued() const {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < messages->GetQueuedCount(); ++i)
            ids.push_back(messages->GetQueuedId(i));
        return ids;
    }

    BatchApp app;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documentsSlot{IxDocumentsFacadeSlot, Documents};
    testsupport::ScopedSlot<IxDocHostRoutines> printSlot{IxDocHostRoutinesSlot, Printing};
    testsupport::ScopedSlot<IxUtilsHost> contextSlot{IxUtilsHostSlot, Context};
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, RecordAlert};
    testsupport::ScopedSlot<BatchDocChooser> chooserSlot{BatchDocChooserSlot, Chooser};
    testsupport::HexErrorRecorder errors;
    std::unique_ptr<IxModuleManager> modules;
    std::unique_ptr<IxMsgEventManager> messages;
    std::unique_ptr<IxDocEventManager> docs;
    // Owned by the module manager.
    TestDoku *doku = nullptr;
    ModBatch *batch = nullptr;
};

// The first document prints with its own settings; the others with the host's unless the option
// says every document takes its own.
TEST_F(ModBatchTest, OpensPrintsAndClosesTheListInOrderWithThePrintSettingsTheOptionSays) {
    const struct {
        int32_t individual;
        std::vector<std::string> steps;
    } cases[] = {
        {0, {"open 7", "own 7", "close 7", "open 8", "host 8", "close 8", "open 9", "host 9", "close 9"}},
        {1, {"open 7", "own 7", "close 7", "open 8", "own 8", "close 8", "open 9", "own 9", "close 9"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.individual);
        g_steps.clear();
        g_fontOption.clear();
        g_chooserOptions = BatchProp();
        g_chooserOptions._nIndividualPrintSettings = c.individual;
        g_chooserOptions._nIgnoreMissingFonts = 1;
        ASSERT_EQ(batch->StartBatchPrint(), 0);
        EXPECT_EQ(Queued(), std::vector<int32_t>{MessageIds::kBatchOpenNext});
        EXPECT_EQ(IxDocUtils::IsBatchPrinting(), 1);
        EXPECT_EQ(batch->GetJobCount(), 3);
        EXPECT_EQ(NoBatchWorkRunning(0), 0) << "the batch holds jobs";
        ASSERT_NE(batch->GetCurrentJobProperties(), nullptr);
        EXPECT_EQ(batch->GetCurrentJobProperties()->_nIndividualPrintSettings, c.individual);
        Pump();
        EXPECT_EQ(g_steps, c.steps);
        EXPECT_EQ(g_fontOption, (std::vector<int32_t>{1, 1, 1})) << "the open takes the font option";
        EXPECT_EQ(batch->GetJobCount(), 0);
        EXPECT_EQ(IxDocUtils::IsBatchPrinting(), 0);
        EXPECT_EQ(NoBatchWorkRunning(0), 1);
        EXPECT_EQ(batch->GetCurrentJobProperties(), nullptr);
        EXPECT_TRUE(g_alerts.empty());
    }
    // The options stay with the module for the next batch's chooser.
    g_chosen.clear();
    ASSERT_EQ(batch->StartBatchPrint(), 0);
    EXPECT_EQ(g_optionsSeen._nIndividualPrintSettings, 1);
    EXPECT_EQ(g_optionsSeen._nIgnoreMissingFonts, 1);
}

TEST_F(ModBatchTest, ACancelledChooserOrAnEmptyListStartsNothing) {
    g_chooserCancels = 1;
    EXPECT_EQ(batch->StartBatchPrint(), 0);
    EXPECT_EQ(batch->GetJobCount(), 0);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(IxDocUtils::IsBatchPrinting(), 0);

    g_chooserCancels = 0;
    g_chosen.clear();
    EXPECT_EQ(batch->StartBatchPrint(), 0);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(IxDocUtils::IsBatchPrinting(), 0);

    // An open step that finds the list empty ends the batch without touching a job.
    IxDocUtils::SetBatchPrinting(1);
    EXPECT_EQ(batch->OpenNextDocument(), 0);
    EXPECT_EQ(IxDocUtils::IsBatchPrinting(), 0);
    EXPECT_TRUE(g_steps.empty());
    EXPECT_TRUE(Queued().empty());
}

TEST_F(ModBatchTest, APrintCalledOffClosesThatDocumentAndEndsTheBatchWithoutAnError) {
    g_printed = 0;
    ASSERT_EQ(batch->StartBatchPrint(), 0);
    Pump();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"open 7", "own 7", "close 7"}));
    EXPECT_EQ(batch->GetJobCount(), 0);
    EXPECT_EQ(IxDocUtils::IsBatchPrinting(), 0);
    EXPECT_TRUE(g_alerts.empty());
}

TEST_F(ModBatchTest, AFailedOpenEndsTheBatchAndIsShown) {
    doku->failOpen = ZTErr::FILE_NOTFOUND;
    ASSERT_EQ(batch->StartBatchPrint(), 0);
    Pump();
    EXPECT_EQ(g_steps, std::vector<std::string>{"open 7"});
    EXPECT_EQ(batch->GetJobCount(), 0);
    EXPECT_EQ(IxDocUtils::IsBatchPrinting(), 0);
    EXPECT_EQ(g_alerts, std::vector<std::string>{"message 7000D"});
}

// A step waits through the queue while the host is in no layout context, and goes on once it is;
// a context that never comes ends the batch with its error after the last retry.
TEST_F(ModBatchTest, StepsWaitForALayoutContextAFewTimesThenEndTheBatch) {
    g_nonLayoutLeft = 3;
    ASSERT_EQ(batch->StartBatchPrint(), 0);
    Pump();
    EXPECT_EQ(g_steps.size(), 9u);
    EXPECT_TRUE(g_alerts.empty());

    g_steps.clear();
    g_nonLayoutLeft = -1;
    ASSERT_EQ(batch->StartBatchPrint(), 0);
    const int rounds = Pump();
    EXPECT_EQ(rounds, ModBatch::kDefaultContextRetries + 1) << "the first try and every retry";
    EXPECT_TRUE(g_steps.empty());
    EXPECT_EQ(batch->GetJobCount(), 0);
    EXPECT_EQ(IxDocUtils::IsBatchPrinting(), 0);
    EXPECT_EQ(g_alerts, std::vector<std::string>{"message A0030"});
}

TEST_F(ModBatchTest, InAutomationModeNoReceiverIsMade) {
    // The fixture's module made one receiver of each kind, subscribed to its four messages.
    ASSERT_EQ(messages->GetCount(), 1);
    for (int32_t id : ModBatchMsgEventReceiver::kIds)
        EXPECT_TRUE(messages->GetAt(0)->IsSubscribed(id)) << id;
    EXPECT_EQ(docs->GetCount(), 1);

    app.automation = 1;
    EXPECT_EQ(batch->Init(), 0);
    EXPECT_EQ(messages->GetCount(), 1);
    EXPECT_EQ(docs->GetCount(), 1);
}

} // namespace mod_batch_test
