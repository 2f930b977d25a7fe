/*
 * Holds the set-print-data and print commands and the session's list of print presets. Both
 * commands read a PrintCmdData on their own boss and find the document's print data on the
 * document's root. The print command works on a copy of that data, settles the output file and the
 * pages, and hands them to HostPrint::PrintWith; printed, failed and cancelled jobs are noted in a
 * list of runs. Commands report failure through the global error code. The presets are named
 * objects in the session database, with the profile file's entries loaded when the list is first
 * used.
 */
#include "platform/hostsim/io/HostPrintCommands.h"

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/PageRange.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/sys/Utf8.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace hostsim {

namespace {

// Lives as long as the process, not the session, so runs pile up until Reset clears them.
std::vector<HostPrintCommands::Run> &RunsNow() {
    static std::vector<HostPrintCommands::Run> runs;
    return runs;
}

// Do returns nothing, so the global error code with this message is how a caller learns of a
// failure.
void PrintFail(const std::string &text) {
    PMString message(psys::Utf8ToUtf16(text).c_str(), PMString::kNoTranslate);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// The arguments of either command. The fields are public because the commands read them directly
// through DataOf.
class PrintCmdData final : public CPMUnknown<IPrintCmdSettings> {
public:
    using CPMUnknown::CPMUnknown;
    void SetDocument(const UIDRef &document) override { fDocument = document; }
    void SetPrintData(IPrintJobSettings *printData) override {
        // The reference added here passes to fData, which keeps the print data alive until the
        // command has run; null clears it.
        if (printData)
            printData->AddRef();
        fData.reset(printData);
    }
    void SetPrintFlags(uint8_t flags) override { fFlags = flags; }
    void SetPrintPreset(const UIDRef &preset) override { fPreset = preset; }

    UIDRef fDocument;
    InterfacePtr<IPrintJobSettings> fData;
    uint8_t fFlags = 0;
    UIDRef fPreset;
};

// Gives a borrowed pointer, valid while the command's boss lives; null when the boss has no such
// data.
const PrintCmdData *DataOf(IPMUnknown *boss) {
    InterfacePtr<IPrintCmdSettings> data(boss, IPrintCmdSettings::kDefaultIID);
    return static_cast<const PrintCmdData *>(data.get()); // the command keeps it
}

// The print data of the document the command names; null without.
IPrintJobSettings *QueryDocumentPrintData(const UIDRef &document) {
    IDataBase *db = document.GetDataBase();
    // The UID is only checked for validity; the print data itself is always taken from the
    // database root. The caller must release what it gets.
    if (!db || !db->IsValidUID(document.GetUID()))
        return nullptr;
    return static_cast<IPrintJobSettings *>(db->Instantiate(db->GetRootUID(), IPrintJobSettings::kDefaultIID));
}

// Overwrites the print data kept with a document by that given to the command.
class SetPrintDataCmd final : public Command {
public:
    explicit SetPrintDataCmd(IPMUnknown *boss) : Command(boss) {}
    void SetUpTarget() override {
        if (const PrintCmdData *data = DataOf(GetBoss()))
            SetTarget(data->fDocument.GetDataBase());
    }
    void Do() override {
        const PrintCmdData *data = DataOf(GetBoss());
        InterfacePtr<IPrintJobSettings> own(data ? QueryDocumentPrintData(data->fDocument) : nullptr);
        if (!own || !data->fData) {
            PrintFail("the set-print-data command needs a document and print data");
            return;
        }
        // Copied by value, so later changes to the caller's print data do not reach the document.
        own->CopyFrom(data->fData.get(), 1);
    }
};

// Gives an empty name for a missing database, UID or name interface, which PrintCmd takes to mean
// that the preset does not exist.
std::u16string PresetName(const UIDRef &preset) {
    IDataBase *db = preset.GetDataBase();
    if (!db || !db->IsValidUID(preset.GetUID()))
        return {};
    InterfacePtr<IPrintPresetName> name(
        static_cast<IPrintPresetName *>(db->Instantiate(preset.GetUID(), IPrintPresetName::kDefaultIID)));
    return name ? name->GetName().GetUTF16() : std::u16string();
}

// Prints a document by its own print data. Failures before PrintWith (no document, an unknown
// preset, no pages) set the error and leave no run behind, while a cancelled dialog does leave
// one.
class PrintCmd final : public Command {
public:
    explicit PrintCmd(IPMUnknown *boss) : Command(boss) {}
    void SetUpTarget() override {
        if (const PrintCmdData *data = DataOf(GetBoss()))
            SetTarget(data->fDocument.GetDataBase());
    }
    void Do() override {
        const PrintCmdData *data = DataOf(GetBoss());
        InterfacePtr<IPrintJobSettings> own(data ? QueryDocumentPrintData(data->fDocument) : nullptr);
        InterfacePtr<IPrintJobSettings> job(
            static_cast<IPrintJobSettings *>(CreateObject(hostid::kClass_A26, IPrintJobSettings::kDefaultIID)));
        if (!own || !job) {
            PrintFail("the print command needs a document");
            return;
        }
        IDataBase *db = data->fDocument.GetDataBase();
        HostPrintCommands::Run run;
        run.flags = data->fFlags;
        // A command without a preset is fine, but a preset that is named must exist. Just its name
        // goes into the run; the settings come from the document.
        if (data->fPreset.GetDataBase()) {
            run.preset = PresetName(data->fPreset);
            if (run.preset.empty()) {
                PrintFail("the print command's preset does not exist");
                return;
            }
        }
        // The dialog is shown only for exactly these flags, so other prints use up no queued
        // answer.
        if (run.flags == HostPrintCommands::kUserPrintFlags && !HostPrint::ShowPrintDialog()) {
            run.cancelled = true;
            RunsNow().push_back(run);
            // Cancelling sets its own code rather than a failure, so a caller can tell the two
            // apart.
            ErrorUtils::PMSetGlobalErrorCode(kCancel, nullptr);
            return;
        }
        // The job gets a copy, so neither the file chosen below nor a handler's changes are
        // written back to the document.
        job->CopyFrom(own.get(), 1);
        // A file printer takes a job that names no file of its own.
        const std::string printer = HostPrint::FilePrinter();
        // With the printer folder /out and no path in the document's data, the job goes to
        // /out/Untitled.ps. PrintWith reads the path after the handlers ran, so one of them can
        // still rename it.
        if (own->GetOutputPath().IsEmpty() && !printer.empty())
            job->SetOutputPath(PMString(psys::Utf8ToUtf16(printer + "/Untitled.ps").c_str(), PMString::kNoTranslate));
        // Having a path decides, whatever flag was copied from the document: no path means the
        // headless printer.
        job->SetPrintToFile(!job->GetOutputPath().IsEmpty());
        std::vector<UID> pages;
        for (UID spread : HostLayout::GetSpreads(db))
            for (UID page : HostLayout::GetPages(db, spread))
                pages.push_back(page);
        // The range text counts only in selection mode 1; otherwise it is ignored and all pages
        // print.
        if (own->GetPageSelection() == 1)
            pages = PageRange::Pages(pages, own->GetPageRangeText().GetUTF16());
        if (pages.empty()) {
            PrintFail("the print command has no pages to print");
            return;
        }
        run.job = HostPrint::PrintWith(db, job.get(), pages);
        // Noted before the result is looked at, so a failed job can be found among the runs too.
        RunsNow().push_back(run);
        // The error is empty when a handler said no at print start, hence the message without a
        // reason.
        if (!run.job.printed)
            PrintFail(run.job.error.empty() ? "the print job did not run"
                                            : "the print job did not run: " + run.job.error);
    }
};

class PrintPresetName final : public CPMUnknown<IPrintPresetName> {
public:
    using CPMUnknown::CPMUnknown;
    PMString GetName() const override { return fName; }
    void SetName(const PMString &name) override { fName = name; }

private:
    PMString fName;
};

// The session's presets: objects of the session database in list order, the profile's first.
class PrintPresetList final : public CPMUnknown<IPrintPresetRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetNumPresets() const override { return static_cast<int32_t>(Presets().size()); }
    // Answers 0 for success and 1 for an index out of range, with the name emptied first in either
    // case.
    int32_t GetNthPresetName(int32_t index, PMString &name) const override {
        name = PMString();
        const UIDRef ref = GetNthPresetRef(index);
        if (!ref.GetDataBase())
            return 1;
        name = PMString(PresetName(ref), PMString::kNoTranslate);
        return 0;
    }
    UIDRef GetNthPresetRef(int32_t index) const override {
        // GetNumPresets loads the profile's presets when needed, so it must run before fPresets is
        // read directly.
        if (index < 0 || index >= GetNumPresets())
            return UIDRef();
        return UIDRef(HostRuntime::Get().SessionDataBase(), fPresets[static_cast<size_t>(index)]);
    }
    int32_t AddPreset(const PMString &name) override { return Add(name, false); }
    // Answers 0 for a fixed preset and also for an index out of range, which lets RemovePreset
    // rely on it for both.
    bool16 IsPresetRemovable(int32_t index) const override {
        return index >= 0 && index < GetNumPresets() && !fFixed[static_cast<size_t>(index)] ? 1 : 0;
    }
    int32_t RemovePreset(int32_t index) override {
        if (!IsPresetRemovable(index))
            return 1;
        if (HostDataBase *db = HostRuntime::Get().SessionDataBase())
            (void)db->DeleteUID(fPresets[static_cast<size_t>(index)]);
        // The two lists run in step, so both lose the same entry. Later presets move down: after
        // removing index 1, the former index 2 is 1.
        fPresets.erase(fPresets.begin() + index);
        fFixed.erase(fFixed.begin() + index);
        return 0;
    }
    int32_t AddFixedPreset(const PMString &name) override { return Add(name, true); }

private:
    // The presets, the profile's loaded on first use.
    const std::vector<UID> &Presets() const {
        if (!fLoaded) {
            // Set before loading, because Add asks GetNumPresets, which comes back here; set
            // afterwards, the calls would never end.
            fLoaded = true;
            // Loading happens behind const getters, so the list has to be changed through a
            // non-const pointer.
            auto *self = const_cast<PrintPresetList *>(this);
            for (const std::u16string &name : HostPrintCommands::ReadProfilePresets())
                (void)self->Add(PMString(name, PMString::kNoTranslate), false);
        }
        return fPresets;
    }
    // Adds at the end and answers 0, or 1 for an empty name, a name already listed or a missing
    // session database.
    int32_t Add(const PMString &name, bool fixed) {
        if (name.IsEmpty())
            return 1;
        // The first count also loads the profile, so its presets come before the one being added
        // and a clash with them is noticed.
        for (int32_t i = 0; i < GetNumPresets(); ++i)
            if (PresetName(GetNthPresetRef(i)) == name.GetUTF16())
                return 1;
        HostDataBase *db = HostRuntime::Get().SessionDataBase();
        const UID uid = db ? db->NewUID(hostid::kClass_7F2001) : kInvalidUID;
        InterfacePtr<IPrintPresetName> named(
            uid == kInvalidUID ? nullptr
                               : static_cast<IPrintPresetName *>(db->Instantiate(uid, IPrintPresetName::kDefaultIID)));
        if (!named)
            return 1;
        named->SetName(name);
        // The preset is listed only once its object exists and has its name; both lists grow
        // together.
        fPresets.push_back(uid);
        fFixed.push_back(fixed);
        return 0;
    }

    mutable bool fLoaded = false;
    std::vector<UID> fPresets;
    std::vector<bool> fFixed;
};

} // namespace

const std::vector<HostPrintCommands::Run> &HostPrintCommands::Runs() {
    return RunsNow();
}

void HostPrintCommands::Reset() {
    RunsNow().clear();
}

std::string HostPrintCommands::ProfileFile() {
    const char *folder = std::getenv("VESK_HOSTSIM_PROFILE");
    // An unset or empty variable means no profile, answered as an empty path.
    return folder && *folder ? std::string(folder) + "/print-presets.tsv" : std::string();
}

std::vector<std::u16string> HostPrintCommands::ReadProfilePresets() {
    std::vector<std::u16string> names;
    const std::string file = ProfileFile();
    std::ifstream in(file.empty() ? std::string() : file);
    std::string line;
    // A file that could not be opened ends the loop at once and gives no names.
    while (std::getline(in, line)) {
        // Lines may end in CR LF; without this the CR would become part of the name.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // For "preset", a tab and "Draft", tab is 6 and the name is "Draft". The whole text before
        // the tab must match, so "presets" is skipped.
        const size_t tab = line.find('\t');
        // A line the host cannot read is left out, as are names with another tab.
        if (tab == std::string::npos || line.compare(0, tab, "preset") != 0)
            continue;
        const std::string name = line.substr(tab + 1);
        if (name.empty() || name.find('\t') != std::string::npos)
            continue;
        names.push_back(psys::Utf8ToUtf16(name));
    }
    return names;
}

// False when the session has no preset list or the list refuses the name, as it does for one
// already there.
bool HostPrintCommands::AddPreset(const std::u16string &name) {
    InterfacePtr<IPrintPresetRoster> presets(HostRuntime::Get().Session(), IPrintPresetRoster::kDefaultIID);
    return presets && presets->AddPreset(PMString(name, PMString::kNoTranslate)) == 0;
}

void RegisterPrintCommandImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<PrintPresetList, IPrintPresetRoster>(hostid::kImpl_7F2000, "PrintPresetList"), 0);
    table.Add(MakeFactoryRecord<PrintPresetName, IPrintPresetName>(hostid::kImpl_7F2003, "PrintPresetName"), 0);
    table.Add(MakeFactoryRecord<PrintCmdData, IPrintCmdSettings>(hostid::kImpl_7F2004, "PrintCmdData"), 0);
    table.Add(MakeFactoryRecord<SetPrintDataCmd, ICommand>(hostid::kImpl_7F2005, "SetPrintDataCmd"), 0);
    table.Add(MakeFactoryRecord<PrintCmd, ICommand>(hostid::kImpl_7F2006, "PrintCmd"), 0);
}

} // namespace hostsim
