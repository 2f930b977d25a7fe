// Printing a document with chosen settings and writing PostScript files through a print preset.
#include "host/document/documents/InDocUtils.h"

#include <string>

#include "base/core/object/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxExportUtils.h"
#include "ix/core/IxTexts.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/sys/FileSystem.h"

namespace in_doc_utils_print {

constexpr int32_t kUnknownError = 0x90002;
// The plug-in's own print service: its kind and its class.
constexpr uint32_t kPrintService = 0xA01;
constexpr uint8_t kDocumentSettingsFlags = 0xF2;
constexpr uint8_t kServiceSettingsFlags = 0xFE;
constexpr uint8_t kPresetFlags = 0xFF;

ZTWString &PresetName() {
    static ZTWString name;
    return name;
}

IDataBase *DataBaseOf(const IxUIDRef &document) {
    const UIDRef ref = IxUIDRefToUIDRef(document);
    IDataBase *db = ref.GetDataBase();
    return db && db->IsValidUID(ref.GetUID()) ? db : nullptr;
}

// The document's own print data (the object 0xE02 operation 17 names); null without.
IHostA15 *QueryDocumentPrintData(IDataBase *db) {
    InterfacePtr<IHostE02> document(static_cast<IHostE02 *>(db->Instantiate(db->GetRootUID(), IHostE02::kDefaultIID)));
    if (!document)
        return nullptr;
    const UIDRef ref = document->GetDocumentRef();
    if (!ref.GetDataBase() || !ref.GetDataBase()->IsValidUID(ref.GetUID()))
        return nullptr;
    return static_cast<IHostA15 *>(ref.GetDataBase()->Instantiate(ref.GetUID(), IHostA15::kDefaultIID));
}

// A new print data object that can name its document; null when either cannot be had.
IHostA15 *CreatePrintData() {
    InterfacePtr<IHostA15> data(static_cast<IHostA15 *>(CreateObject(hostid::kClass_A26, IHostA15::kDefaultIID)));
    InterfacePtr<IHost1004> owner(data.get(), IHost1004::kDefaultIID);
    if (!data || !owner)
        return nullptr;
    data->AddRef();
    return data.get();
}

void SetOwner(IHostA15 *data, IDataBase *db) {
    if (InterfacePtr<IHost1004> owner{data, IHost1004::kDefaultIID})
        owner->Set(UIDRef(db, db->GetRootUID()));
}

// Runs the set-print-data command; the runner's code (failure: the given one, or 0x90005).
int32_t SetPrintData(IDataBase *db, IHostA15 *data, int32_t failure) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_A2C));
    InterfacePtr<IHostA01> values(command.get(), IHostA01::kDefaultIID);
    if (!command || !values)
        return failure ? failure : kUnknownError;
    values->SetDocument(UIDRef(db, db->GetRootUID()));
    values->SetPrintData(data);
    return InCmdRunner::Process(command.get(), failure);
}

int32_t RunPrint(IDataBase *db, uint8_t flags, const UIDRef *preset, int32_t failure) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_A3F));
    InterfacePtr<IHostA01> values(command.get(), IHostA01::kDefaultIID);
    if (!command || !values)
        return failure ? failure : kUnknownError;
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
    if (text.IsEmpty())
        return true;
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) != 0)
        return false;
    out = InTextUtils::ToPMString(ZTWStringFromUTF8(ZTString(local.c_str())));
    return true;
}

} // namespace in_doc_utils_print

int32_t InDocUtils::PrintWithSettings(const IxUIDRef &document, int16_t *out, int32_t useDocumentSettings) {
    using namespace in_doc_utils_print;
    int32_t result = kUnknownError;
    // Only a print command that ran sets the value: callers take a non-zero value as printed.
    int16_t printed = 0;
    [&] {
        InterfacePtr<IHost120> services(static_cast<IHost120 *>(
            GetExecutionContextSession() ? GetExecutionContextSession()->QueryInterface(IHost120::kDefaultIID)
                                         : nullptr));
        InterfacePtr<IPMUnknown> service(
            services ? services->QueryServiceProvider(kPrintService, inid::kClassPrintService) : nullptr);
        InterfacePtr<IHost1003> serviceFlag(service.get(), IHost1003::kDefaultIID);
        InterfacePtr<IHostA15> serviceData(service.get(), IHostA15::kDefaultIID);
        if (!serviceFlag || !serviceData)
            return;
        IDataBase *db = DataBaseOf(document);
        InterfacePtr<IHostA15> own(db ? QueryDocumentPrintData(db) : nullptr);
        if (!own)
            return;
        InterfacePtr<IHostA15> saved(CreatePrintData());
        if (!saved)
            return;
        saved->CopyFrom(own.get(), 1);
        InterfacePtr<IHostA15> used(CreatePrintData());
        if (!used)
            return;
        used->CopyFrom(useDocumentSettings == 1 ? own.get() : serviceData.get(), 1);
        used->SetPageSelection(0);
        SetOwner(used.get(), db);
        (void)InTextUtils::RunDocumentTextUpdate(document);
        if (SetPrintData(db, used.get(), 0) != 0)
            return;
        const int32_t ran =
            RunPrint(db, useDocumentSettings == 1 ? kDocumentSettingsFlags : kServiceSettingsFlags, nullptr, 0);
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
    InterfacePtr<IHostAD027> flag(
        static_cast<IHostAD027 *>(db->Instantiate(IxUIDRefToUIDRef(document).GetUID(), IHostAD027::kDefaultIID)));
    return flag ? static_cast<int16_t>(flag->IsOutputInProgress()) : 0;
}

const ZTWString &InDocUtils::GetLastPrintPresetName() {
    return in_doc_utils_print::PresetName();
}

int32_t InDocUtils::WritePostScriptFile(const IxUIDRef &document, const IxPsExportSettings &settings) {
    using namespace in_doc_utils_print;
    constexpr int32_t kNoSetting = IxErr::POSTSCRIPT_SETTING_NOTEXIST;
    constexpr int32_t kCreate = IxErr::POSTSCRIPT_CREATE;
    IxExportUtils::SetLastPsExportSettings(settings);
    PresetName() = ZTWString();
    IDataBase *db = DataBaseOf(document);
    InterfacePtr<IHostE02> data(db ? static_cast<IHostE02 *>(db->Instantiate(db->GetRootUID(), IHostE02::kDefaultIID))
                                   : nullptr);
    if (!data)
        return kCreate;
    PMString file;
    if (!LocalPathText(settings.path, file))
        return kCreate;

    // Without presets there is nothing to print with: that is a failed output, not a success.
    InterfacePtr<IHostBD01> presets(static_cast<IHostBD01 *>(
        GetExecutionContextSession() ? GetExecutionContextSession()->QueryInterface(IHostBD01::kDefaultIID) : nullptr));
    if (!presets)
        return kCreate;
    // Names compare as the host's text, every character kept.
    const std::u16string wanted(settings.presetName.GetText(), static_cast<size_t>(settings.presetName.GetLength()));
    UIDRef preset;
    bool found = false;
    for (int32_t i = 0; i < presets->GetNumPresets() && !found; ++i) {
        PMString name;
        if (presets->GetNthPresetName(i, name) == 0 && name.GetUTF16() == wanted) {
            preset = presets->GetNthPresetRef(i);
            found = true;
        }
    }
    if (!found) {
        if (SubErrHand *handler = SubErrHand::GetInstance())
            handler->SetErrorText(ZTWideToString(settings.presetName, ZTCodePageMerged), kNoSetting);
        return kNoSetting;
    }
    PresetName() = settings.presetName;

    InterfacePtr<IHostA15> own(QueryDocumentPrintData(db));
    InterfacePtr<IHostA15> saved(own ? CreatePrintData() : nullptr);
    InterfacePtr<IHostA15> used(own ? CreatePrintData() : nullptr);
    if (!own || !saved || !used)
        return kCreate;
    saved->CopyFrom(own.get(), 1);
    used->CopyFrom(own.get(), 1);
    if (!settings.bySpreads) {
        InterfacePtr<IHost52C> pages(static_cast<IHost52C *>(db->Instantiate(db->GetRootUID(), IHost52C::kDefaultIID)));
        if (!pages)
            return kCreate;
        UIDList chosen(db);
        for (int32_t i = 0; i < pages->GetPageCount(); ++i) {
            if (i < settings.firstIndex || i > settings.lastIndex)
                continue;
            UID page = kInvalidUID;
            pages->GetPageUID(page, i);
            chosen.Append(page);
        }
        // A range that names no page of the document would print nothing.
        if (chosen.Length() == 0)
            return kCreate;
        PMString range;
        pages->GetPageRangeText(chosen, range, 1, 1, 0, 1, 0);
        used->SetPageRangeText(range);
    }
    used->SetOutputPath(file);
    used->SetAllPages(settings.bySpreads ? 1 : 0);
    used->SetPageSelection(settings.bySpreads ? 0 : 1);
    SetOwner(used.get(), db);
    (void)InTextUtils::RunDocumentTextUpdate(document);
    int32_t result = SetPrintData(db, used.get(), kCreate);
    if (result == 0)
        result = RunPrint(db, kPresetFlags, &preset, kCreate);
    // The run's output file and page range must not stay in the document's own settings.
    const int32_t restored = SetPrintData(db, saved.get(), kCreate);
    return result != 0 ? result : restored;
}
