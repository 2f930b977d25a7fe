/*
 * Runs print jobs: Print builds fresh print data and a page list, and PrintWith takes them through
 * the print-setup handlers and then writes PostScript, a spooled PDF or nothing. The handlers are
 * handed the same print data and job data that PrintWith reads afterwards, so what they set before
 * printing decides the output. What is kept between jobs sits in one PrintState, made on first use
 * and dropped when the host stops or Reset is called. PrintNow creates that state, while the
 * getters for the folders and the dialog count look without creating it.
 */
#include "platform/hostsim/io/HostPrint.h"
#include "platform/hostsim/model/documents/HostPresetImport.h"

#include <deque>
#include <string>
#include <memory>

#include "platform/hostsim/io/CompleteFile.h"
#include "platform/hostsim/io/PageRenderer.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/graphics/HostLinks.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CResponder.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace hostsim {

namespace {

// A local path (UTF-8) as the host's text.
PMString PrintPathText(const std::string &bytes) {
    std::u16string out;
    for (size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // The lead byte gives the sequence length; 0 marks a byte that cannot lead, such as a
        // continuation byte.
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > bytes.size()) {
            // Only one byte is skipped, so a three-byte sequence cut off after two bytes at the
            // end of the text becomes two replacement characters.
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte. For C3 A9, n is 2, the mask is 0x1F and
        // c starts at 3; the next byte adds 0x29, giving 0xE9.
        uint32_t c = n == 1 ? b : b & (0x7F >> n);
        for (size_t k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        // Code points beyond 16 bits need a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which
        // splits into D83D and DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
        i += n;
    }
    return PMString(out, PMString::kNoTranslate);
}

// The settings of one print job, or those a document keeps on its root. The object may also hold a
// counted reference to other print data, which it releases when it goes.
class PrintData final : public CPMUnknown<IPrintJobSettings> {
public:
    using CPMUnknown::CPMUnknown;
    ~PrintData() {
        if (fHeld)
            fHeld->Release();
    }
    // Copies the output, page and pdfmark settings but not the held print data, which stays with
    // its own object. Null or the object itself changes nothing. The second argument is not used.
    void CopyFrom(const IPrintJobSettings *other, int32_t) override {
        if (!other || other == this)
            return;
        fToFile = other->GetPrintToFile() != 0;
        fPath = other->GetOutputPath();
        fAllPages = other->GetAllPages() != 0;
        fSelection = other->GetPageSelection();
        fRange = other->GetPageRangeText();
        fPdfMarks = other->GetPdfMarks();
    }
    void SetPrintToFile(bool16 toFile) override { fToFile = toFile != 0; }
    bool16 GetPrintToFile() const override { return fToFile ? 1 : 0; }
    void SetOutputPath(const PMString &path) override { fPath = path; }
    PMString GetOutputPath() const override { return fPath; }
    void Hold(IPrintJobSettings *printData) override {
        // The new reference is taken before the old one is released, so holding the same object
        // again cannot destroy it in between.
        if (printData)
            printData->AddRef();
        if (fHeld)
            fHeld->Release();
        fHeld = printData;
    }
    // The caller receives its own reference and must release it; null when nothing is held.
    IPrintJobSettings *QueryHeld() const override {
        if (fHeld)
            fHeld->AddRef();
        return fHeld;
    }

    bool16 GetAllPages() const override { return fAllPages ? 1 : 0; }
    int32_t GetPageSelection() const override { return fSelection; }
    PMString GetPageRangeText() const override { return fRange; }
    void SetPageSelection(int32_t mode) override { fSelection = mode; }
    void SetPageRangeText(const PMString &text) override { fRange = text; }
    void SetAllPages(bool16 all) override { fAllPages = all != 0; }
    void SetPdfMarks(const PMString &text) override { fPdfMarks = text; }
    PMString GetPdfMarks() const override { return fPdfMarks; }

private:
    bool fToFile = false;
    PMString fPath;
    bool fAllPages = true;
    int32_t fSelection = 0;
    PMString fRange;
    PMString fPdfMarks;
    IPrintJobSettings *fHeld = nullptr;
};

// What a job tells its handlers and hears back: PrintWith sets the document, handlers may set a
// file and a name, and PrintWith reads those after the last call before output.
class PrintJobData final : public CPMUnknown<IPrintJobData> {
public:
    using CPMUnknown::CPMUnknown;
    IDataBase *GetDocument() const override { return fDocument; }
    void SetFile(const PMString &path) override { fFile = path; }
    void SetName(const PMString &name) override { fName = name; }
    IDataBase *fDocument = nullptr;
    PMString fFile;
    PMString fName;
};

// The session's printing state. It owns references to plug-in objects (the handlers and the first
// panel), so it has to go before the plug-ins do.
struct PrintState {
    // The number of registered classes when the handlers were collected; a different number makes
    // Handlers collect them again.
    size_t classes = 0;
    std::vector<InterfacePtr<IPrintSetupProvider>> handlers;
    InterfacePtr<IPMUnknown> firstPanel;
    BackgroundOutput background;
    std::string filePrinter;
    std::deque<bool> dialogAnswers;
    size_t dialogsShown = 0;
    std::string spoolFolder;
    // Counts spooled jobs for their file names; it starts again at 0 with a new state.
    size_t spooled = 0;
};

// A pointer rather than a plain static object, so that the state can be dropped and its absence
// tested.
std::unique_ptr<PrintState> &StateInstance() {
    static std::unique_ptr<PrintState> instance;
    return instance;
}

// Gives the state, making it when there is none. Each making registers a stop hook; after a Reset
// an earlier hook may find nothing left to drop, which does no harm.
PrintState &PrintNow() {
    auto &state = StateInstance();
    if (!state) {
        state = std::make_unique<PrintState>();
        // Before the plug-ins that made the handlers go.
        HostRuntime::Get().OnStop([] { StateInstance().reset(); });
    }
    return *state;
}

// The handlers of the print-setup service, made once per set of classes.
const std::vector<InterfacePtr<IPrintSetupProvider>> &Handlers() {
    PrintState &state = PrintNow();
    HostRuntime &rt = HostRuntime::Get();
    // An empty list is not taken as a cached answer, so the classes are searched again on each
    // call until a handler turns up.
    if (state.classes == rt.Classes().Size() && !state.handlers.empty())
        return state.handlers;
    state.handlers.clear();
    state.classes = rt.Classes().Size();
    for (ClassID cls : rt.Classes().InOrder()) {
        // Both interfaces are asked of the class first, so no provider object is fetched for
        // classes that cannot be handlers.
        if (!GetObjectModelInstance()->ClassHasInterface(cls, IPrintSetupProvider::kDefaultIID) ||
            !GetObjectModelInstance()->ClassHasInterface(cls, IK2ServiceProvider::kDefaultIID))
            continue;
        // The object the service registry hands out too, so a plug-in reads what its handler set.
        InterfacePtr<IK2ServiceProvider> provider(rt.QuerySharedServiceProvider(cls));
        // Other services may also carry the setup interface; the service ID decides.
        if (!provider || provider->GetServiceID() != hostid::kPrintSetupService)
            continue;
        state.handlers.emplace_back(provider.get(), IPrintSetupProvider::kDefaultIID);
    }
    return state.handlers;
}

class PrintPanels final : public CPMUnknown<IPrintPanelSource> {
public:
    using CPMUnknown::CPMUnknown;
    // Answers a counted reference that the caller must release, or null when no panel is set.
    IPMUnknown *QueryFirstPanel() const override {
        IPMUnknown *panel = PrintNow().firstPanel.get();
        if (panel)
            panel->AddRef();
        return panel;
    }
};

} // namespace

// Builds default print data around the path and gathers the pages spread by spread. With a null
// document the page list stays empty and PrintWith answers the error.
HostPrint::Job HostPrint::Print(IDataBase *document, const std::string &outputPath, bool printToFile) {
    InterfacePtr<IPrintJobSettings> data(
        static_cast<IPrintJobSettings *>(CreateObject(hostid::kClass_A26, IPrintJobSettings::kDefaultIID)));
    if (!data) {
        Job job;
        job.error = "printing needs a document";
        return job;
    }
    data->SetOutputPath(PrintPathText(outputPath));
    data->SetPrintToFile(printToFile);
    std::vector<UID> pages;
    if (document)
        for (UID spread : HostLayout::GetSpreads(document))
            for (UID page : HostLayout::GetPages(document, spread))
                pages.push_back(page);
    return PrintWith(document, data.get(), pages);
}

// Calls the handlers phase by phase: all of them finish one phase before the first enters the
// next. A job without document, print data or job data fails before any handler hears of it.
HostPrint::Job HostPrint::PrintWith(IDataBase *document, IPrintJobSettings *data, const std::vector<UID> &pages) {
    Job job;
    InterfacePtr<IPrintJobData> jobData(
        static_cast<IPrintJobData *>(CreateObject(hostid::kClass_7F11D2, IPrintJobData::kDefaultIID)));
    if (!document || !data || !jobData) {
        job.error = "printing needs a document";
        return job;
    }
    // The interface has setters but no getters for file and name, so the fields are reached
    // through the class itself. The cast needs the job-data class to be implemented by
    // PrintJobData.
    static_cast<PrintJobData *>(jobData.get())->fDocument = document;
    // The handlers stay made while they are called, whatever a call does to the classes.
    const std::vector<InterfacePtr<IPrintSetupProvider>> handlers = Handlers();
    InterfacePtr<IPMUnknown> root(document->Instantiate(document->GetRootUID(), IDocumentState::kDefaultIID));

    job.calls.push_back("start");
    // Starts as yes, and is read only after the loop, so every handler is asked even when an
    // earlier one has said no.
    bool16 answer = 1;
    for (const auto &h : handlers)
        h->PrintStart(answer, root.get(), 0, 0, 0, 0);
    // A dropped job leaves printed false and error empty, with "start" as its one call; print end
    // and print finished are not sent.
    if (!answer)
        return job;
    job.calls.push_back("begins");
    for (const auto &h : handlers)
        h->SetupBegins(nullptr, nullptr);
    job.calls.push_back("check");
    for (const auto &h : handlers)
        h->SetupCheck(nullptr, nullptr);
    job.calls.push_back("pass");
    for (const auto &h : handlers)
        (void)h->PassThrough(1, 2, 3, 4, 5, 6);
    job.calls.push_back("before");
    for (const auto &h : handlers)
        h->BeforePrinting(nullptr, data, jobData.get());
    // The links are checked once the document is marked as being output, so that a plug-in may
    // fetch what is missing before the pages are written.
    job.links = HostLinks::CheckDocument(document);

    // Read only now, since a handler may have changed the path or print-to-file in the calls
    // above.
    job.toFile = data->GetPrintToFile() != 0;
    job.file = data->GetOutputPath().GetUTF8String();
    job.jobFile = static_cast<PrintJobData *>(jobData.get())->fFile.GetUTF8String();
    job.jobName = static_cast<PrintJobData *>(jobData.get())->fName.GetUTF8String();
    job.pages = pages.size();
    if (job.toFile) {
        job.pdfmarks = data->GetPdfMarks().GetUTF8String();
        // Written under a temporary name, so that the file is whole once it has its name.
        const std::string partial = CompleteFile::TemporaryFor(job.file);
        // A copy, so the whole job goes by one setting of the background mode.
        const BackgroundOutput background = PrintNow().background;
        job.background = background.on;
        if (background.on && background.never) {
            // Nothing is drawn or written here, yet the job counts as printed.
            job.printed = true; // taken by the spooler, whose file never comes
        } else {
            // The pages are drawn at once even in background mode; only the naming of the file
            // waits.
            job.printed = PageRenderer::WriteFile(OutputKind::kPostScript, document, pages, partial, job.error, {},
                                                  job.pdfmarks);
            // With a delay, printed stays true although the file does not have its name yet;
            // without one, a failed publish turns printed false.
            if (job.printed && background.on)
                CompleteFile::PublishLater(partial, job.file, background.afterMilliseconds, {});
            else if (job.printed)
                job.printed = CompleteFile::Publish(partial, job.file, job.error);
        }
    } else if (const std::string folder = PrintNow().spoolFolder; !folder.empty()) {
        // The number is used up before writing, so a job that fails leaves a gap: if the first
        // fails, the next one writes print-2.pdf.
        const std::string target = folder + "/print-" + std::to_string(++PrintNow().spooled) + ".pdf";
        const std::string partial = CompleteFile::TemporaryFor(target);
        // Publishing is tried only after a whole write, and spooled is set only when both succeed.
        job.printed = PageRenderer::WriteFile(OutputKind::kPdf, document, pages, partial, job.error) &&
                      CompleteFile::Publish(partial, target, job.error);
        if (job.printed)
            job.spooled = target;
    } else {
        // The headless printer takes the job and keeps nothing of it.
        job.printed = true;
    }
    // Reached after failed output too, so handlers that were started can finish their work.
    job.calls.push_back("end");
    for (const auto &h : handlers)
        h->PrintEnd();
    job.calls.push_back("finished");
    for (const auto &h : handlers)
        h->PrintFinished();
    return job;
}

// The reference added here passes to the state, which releases the panel it had before. Null
// clears the panel.
void HostPrint::SetFirstPanel(IPMUnknown *panel) {
    if (panel)
        panel->AddRef();
    PrintNow().firstPanel.reset(panel);
}

BackgroundOutput &HostPrint::BackgroundMode() {
    return PrintNow().background;
}

void HostPrint::SetFilePrinter(const std::string &folder) {
    PrintNow().filePrinter = folder;
}

std::string HostPrint::FilePrinter() {
    // Asking creates no state; without one the answer is that no printer is chosen.
    return StateInstance() ? StateInstance()->filePrinter : std::string();
}

void HostPrint::QueuePrintDialogAnswer(bool print) {
    PrintNow().dialogAnswers.push_back(print);
}

// Counts the showing even when no answer is queued. With one queued true, the first call answers
// true, the second false, and the count is 2.
bool HostPrint::ShowPrintDialog() {
    PrintState &state = PrintNow();
    ++state.dialogsShown;
    if (state.dialogAnswers.empty())
        return false;
    const bool print = state.dialogAnswers.front();
    state.dialogAnswers.pop_front();
    return print;
}

size_t HostPrint::PrintDialogsShown() {
    return StateInstance() ? StateInstance()->dialogsShown : 0;
}

void HostPrint::SetSpoolFolder(const std::string &folder) {
    PrintNow().spoolFolder = folder;
}

std::string HostPrint::SpoolFolder() {
    return StateInstance() ? StateInstance()->spoolFolder : std::string();
}

// Drops the handlers, panel, queued answers, folders and counters together; the next use starts
// from defaults.
void HostPrint::Reset() {
    StateInstance().reset();
}

// Also brings in the print commands and the preset import, so one call registers all of printing.
void RegisterPrintImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<PrintData, IPrintJobSettings>(hostid::kImpl_7F11CE, "PrintData"), 0);
    table.Add(MakeFactoryRecord<PrintJobData, IPrintJobData>(hostid::kImpl_7F11D1, "PrintJobData"), 0);
    table.Add(MakeFactoryRecord<PrintPanels, IPrintPanelSource>(hostid::kImpl_7F11D3, "PrintPanels"), 0);
    RegisterPrintCommandImplementations(table);
    RegisterPresetImportImplementations(table);
}

} // namespace hostsim
