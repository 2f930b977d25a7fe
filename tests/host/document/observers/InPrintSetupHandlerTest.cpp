/*
 * Runs print jobs in the simulated host with the plug-in's print setup handler in place, and
 * checks the steps of the job, the file that comes out and the calls the document receivers get.
 * Most tests print a whole job through HostPrint; the others create the handler and call its steps
 * themselves, in the order start, setup, before printing, end, finished. Receivers can refuse the
 * job at the start and can give a file name or pdfmark text before printing. The print settings,
 * the file printer and the first dialog panel are shared state that outlives a fixture, so tests
 * put them back.
 */
#include "host/document/observers/InPrintSetupHandler.h"

#include <filesystem>
#include <functional>
#include <utility>

#include "host/document/documents/common/InDocData.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/observers/InPrintSetupProvider.h"
#include "host/values/InPlugInIds.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/utils/IxDocUtils.h"
#include "platform/hostsim/io/PageRenderer.h"
#include "platform/hostsim/io/HostPrint.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/OutputHost.h"
#include "tests/host/document/DocEventSession.h"
#include "tests/support/FileText.h"
#include "tests/support/SameAddress.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

namespace in_print_setup_handler_test {

using doctest_support::DocEventSession;
using hostsim::HostPrint;

// A document receiver of the output calls; OnBeforeOutputDoc hands back the name it is given.
// The hook, when set, runs once at the end of the next call.
class OutputReceiver : public doctest_support::DocReceiver {
public:
    using DocReceiver::DocReceiver;
    int32_t MayOutputDoc(const IxUIDRef &) override {
        // The answer is taken before the hook runs, so whatever the hook does cannot change what
        // this call returns.
        const int32_t answer = Ask("MayOutputDoc");
        RunHook();
        return answer;
    }
    void OnBeforeOutputDoc(const IxUIDRef &, ZTWString &text) override {
        Note("OnBeforeOutputDoc");
        // While supplied is empty the text stays as it came in, so a receiver with nothing to say
        // does not wipe out the name given by one before it.
        if (!supplied.IsEmpty())
            text = supplied;
        RunHook();
    }
    void OnAfterOutputDoc(const IxUIDRef &) override {
        Note("OnAfterOutputDoc");
        RunHook();
    }
    // Replaces the text in OnBeforeOutputDoc: a file name or pdfmark text, depending on the test.
    ZTWString supplied;
    std::function<void()> hook;

private:
    void RunHook() {
        // The hook is emptied before it is called, so an output call made from inside it finds
        // none and it cannot run twice. The local keeps the function alive while it runs.
        if (auto once = std::exchange(hook, nullptr))
            once();
    }
};

// The plug-in's print-setup class in the host, a document with a frame, two receivers.
struct Fixture {
    // No batch print and no print file for the test, as they were after it.
    testsupport::ScopedSetting<int32_t> batchPrinting{IxSettings().batchPrinting, 0};
    testsupport::ScopedSetting<ZTWPath> printFile{IxSettings().printFilePath};
    Fixture() {
        // The members are initialised before this body runs, so printFile has already kept the old
        // path when it is cleared here.
        IxDocUtils::ClearPrintFilePath();
        doc = host.driver.NewDocument("print");
        // Two pages in addition to the new document's one make the three pages that the PostScript
        // test counts.
        EXPECT_NE(host.driver.AddSpread(doc, 2), kInvalidUID);
        EXPECT_NE(host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(20, 20, 120, 80)), kInvalidUID);
        // Adding the spread and the frame changes the document. Clearing the mark here lets a test
        // see whether printing itself sets it.
        InDocData::ClearModified(Root());
        first = new OutputReceiver(session.journal, "A");
        second = new OutputReceiver(session.journal, "B");
        EXPECT_EQ(session.docEvents.Register(first), 0);
        EXPECT_EQ(session.docEvents.Register(second), 0);
    }
    UIDRef Root() const { return UIDRef(doc, doc->GetRootUID()); }
    // Reads the progress flag on the document's root. A missing flag fails the test and reads as
    // not printing.
    bool Printing() const {
        InterfacePtr<IOutputProgressFlag> flag(
            static_cast<IOutputProgressFlag *>(doc->Instantiate(doc->GetRootUID(), IOutputProgressFlag::kDefaultIID)));
        EXPECT_TRUE(flag);
        return flag && flag->IsOutputInProgress();
    }
    HostPrint::Job Print(const std::string &output, bool toFile) { return HostPrint::Print(doc, output, toFile); }
    // Counts entries that match in full, receiver name included, as in "A.OnAfterOutputDoc".
    size_t Count(const std::string &entry) const {
        return static_cast<size_t>(std::count(session.journal.begin(), session.journal.end(), entry));
    }

    testsupport::TempFolder folder{"print"};
    hosttest::OutputHost host{{inid::kClassPrintService, hostid::kClass_7F0003}};
    DocEventSession session;
    IDataBase *doc = nullptr;
    OutputReceiver *first = nullptr;
    OutputReceiver *second = nullptr;
};

// The steps of a job that runs through, in order; a refused job has "start" alone.
const std::vector<std::string> kAllSteps{"start", "begins", "check", "pass", "before", "end", "finished"};

TEST(InPrintSetupHandlerTest, APrintFilePathPrintsPostScriptIntoItAndTheEndIsReportedAtPrintEndAndFinished) {
    Fixture f;
    bool printingWhileDrawn = false;
    // The flag is off again by the time Print returns, so it has to be read while a page is drawn.
    // The hook refers to locals of this test and is therefore removed right after the job.
    const int32_t hook = hostsim::PageRenderer::AddDrawHook(
        [&](const hostsim::ItemDrawContext &) { printingWhileDrawn = f.Printing(); });
    IxSettings().printFilePath = testsupport::PathOf(f.folder.Local("catalogue.ps"));
    // Neither a path nor a request to print to a file is passed, so the file comes from the
    // setting alone.
    const HostPrint::Job job = f.Print("", false);
    hostsim::PageRenderer::RemoveDrawHook(hook);

    EXPECT_EQ(job.calls, kAllSteps);
    EXPECT_TRUE(job.printed) << job.error;
    EXPECT_TRUE(job.toFile);
    EXPECT_EQ(job.file, f.folder.Local("catalogue.ps"));
    EXPECT_EQ(job.jobFile, job.file);
    // The job is named after the file, without folder and extension.
    EXPECT_EQ(job.jobName, "catalogue");
    const std::string ps = testsupport::FileBytes(job.file);
    EXPECT_EQ(ps.rfind("%!PS", 0), 0u);
    // One output page for each of the document's three pages.
    size_t pages = 0;
    // The search goes on one character after each hit, otherwise it would find the same page
    // comment again and never end.
    for (size_t at = ps.find("%%Page:"); at != std::string::npos; at = ps.find("%%Page:", at + 1))
        ++pages;
    EXPECT_EQ(pages, 3u);
    EXPECT_TRUE(printingWhileDrawn);
    EXPECT_FALSE(f.Printing());
    EXPECT_FALSE(f.host.driver.IsModified(f.doc));
    // Two questions, two calls before the output and four after it: each receiver hears of the end
    // at both end steps.
    EXPECT_EQ(f.session.journal,
              (std::vector<std::string>{"A.MayOutputDoc", "B.MayOutputDoc", "A.OnBeforeOutputDoc",
                                        "B.OnBeforeOutputDoc", "A.OnAfterOutputDoc", "B.OnAfterOutputDoc",
                                        "A.OnAfterOutputDoc", "B.OnAfterOutputDoc"}));
    // The path serves one job and is then used up, so the next job does not overwrite the file.
    EXPECT_TRUE(IxDocUtils::GetPrintFilePath().GetPathText(3).IsEmpty());

    // The next job without a path goes to the printer as it was set up.
    f.session.journal.clear();
    // A path is passed but toFile is false, so no file may appear under it.
    const HostPrint::Job next = f.Print(f.folder.Local("printer.ps"), false);
    EXPECT_TRUE(next.printed);
    EXPECT_FALSE(next.toFile);
    EXPECT_FALSE(std::filesystem::exists(f.folder.Local("printer.ps")));
    // Once at print end and once more at print finished.
    EXPECT_EQ(f.Count("A.OnAfterOutputDoc"), 2u);
}

// The print of the document utilities finds the plug-in's print service under the class it looks up:
// a file printer's job comes out through the handler under the name a receiver gives, and the
// value handed back is the one the handler set in the print dialog's check.
TEST(InPrintSetupHandlerTest, ThePrintOfTheDocumentUtilitiesRunsThroughThePlugInsPrintService) {
    Fixture f;
    HostPrint::SetFilePrinter(f.folder.Path());
    // B is registered after A, and A supplies nothing, so B's name is the one that reaches the
    // handler.
    f.second->supplied = ZTWString(u"Cover pages.ps");
    InterfacePtr<IPanelControlData> panel(
        static_cast<IPanelControlData *>(CreateObject(hostid::kClass_7F0021, IPanelControlData::kDefaultIID)));
    InterfacePtr<IControlView> box(
        static_cast<IControlView *>(CreateObject(hostid::kClass_1D21C, IControlView::kDefaultIID)));
    ASSERT_TRUE(panel && box);
    // The check step looks at this box. Its value is not set here, and the expected 1 is what the
    // handler gives for an option that is 0.
    panel->AddWidget(box.get(), -1, 0);
    HostPrint::SetFirstPanel(panel.get());

    int16_t out = 0;
    EXPECT_EQ(InDocUtils::PrintWithDocumentSettings(hosttest::CommandHost::Handle(f.doc), &out), 0);
    EXPECT_EQ(out, 1);
    EXPECT_TRUE(std::filesystem::exists(f.folder.Local("Cover pages.ps")));
    // One entry in the folder: the job did not also leave a file under the host's own name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.folder.Path()), {}), 1);
    EXPECT_EQ(f.Count("A.MayOutputDoc"), 1u);
    EXPECT_EQ(f.Count("B.OnAfterOutputDoc"), 2u);
    EXPECT_FALSE(f.Printing());
    // Without the dialog's check the value is 0; a job that names no file is the printer's.
    HostPrint::SetFirstPanel(nullptr);
    f.second->supplied = ZTWString();
    EXPECT_EQ(InDocUtils::PrintWithDocumentSettings(hosttest::CommandHost::Handle(f.doc), &out), 0);
    // The variable still holds 1 from the first job, so the 0 shows that it is written again and
    // not just left alone.
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(std::filesystem::exists(f.folder.Local("Untitled.ps")));
    // The file printer is shared by later tests and points into this fixture's folder, so it is
    // reset.
    HostPrint::SetFilePrinter("");
}

TEST(InPrintSetupHandlerTest, AReceiversNameStaysABareNameInTheOutputFolder) {
    struct Case {
        const char16_t *name;
        bool taken;
    };
    // A name is taken when it stays inside the output folder. Separators of either kind and a
    // drive prefix are refused, and so is "..", which has no separator but names the parent
    // folder.
    const Case cases[] = {{u"flyer.ps", true},      {u"..", false},         {u"../flyer.ps", false},
                          {u"sub/flyer.ps", false}, {u"C:flyer.ps", false}, {u"sub\\flyer.ps", false}};
    for (const Case &c : cases) {
        Fixture f;
        f.second->supplied = ZTWString(c.name);
        const HostPrint::Job job = f.Print(f.folder.Local("out.ps"), true);
        // With "flyer.ps" the output "out.ps" becomes "flyer.ps" in the same folder and the job is
        // called "flyer". With "../flyer.ps" the file stays "out.ps" and the job gets no name.
        EXPECT_EQ(job.file, f.folder.Local(c.taken ? "flyer.ps" : "out.ps"));
        EXPECT_EQ(job.jobName, c.taken ? "flyer" : "");
        EXPECT_TRUE(std::filesystem::exists(job.file)) << job.error;
        // A taken name replaces the host's file name, so there is one file and not a second one
        // beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.folder.Path()), {}), 1);
    }
    // Without an output path, or one without a folder, the name is the whole output path.
    ZTWString result(u"kept");
    EXPECT_TRUE(InPrintSetupHandler::ReplaceFileName(ZTWString(u"out.ps"), ZTWString(u"a.ps"), result));
    EXPECT_EQ(result, ZTWString(u"a.ps"));
    EXPECT_TRUE(InPrintSetupHandler::ReplaceFileName(ZTWString(), ZTWString(u"b.ps"), result));
    EXPECT_EQ(result, ZTWString(u"b.ps"));
    // A refusal leaves the result untouched, so it still holds "b.ps" from the call before.
    EXPECT_FALSE(InPrintSetupHandler::ReplaceFileName(ZTWString(), ZTWString(u"../b.ps"), result));
    EXPECT_EQ(result, ZTWString(u"b.ps"));
    // Two dots inside a longer name do not lead to another folder, so this name is taken and the
    // folder "/o/p/" is kept.
    EXPECT_TRUE(InPrintSetupHandler::ReplaceFileName(ZTWString(u"/o/p/out.ps"), ZTWString(u"a..b.ps"), result));
    EXPECT_EQ(result, ZTWString(u"/o/p/a..b.ps"));
}

// A host job with no output path prints into the file a receiver names.
TEST(InPrintSetupHandlerTest, AReceiversNameIsTheOutputPathWhenTheHostHasNone) {
    Fixture f;
    const std::filesystem::path before = std::filesystem::current_path();
    // A bare file name is resolved against the current folder, so the job is run from the
    // temporary one. The old folder is set again before the checks, and before the fixture removes
    // the temporary one.
    std::filesystem::current_path(f.folder.Path());
    f.second->supplied = ZTWString(u"flyer.ps");
    const HostPrint::Job job = f.Print("", true);
    std::filesystem::current_path(before);
    EXPECT_EQ(job.file, "flyer.ps");
    EXPECT_EQ(job.jobName, "flyer");
    EXPECT_TRUE(job.printed) << job.error;
    EXPECT_TRUE(std::filesystem::exists(f.folder.Local("flyer.ps")));
}

TEST(InPrintSetupHandlerTest, AReceiversPdfmarkTextGoesIntoThePostScriptAsItIsAndNamesNoFile) {
    Fixture f;
    // An operator after a mark's kind makes this pdfmark text, so it is not tried as a file name
    // even though it arrives through the same parameter.
    const char16_t *const marks = u"\n[ /Rect [0 0 10 10]\n/Subtype /Mark\n/SrcPg 1/dvakeyi 63/ANN pdfmark\n\n";
    f.second->supplied = ZTWString(marks);
    const HostPrint::Job job = f.Print(f.folder.Local("out.ps"), true);
    ASSERT_TRUE(job.printed) << job.error;
    EXPECT_EQ(job.file, f.folder.Local("out.ps"));
    EXPECT_EQ(job.jobName, "");
    // The text arrives unchanged, with its line breaks at both ends.
    EXPECT_EQ(job.pdfmarks, "\n[ /Rect [0 0 10 10]\n/Subtype /Mark\n/SrcPg 1/dvakeyi 63/ANN pdfmark\n\n");
    const std::string ps = testsupport::FileBytes(job.file);
    const size_t at = ps.find(job.pdfmarks);
    ASSERT_NE(at, std::string::npos);
    // The marks belong in the setup section, ahead of the pages they refer to.
    EXPECT_LT(ps.find("%%BeginSetup"), at);
    EXPECT_LT(at, ps.find("%%EndSetup"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.folder.Path()), {}), 1);
}

TEST(InPrintSetupHandlerTest, AReceiversNoDropsTheJobUnlessBatchPrintingRuns) {
    {
        Fixture f;
        f.first->answers["MayOutputDoc"] = 0;
        const HostPrint::Job job = f.Print(f.folder.Local("out.ps"), true);
        // The refusal ends the job at its first step: B is not asked, and neither receiver hears
        // of an output or its end.
        EXPECT_EQ(job.calls, std::vector<std::string>{"start"});
        EXPECT_FALSE(job.printed);
        EXPECT_EQ(f.session.journal, std::vector<std::string>{"A.MayOutputDoc"});
    }
    {
        Fixture f;
        f.first->answers["MayOutputDoc"] = 0;
        // Set after the fixture is built, because its batchPrinting member starts the test at 0.
        IxDocUtils::SetBatchPrinting(1);
        const HostPrint::Job job = f.Print(f.folder.Local("out.ps"), true);
        EXPECT_EQ(job.calls, kAllSteps);
        EXPECT_TRUE(job.printed);
        // A would still refuse, but with batch printing on the question is not put at all. The
        // calls about the end are made as usual.
        EXPECT_EQ(f.Count("A.MayOutputDoc"), 0u);
        EXPECT_EQ(f.Count("B.OnAfterOutputDoc"), 2u);
    }
}

TEST(InPrintSetupHandlerTest, PrintEndReportsTheEndOnceAndPrintFinishedAlways) {
    Fixture f;
    InterfacePtr<IPrintSetupProvider> handler(
        static_cast<IPrintSetupProvider *>(CreateObject(inid::kClassPrintService, IPrintSetupProvider::kDefaultIID)));
    ASSERT_TRUE(handler);
    // Of the six arguments the third comes back unchanged.
    EXPECT_EQ(handler->PassThrough(1, 2, 3, 4, 5, 6), 3);
    // Nothing stored yet: the end steps report nothing.
    handler->PrintEnd();
    handler->PrintFinished();
    EXPECT_TRUE(f.session.journal.empty());

    InterfacePtr<IPMUnknown> root(f.doc->Instantiate(f.doc->GetRootUID(), IDocumentState::kDefaultIID));
    // The same handler takes both rounds, so what it remembers of the first job must not keep it
    // from reporting the end of the second.
    for (bool endFirst : {true, false}) {
        f.session.journal.clear();
        bool16 answer = 1;
        handler->PrintStart(answer, root.get(), 0, 0, 0, 0);
        handler->SetupBegins(nullptr, nullptr);
        // Turns the progress flag on, which the end steps have to turn off again.
        handler->BeforePrinting(nullptr, nullptr, nullptr);
        EXPECT_TRUE(f.Printing());
        if (endFirst) {
            // The end is reported here and again by print finished, which makes 2.
            handler->PrintEnd();
            handler->PrintFinished();
        } else {
            // Print finished reports the end, and print end then finds it already reported and
            // stays silent, which makes 1.
            handler->PrintFinished();
            handler->PrintEnd();
        }
        // Print finished reports the end always; print end only while it was not reported.
        EXPECT_EQ(f.Count("A.OnAfterOutputDoc"), endFirst ? 2u : 1u) << endFirst;
        EXPECT_FALSE(f.Printing());
    }
}

// A receiver list that went by address alone would take D for C. In each round the swap happens
// during one of the three calls, and neither C nor D may be reached by that call.
TEST(InPrintSetupHandlerTest, AReceiverMadeDuringAnOutputCallAtTheAddressOfOneDeletedIsNotCalledByIt) {
    // The output calls in the order the handler makes them, each at the handler's step.
    const std::vector<std::string> operations{"MayOutputDoc", "OnBeforeOutputDoc", "OnAfterOutputDoc"};
    for (size_t changed = 0; changed < operations.size(); ++changed) {
        SCOPED_TRACE(operations[changed]);
        Fixture f;
        InterfacePtr<IPrintSetupProvider> handler(static_cast<IPrintSetupProvider *>(
            CreateObject(inid::kClassPrintService, IPrintSetupProvider::kDefaultIID)));
        ASSERT_TRUE(handler);
        InterfacePtr<IPMUnknown> root(f.doc->Instantiate(f.doc->GetRootUID(), IDocumentState::kDefaultIID));
        // C goes behind A and B; during A's call it is deleted and D, which would refuse the
        // output, is made at its address.
        testsupport::SameAddress<IxDocEventReceiver, 512> third;
        // The test means something only if both receivers really sit at the same address, so this
        // is checked first.
        ASSERT_EQ(static_cast<void *>(third.Make<OutputReceiver>(f.session.journal, "C")), third.Address());
        std::vector<std::string> expected;
        for (size_t i = 0; i < operations.size(); ++i) {
            if (i == changed) {
                // Set just before the step it belongs to, since the hook runs at A's next call. A
                // is first in the list, so the swap happens while C's turn is still to come.
                f.first->hook = [&] {
                    third.Make<OutputReceiver>(f.session.journal, "D")->answers["MayOutputDoc"] = 0;
                };
            }
            for (const char *name : {"A", "B", "C", "D"}) {
                // A and B get every call, C those before the swap and D those after it. With the
                // swap in OnBeforeOutputDoc (changed is 1), C gets MayOutputDoc, D gets
                // OnAfterOutputDoc and OnBeforeOutputDoc goes to A and B alone.
                const bool listed = (name[0] < 'C') || (name[0] == 'C' ? i < changed : i > changed);
                if (listed)
                    expected.push_back(std::string(name) + "." + operations[i]);
            }
            if (i == 0) {
                bool16 answer = 1;
                handler->PrintStart(answer, root.get(), 0, 0, 0, 0);
                // When the swap happens in this step, a call to D in C's place would turn the
                // answer to 0.
                EXPECT_EQ(answer, 1);
                handler->SetupBegins(nullptr, nullptr);
            } else if (i == 1) {
                handler->BeforePrinting(nullptr, nullptr, nullptr);
            } else {
                // Print finished is left out, because it would report the end a second time and
                // double the last entries.
                handler->PrintEnd();
            }
        }
        EXPECT_EQ(f.session.journal, expected);
        // The receiver at the shared address goes while the fixture's session still exists.
        third.Destroy();
    }
}

TEST(InPrintSetupHandlerTest, TheSetupCheckLooksAtTheFirstOptionWidgetOfTheDialog) {
    struct Case {
        ClassID widget;
        bool16 value;
        bool16 flag;
    };
    // A check box has no boolean data of that kind; kInvalidClass: a panel without widgets.
    for (const Case c : {Case{hostid::kClass_1D21C, 0, 1}, Case{hostid::kClass_1D21C, 1, 0},
                         Case{hostid::kClass_7F0024, 0, 0}, Case{kInvalidClass, 0, 0}}) {
        Fixture f;
        InterfacePtr<IPanelControlData> panel(
            static_cast<IPanelControlData *>(CreateObject(hostid::kClass_7F0021, IPanelControlData::kDefaultIID)));
        ASSERT_TRUE(panel);
        if (c.widget != kInvalidClass) {
            InterfacePtr<IControlView> widget(
                static_cast<IControlView *>(CreateObject(c.widget, IControlView::kDefaultIID)));
            ASSERT_TRUE(widget);
            // The check box has no such interface, so its value is not set and the table's 0 has
            // no effect there.
            if (InterfacePtr<IBooleanValue> value{widget.get(), IBooleanValue::kDefaultIID})
                value->Set(c.value);
            panel->AddWidget(widget.get(), -1, 0);
        }
        HostPrint::SetFirstPanel(panel.get());
        InterfacePtr<IPrintSetupProvider> handler(static_cast<IPrintSetupProvider *>(
            CreateObject(inid::kClassPrintService, IPrintSetupProvider::kDefaultIID)));
        handler->SetupBegins(nullptr, nullptr);
        handler->SetupCheck(nullptr, nullptr);
        // The handler keeps the result in a boolean value of its own, which is read here through
        // another interface of the same object.
        EXPECT_EQ(InterfacePtr<IBooleanValue>(handler.get(), IBooleanValue::kDefaultIID)->Get(), c.flag) << c.widget;
        // The host holds on to the panel between jobs, so it is taken away before the local
        // pointer lets go of it.
        HostPrint::SetFirstPanel(nullptr);
    }
}

} // namespace in_print_setup_handler_test
