#include "host/document/documents/output/InExportUtils.h"

#include <string>

#include "base/core/string/ZTUtf8.h"

#include "host/core/InCmdRunner.h"
#include "ix/objects/InErrors.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/common/InDocData.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/StreamUtil.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/sys/FileSystem.h"

namespace in_export_utils_swf {

// '????': the export's file type and creator.
constexpr uint32_t kAnyCode = 0x3F3F3F3F;
constexpr uint32_t kLazyWriteMode = 10;

// The spreads (or pages) of the document whose index lies in the range.
UIDList RangeItems(const UIDRef &doc, const IxSwfExportSettings &settings) {
    IDataBase *db = doc.GetDataBase();
    UIDList items(db);
    if (settings.bySpreads) {
        InterfacePtr<IDocSpreadRoster> spreads(
            static_cast<IDocSpreadRoster *>(db->Instantiate(doc.GetUID(), IDocSpreadRoster::kDefaultIID)));
        for (int32_t i = 0; spreads && i < spreads->GetSpreadCount(); ++i) {
            if (i >= settings.firstIndex && i <= settings.lastIndex)
                items.Append(spreads->GetNthSpreadUID(i));
        }
    } else {
        InterfacePtr<IDocPageRoster> pages(
            static_cast<IDocPageRoster *>(db->Instantiate(doc.GetUID(), IDocPageRoster::kDefaultIID)));
        for (int32_t i = 0; pages && i < pages->GetPageCount(); ++i) {
            UID page = kInvalidUID;
            pages->GetPageUID(page, i);
            if (i >= settings.firstIndex && i <= settings.lastIndex)
                items.Append(page);
        }
    }
    return items;
}

// The host file of a path's Windows text, mapped to the local file system and handed to the host
// as its text (not translatable).
IDFile HostFile(const ZTWString &text) {
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) != 0)
        return IDFile();
    const ZTWString wide = ZTWStringFromUTF8(ZTString(local.c_str()));
    IDFile file;
    (void)FileUtils::PMStringToSysFile(
        &file,
        PMString(std::u16string_view(wide.GetText(), static_cast<size_t>(wide.GetLength())), PMString::kNoTranslate));
    return file;
}

int32_t RunExport(const UIDRef &doc, const IxSwfExportSettings &settings, const ZTWPath &partial) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kCommand_20504));
    InterfacePtr<IDocumentState> document(
        static_cast<IDocumentState *>(doc.GetDataBase()->Instantiate(doc.GetUID(), IDocumentState::kDefaultIID)));
    if (!command || !document)
        return InErr::COMMAND_FAILED;
    command->SetItemList(RangeItems(doc, settings));

    const IDFile file = HostFile(partial.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamWriteLazy(file, kLazyWriteMode, kAnyCode, kAnyCode));
    if (InterfacePtr<ISwfOutputStream> target{command.get(), ISwfOutputStream::kDefaultIID}) {
        target->SetStream(stream.get());
        target->SetSecondSetting(0);
    }
    // The workspace keeps the changed preferences, as the host's own export would.
    InterfacePtr<ISwfOutputOptions> prefs(GetExecutionContextSession(), ISwfOutputOptions::kDefaultIID);
    if (prefs) {
        prefs->SetFirstSetting(0);
        prefs->SetSecondSetting(0);
        if (settings.resolution >= 72 && settings.resolution <= 300)
            prefs->SetResolution(settings.resolution);
        if (InterfacePtr<ISwfOutputOptions> own{command.get(), ISwfOutputOptions::kDefaultIID})
            own->CopyFrom(prefs.get());
    }
    const bool showAlerts = CAlert::GetShowAlerts();
    CAlert::SetShowAlerts(false);
    int32_t result = InCmdRunner::Process(command.get(), InErr::COMMAND_FAILED);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess, nullptr);
    CAlert::SetShowAlerts(showAlerts);
    // The command holds the stream too: the file is complete once both let go.
    if (InterfacePtr<ISwfOutputStream> target{command.get(), ISwfOutputStream::kDefaultIID})
        target->SetStream(nullptr);
    stream.reset();
    command.reset();
    if (result != 0 && settings.tolerateErrors && partial.Exists())
        result = 0;
    return result;
}

} // namespace in_export_utils_swf

int32_t InExportUtils::ExportSwf(const IxUIDRef &document, const IxSwfExportSettings &settings) {
    ClearLastExportExtents();
    const UIDRef doc = IxUIDRefToUIDRef(document);
    if (!doc.GetDataBase())
        return InErr::COMMAND_FAILED;
    bool wasSuppressed = false;
    const bool hasFlag = InDocData::GetFlag(doc, InDocData::kObserverSuppressed, wasSuppressed);
    if (hasFlag)
        (void)InDocData::SetFlag(doc, InDocData::kObserverSuppressed, true);
    int32_t result = 0;
    {
        InLimitUtils::IgnoreTextLimit limits(1);
        InLimitUtils::IgnoreTextLimit::SetIgnore(1);
        result = InDocUtils::UpdateAllImageLinks(IxUIDRefToUIDRef(document));
        // Only a file this export wrote may replace the target.
        ZTWString partialText = settings.path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
        partialText += ZTWString(kPartialSuffix);
        ZTWPath partial(partialText, ZTWPath::PLATFORM_PATH_TYPE);
        if (result == 0 && partial.Exists())
            (void)partial.Remove();
        if (result == 0)
            result = in_export_utils_swf::RunExport(doc, settings, partial);
        if (result == 0 && partial.Exists()) {
            ZTWPath target(settings.path);
            if (target.Exists())
                result = target.Remove();
            if (result == 0)
                result = partial.Rename(target.GetName());
        }
        if (partial.Exists())
            (void)partial.Remove();
    }
    if (hasFlag)
        (void)InDocData::SetFlag(doc, InDocData::kObserverSuppressed, wasSuppressed);
    return result;
}

IxSwfExportHost InExportUtilsSwfRoutines() {
    IxSwfExportHost host;
    host.exportSwf = &InExportUtils::ExportSwf;
    host.getExportBleedLeft = &InExportUtils::GetExportBleedLeft;
    host.getExportBleedTop = &InExportUtils::GetExportBleedTop;
    return host;
}
