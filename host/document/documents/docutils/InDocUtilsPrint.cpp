// Printing a document with chosen settings and writing PostScript files through a print preset.
#include "host/document/documents/common/InDocUtils.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxExportUtils.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/sys/FileSystem.h"

namespace in_doc_utils_print {

// The plug-in's own print service: its kind and its class.
constexpr uint8_t kDocumentSettingsFlags = 0xF2;
// PrintWithSettings uses this for every useDocumentSettings value other than 1.
constexpr uint8_t kServiceSettingsFlags = 0xFE;
// Goes with a print preset; only WritePostScriptFile passes it.
constexpr uint8_t kPresetFlags = 0xFF;
// A user's print: the host shows its print dialog first.
constexpr uint8_t kUserPrintFlags = 0;

// One name for the whole process, not one for each document. GetLastPrintPresetName hands out a
// reference to it, so a caller who keeps that reference sees the next export change it.
ZTWString &PresetName() {
    static ZTWString name;
    return name;
}

// The documents whose export runs now.
std::vector<UIDRef> &Exporting() {
    // Made at the first call and kept until the program ends. SetExporting is its only writer, and
    // IsOutputRunning searches it.
    static std::vector<UIDRef> documents;
    return documents;
}

IDataBase *DataBaseOf(const IxUIDRef &document) {
    const UIDRef ref = IxUIDRefToUIDRef(document);
    IDataBase *db = ref.GetDataBase();
    // The reference must name a valid object as well as a database, so callers have a single null
    // test for both.
    return db && db->IsValidUID(ref.GetUID()) ? db : nullptr;
}

// The document's own print data (the object 0xE02 operation 17 names); null without.
IPrintJobSettings *QueryDocumentPrintData(IDataBase *db) {
    InterfacePtr<IDocumentState> document(
        static_cast<IDocumentState *>(db->Instantiate(db->GetRootUID(), IDocumentState::kDefaultIID)));
    if (!document)
        return nullptr;
    // The print settings hang on the object the document data refers to, which need not be the
    // root object, so its database and UID are checked too.
    const UIDRef ref = document->GetDocumentRef();
    if (!ref.GetDataBase() || !ref.GetDataBase()->IsValidUID(ref.GetUID()))
        return nullptr;
    return static_cast<IPrintJobSettings *>(
        ref.GetDataBase()->Instantiate(ref.GetUID(), IPrintJobSettings::kDefaultIID));
}

// A new print data object that can name its document; null when either cannot be had.
IPrintJobSettings *CreatePrintData() {
    InterfacePtr<IPrintJobSettings> data(
        static_cast<IPrintJobSettings *>(CreateObject(hostid::kClass_A26, IPrintJobSettings::kDefaultIID)));
    InterfacePtr<ICmdItemRefData> owner(data.get(), ICmdItemRefData::kDefaultIID);
    if (!data || !owner)
        return nullptr;
    // The local InterfacePtr gives up its reference on return. The extra one keeps the object
    // alive for the caller, who must release it; the callers here do so by wrapping the result in
    // an InterfacePtr.
    data->AddRef();
    return data.get();
}

void SetOwner(IPrintJobSettings *data, IDataBase *db) {
    // Names the root object of the database as the owner; without the interface nothing is set.
    if (InterfacePtr<ICmdItemRefData> owner{data, ICmdItemRefData::kDefaultIID})
        owner->Set(UIDRef(db, db->GetRootUID()));
}

// Runs the set-print-data command; the runner's code (failure: the given one, or 0x90005).
int32_t SetPrintData(IDataBase *db, IPrintJobSettings *data, int32_t failure) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_A2C));
    InterfacePtr<IPrintCmdSettings> values(command.get(), IPrintCmdSettings::kDefaultIID);
    // A failure of 0 means the caller named no code of its own, so UNKNOWN_ERROR stands in and the
    // result cannot be mistaken for success.
    if (!command || !values)
        return failure ? failure : InErr::UNKNOWN_ERROR;
    values->SetDocument(UIDRef(db, db->GetRootUID()));
    values->SetPrintData(data);
    return InCmdRunner::Process(command.get(), failure);
}

// Runs the print command on the document's root object. The flags choose the kind of print, and a
// null preset leaves the command without one. The print data must have been set beforehand through
// SetPrintData, as this command receives none.
int32_t RunPrint(IDataBase *db, uint8_t flags, const UIDRef *preset, int32_t failure) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_A3F));
    InterfacePtr<IPrintCmdSettings> values(command.get(), IPrintCmdSettings::kDefaultIID);
    if (!command || !values)
        return failure ? failure : InErr::UNKNOWN_ERROR;
    values->SetDocument(UIDRef(db, db->GetRootUID()));
    values->SetPrintFlags(flags);
    if (preset)
        values->SetPrintPreset(*preset);
    return InCmdRunner::Process(command.get(), failure);
}

// The local file of a system path; empty for an empty path, false when it names no local file.
bool LocalPathText(const ZTWPath &path, PMString &out) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    out = PMString();
    // An empty path is accepted and leaves out empty, so the export goes on with an empty output
    // path.
    if (text.IsEmpty())
        return true;
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) != 0)
        return false;
    out = InTextUtils::ToPMString(ZTWStringFromUTF8(ZTString(local.c_str())));
    return true;
}

} // namespace in_doc_utils_print

// Swaps the document's print settings for a copy of its own or the print service's, prints, and
// puts the saved ones back. The result is 0 only if both the print and the restoring succeeded.
int32_t InDocUtils::PrintWithSettings(const IxUIDRef &document, int16_t *out, int32_t useDocumentSettings) {
    using namespace in_doc_utils_print;
    int32_t result = InErr::UNKNOWN_ERROR;
    // Only a print command that ran sets the value: callers take a non-zero value as printed.
    int16_t printed = 0;
    // The work sits in a lambda so that each early return still reaches the assignment of out
    // below.
    [&] {
        InterfacePtr<IServiceLookup> services(static_cast<IServiceLookup *>(
            GetExecutionContextSession() ? GetExecutionContextSession()->QueryInterface(IServiceLookup::kDefaultIID)
                                         : nullptr));
        InterfacePtr<IPMUnknown> service(
            services ? services->QueryServiceProvider(hostid::kPrintSetupService, inid::kClassPrintService) : nullptr);
        InterfacePtr<IBooleanValue> serviceFlag(service.get(), IBooleanValue::kDefaultIID);
        InterfacePtr<IPrintJobSettings> serviceData(service.get(), IPrintJobSettings::kDefaultIID);
        // Both interfaces are needed whichever settings are chosen, since the value reported as
        // printed is read from the service's flag.
        if (!serviceFlag || !serviceData)
            return;
        IDataBase *db = DataBaseOf(document);
        InterfacePtr<IPrintJobSettings> own(db ? QueryDocumentPrintData(db) : nullptr);
        if (!own)
            return;
        InterfacePtr<IPrintJobSettings> saved(CreatePrintData());
        if (!saved)
            return;
        // The saved copy is taken before any command changes the settings, as own is the
        // document's live object.
        saved->CopyFrom(own.get(), 1);
        InterfacePtr<IPrintJobSettings> used(CreatePrintData());
        if (!used)
            return;
        // Work goes on a copy, so the changes below touch neither the service's data nor the
        // document's until the command runs.
        used->CopyFrom(useDocumentSettings == 1 ? own.get() : serviceData.get(), 1);
        used->SetPageSelection(0);
        SetOwner(used.get(), db);
        ZTDiscard(InTextUtils::RunDocumentTextUpdate(document), "text not updated prints as it stands");
        // If the new settings could not be set there is no print, and the restoring step is
        // skipped as well.
        if (SetPrintData(db, used.get(), 0) != 0)
            return;
        const int32_t ran =
            RunPrint(db, useDocumentSettings == 1 ? kDocumentSettingsFlags : kServiceSettingsFlags, nullptr, 0);
        // The flag is read only after a print that ran. It is reported even if restoring then
        // fails, so out can be non-zero while the result is an error.
        if (ran == 0)
            printed = static_cast<int16_t>(serviceFlag->Get());
        // The document's own settings come back whether or not the print ran.
        if (SetPrintData(db, saved.get(), 0) == 0 && ran == 0)
            result = 0;
    }();
    if (out)
        *out = printed;
    return result;
}

int32_t InDocUtils::PrintDocument(const IxUIDRef &document, int16_t &cancelled) {
    using namespace in_doc_utils_print;
    cancelled = 0;
    IDataBase *db = DataBaseOf(document);
    if (!db)
        return InErr::UNKNOWN_ERROR;
    ZTDiscard(InTextUtils::RunDocumentTextUpdate(document), "text not updated prints as it stands");
    const int32_t ran = RunPrint(db, kUserPrintFlags, nullptr, InErr::UNKNOWN_ERROR);
    // A user who cancels is no failure: the code becomes 0 and cancelled tells the two outcomes
    // apart.
    if (ran == ZTErr::CMDCANC) {
        cancelled = 1;
        return 0;
    }
    return ran;
}

int32_t InDocUtils::PrintWithDocumentSettings(const IxUIDRef &document, int16_t *out) {
    return PrintWithSettings(document, out, 1);
}

int32_t InDocUtils::PrintWithServiceSettings(const IxUIDRef &document) {
    return PrintWithSettings(document, nullptr, 0);
}

int32_t InDocUtils::IsPrinting(const IxUIDRef &document) {
    IDataBase *db = in_doc_utils_print::DataBaseOf(document);
    if (!db)
        return 0;
    InterfacePtr<IOutputProgressFlag> flag(static_cast<IOutputProgressFlag *>(
        db->Instantiate(IxUIDRefToUIDRef(document).GetUID(), IOutputProgressFlag::kDefaultIID)));
    // An object without the progress interface counts as not printing.
    return flag ? static_cast<int16_t>(flag->IsOutputInProgress()) : 0;
}

// Keeps at most one entry for each document: a second start adds nothing, and an end without a
// start removes nothing. Starts are not counted, so a single end clears the mark after several
// starts.
void InDocUtils::SetExporting(const IxUIDRef &document, bool exporting) {
    const UIDRef ref = IxUIDRefToUIDRef(document);
    if (!ref.GetDataBase())
        return;
    std::vector<UIDRef> &list = in_doc_utils_print::Exporting();
    const auto at = std::find(list.begin(), list.end(), ref);
    if (exporting && at == list.end())
        list.push_back(ref);
    else if (!exporting && at != list.end())
        list.erase(at);
}

// Gives 1 for either kind of output: a print the host reports on the document, or an export marked
// through SetExporting.
int32_t InDocUtils::IsOutputRunning(const IxUIDRef &document) {
    if (IsPrinting(document) != 0)
        return 1;
    const UIDRef ref = IxUIDRefToUIDRef(document);
    const std::vector<UIDRef> &list = in_doc_utils_print::Exporting();
    // The database test comes first, so a reference without one is never looked up.
    return ref.GetDataBase() && std::find(list.begin(), list.end(), ref) != list.end() ? 1 : 0;
}

const ZTWString &InDocUtils::GetLastPrintPresetName() {
    return in_doc_utils_print::PresetName();
}

// Finds the preset by name, sets the output file and pages on a copy of the document's print data,
// runs the print with that preset, then restores the saved data.
int32_t InDocUtils::WritePostScriptFile(const IxUIDRef &document, const IxPsExportSettings &settings) {
    using namespace in_doc_utils_print;
    // The settings are remembered and the preset name is cleared before any check, so a call that
    // fails before finding its preset leaves an empty last name.
    IxExportUtils::SetLastPsExportSettings(settings);
    PresetName() = ZTWString();
    IDataBase *db = DataBaseOf(document);
    InterfacePtr<IDocumentState> data(
        db ? static_cast<IDocumentState *>(db->Instantiate(db->GetRootUID(), IDocumentState::kDefaultIID)) : nullptr);
    if (!data)
        return IxErr::POSTSCRIPT_CREATE;
    PMString file;
    if (!LocalPathText(settings.path, file))
        return IxErr::POSTSCRIPT_CREATE;

    // Without presets there is nothing to print with: that is a failed output, not a success.
    InterfacePtr<IPrintPresetRoster> presets(static_cast<IPrintPresetRoster *>(
        GetExecutionContextSession() ? GetExecutionContextSession()->QueryInterface(IPrintPresetRoster::kDefaultIID)
                                     : nullptr));
    if (!presets)
        return IxErr::POSTSCRIPT_CREATE;
    // Names compare as the host's text, every character kept.
    const std::u16string wanted(settings.presetName.GetText(), static_cast<size_t>(settings.presetName.GetLength()));
    UIDRef preset;
    bool found = false;
    // The first preset with the exact name wins. One whose name cannot be read is passed over.
    for (int32_t i = 0; i < presets->GetNumPresets() && !found; ++i) {
        PMString name;
        if (presets->GetNthPresetName(i, name) == 0 && name.GetUTF16() == wanted) {
            preset = presets->GetNthPresetRef(i);
            found = true;
        }
    }
    if (!found) {
        // The name asked for goes to the error handler as detail text, so that the message can
        // show which preset is missing.
        if (SubErrHand *handler = SubErrHand::GetInstance())
            handler->SetErrorText(ZTWideToString(settings.presetName, ZTCodePageMerged),
                                  IxErr::POSTSCRIPT_SETTING_NOTEXIST);
        return IxErr::POSTSCRIPT_SETTING_NOTEXIST;
    }
    PresetName() = settings.presetName;

    InterfacePtr<IPrintJobSettings> own(QueryDocumentPrintData(db));
    InterfacePtr<IPrintJobSettings> saved(own ? CreatePrintData() : nullptr);
    InterfacePtr<IPrintJobSettings> used(own ? CreatePrintData() : nullptr);
    // Checked before any command runs, so these failures leave the document's settings untouched
    // and need no restoring.
    if (!own || !saved || !used)
        return IxErr::POSTSCRIPT_CREATE;
    saved->CopyFrom(own.get(), 1);
    used->CopyFrom(own.get(), 1);
    if (!settings.bySpreads) {
        InterfacePtr<IDocPageRoster> pages(
            static_cast<IDocPageRoster *>(db->Instantiate(db->GetRootUID(), IDocPageRoster::kDefaultIID)));
        if (!pages)
            return IxErr::POSTSCRIPT_CREATE;
        UIDList chosen(db);
        for (int32_t i = 0; i < pages->GetPageCount(); ++i) {
            // Indexes count from 0 and both ends are included. In a document of five pages, 1 to 3
            // takes the second to fourth page, and 3 to 9 takes only the last two.
            if (i < settings.firstIndex || i > settings.lastIndex)
                continue;
            UID page = kInvalidUID;
            pages->GetPageUID(page, i);
            chosen.Append(page);
        }
        // A range that names no page of the document would print nothing.
        if (chosen.Length() == 0)
            return IxErr::POSTSCRIPT_CREATE;
        PMString range;
        // The host builds the range text from the chosen pages, so it need not be put together
        // from indexes here.
        pages->GetPageRangeText(chosen, range, 1, 1, 0, 1, 0);
        used->SetPageRangeText(range);
    }
    used->SetOutputPath(file);
    // Output by spreads asks for all pages with page selection 0 and ignores the index range;
    // otherwise the range text set above applies with page selection 1.
    used->SetAllPages(settings.bySpreads ? 1 : 0);
    used->SetPageSelection(settings.bySpreads ? 0 : 1);
    SetOwner(used.get(), db);
    // Comes before the print commands, so that updated text is what gets printed.
    ZTDiscard(InTextUtils::RunDocumentTextUpdate(document), "text not updated prints as it stands");
    int32_t result = SetPrintData(db, used.get(), IxErr::POSTSCRIPT_CREATE);
    if (result == 0)
        result = RunPrint(db, kPresetFlags, &preset, IxErr::POSTSCRIPT_CREATE);
    // The run's output file and page range must not stay in the document's own settings.
    const int32_t restored = SetPrintData(db, saved.get(), IxErr::POSTSCRIPT_CREATE);
    // Restoring is tried even after a failed print. The print's code comes first, and a failed
    // restore is reported only when the print itself succeeded.
    return result != 0 ? result : restored;
}
