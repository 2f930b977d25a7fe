/*
 * Follows a print job through the host's calls and passes its stages on to the document receivers.
 * PrintStart stores the document and can refuse the job, SetupBegins arms the end report,
 * BeforePrinting announces the output and settles where it goes, and PrintEnd and PrintFinished
 * announce its end. m_document and m_outputEnded carry the job from call to call, so each step
 * depends on what the earlier ones left there.
 */
#include "host/document/observers/InPrintSetupHandler.h"

#include <algorithm>
#include <string>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTUtf8.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/common/InReceiverLoop.h"
#include "host/document/observers/InPdfmarkText.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxDocEventReceiver.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/sys/FileSystem.h"

namespace in_print_setup_handler {

constexpr ClassID kOptionWidget = hostid::kClass_1D21C;

bool IsSeparator(char16_t unit) {
    return unit == u'/' || unit == u'\\' || unit == u':';
}

// The last part of a path, without its extension.
ZTWString BaseName(const ZTWString &path) {
    int32_t start = 0;
    for (int32_t i = 0; i < path.GetLength(); ++i) {
        if (IsSeparator(path.GetText()[i]))
            start = i + 1;
    }
    ZTWString name = path.Mid(start);
    const int32_t dot = name.FindLastChar(u'.');
    // A dot in first place does not start an extension: "out/job.v2.ps" gives "job.v2", while
    // ".ps" stays ".ps".
    return dot > 0 ? name.Mid(0, dot) : name;
}

// Does nothing when the object has no boolean interface.
void SetBool(IPMUnknown *boss, bool value) {
    if (InterfacePtr<IBooleanValue> flag{boss, IBooleanValue::kDefaultIID})
        flag->Set(value ? 1 : 0);
}

} // namespace in_print_setup_handler

void InPrintSetupHandler::PrintStart(bool16 &answer, IPMUnknown *document, int32_t, int32_t, int32_t, int32_t) {
    if (!document)
        return;
    // Stored before the batch test, since the later steps need the document in batch printing too;
    // only the question to the receivers is skipped there.
    m_document = UIDRefToIxUIDRef(UIDRef(GetDataBase(document), GetUID(document)));
    if (IxDocUtils::IsBatchPrinting())
        return;
    // Receivers can only turn a yes into a no: an answer that is already 0 is kept and they are
    // not asked.
    if (answer && !InAskReceivers(IxDocEventManager::Get(),
                                  [&](IxDocEventReceiver &receiver) { return receiver.MayOutputDoc(m_document); }))
        answer = 0;
}

void InPrintSetupHandler::SetupBegins(IPMUnknown *, IPMUnknown *) {
    // Arms ReportOutputEnd for this job. The member starts at 1, so without this step PrintEnd
    // would report nothing.
    m_outputEnded = 0;
    in_print_setup_handler::SetBool(GetBoss(), false);
    if (IxMsgEventManager *messages = IxMsgEventManager::Get())
        ZTDiscard(messages->DeliverQueuedFor(m_document, nullptr),
                  "messages not delivered stay queued for the next time");
}

// Raises the flag that SetupBegins lowered, but only if the first widget of the first panel is of
// the option class and its value is off. In every other case the flag stays as it was.
void InPrintSetupHandler::SetupCheck(IPMUnknown *, IPMUnknown *) {
    InterfacePtr<IPrintPanelSource> panels(GetExecutionContextSession(), IPrintPanelSource::kDefaultIID);
    InterfacePtr<IPMUnknown> panel(panels ? panels->QueryFirstPanel() : nullptr);
    InterfacePtr<IPanelControlData> widgets(panel.get(), IPanelControlData::kDefaultIID);
    if (!widgets || widgets->Length() == 0)
        return;
    IControlView *first = widgets->GetWidget(0);
    InterfacePtr<IBooleanValue> value(first, IBooleanValue::kDefaultIID);
    if (value && GetClass(first) == in_print_setup_handler::kOptionWidget && !value->Get())
        in_print_setup_handler::SetBool(GetBoss(), true);
}

void InPrintSetupHandler::BeforePrinting(IPMUnknown *, IPrintJobSettings *printData, IPrintJobData *jobData) {
    // The job's own document replaces the one PrintStart stored; a job without one keeps the
    // stored document.
    if (jobData && jobData->GetDocument()) {
        IDataBase *db = jobData->GetDocument();
        m_document = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    }
    if (InterfacePtr<IPrintJobSettings> holder{GetBoss(), IPrintJobSettings::kDefaultIID})
        holder->Hold(printData);
    // The receivers share this one string, so what is used below is what it holds after the last
    // of them.
    ZTWString supplied;
    InTellReceivers(IxDocEventManager::Get(),
                    [&](IxDocEventReceiver &receiver) { receiver.OnBeforeOutputDoc(m_document, supplied); });
    // Text with pdfmarks is for the PostScript, which carries it as it is; it is no file name.
    if (InPdfmarkText::Holds(supplied)) {
        if (printData)
            printData->SetPdfMarks(InTextUtils::ToPMString(supplied));
        // Emptied so that the file name branch below cannot take the marks for a name.
        supplied.Empty();
    }

    // A path set by the plug-in goes before a receiver's name. Even if it cannot be mapped to a
    // local path, the supplied name is not used, and the path is cleared either way so that it
    // serves one job only.
    const ZTWPath &printFile = IxDocUtils::GetPrintFilePath();
    const ZTWString printFileText = printFile.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    if (!printFileText.IsEmpty()) {
        std::string local;
        if (psys::MapToLocalPath(
                std::u16string(printFileText.GetText(), static_cast<size_t>(printFileText.GetLength())), local) == 0) {
            const PMString file = InTextUtils::ToPMString(ZTWStringFromUTF8(ZTString(local.c_str())));
            const PMString name = InTextUtils::ToPMString(printFile.GetPartText(INT_MAX, 0));
            if (printData) {
                printData->SetPrintToFile(1);
                printData->SetOutputPath(file);
            }
            if (jobData) {
                jobData->SetFile(file);
                jobData->SetName(name);
            }
        }
        IxDocUtils::ClearPrintFilePath();
    } else if (!supplied.IsEmpty() && printData) {
        // Only a bare name, inside the folder the output goes to already, if any.
        ZTWString path;
        // With the output path "/out/old.ps" and the supplied name "new.ps", the path becomes
        // "/out/new.ps" and the job name "new". A refused name leaves both as they were.
        if (ReplaceFileName(InTextUtils::ToWString(printData->GetOutputPath()), supplied, path)) {
            printData->SetOutputPath(InTextUtils::ToPMString(path));
            if (jobData)
                jobData->SetName(InTextUtils::ToPMString(in_print_setup_handler::BaseName(path)));
        }
    }
    SetPrinting(true);
}

void InPrintSetupHandler::PrintEnd() {
    if (!m_document.IsValid()) {
        m_outputEnded = 1;
        return;
    }
    // Reported before the printing flag is cleared, so receivers hear of the end while the
    // document still counts as printing.
    ReportOutputEnd();
    SetPrinting(false);
}

void InPrintSetupHandler::PrintFinished() {
    // Reported whether or not print end reported it already: the receivers take a second call.
    // A print that stored no document has nothing to tell them.
    m_outputEnded = 1;
    if (!m_document.IsValid())
        return;
    InTellReceivers(IxDocEventManager::Get(),
                    [&](IxDocEventReceiver &receiver) { receiver.OnAfterOutputDoc(m_document); });
}

void InPrintSetupHandler::ReportOutputEnd() {
    if (m_outputEnded)
        return;
    // Marked before the receivers are called, so a call that comes back here from one of them does
    // not report again.
    m_outputEnded = 1;
    InTellReceivers(IxDocEventManager::Get(),
                    [&](IxDocEventReceiver &receiver) { receiver.OnAfterOutputDoc(m_document); });
}

// The flag lives on the document's root object, reached through its database; without a database
// or that interface nothing is changed.
void InPrintSetupHandler::SetPrinting(bool printing) {
    const UIDRef doc = IxUIDRefToUIDRef(m_document);
    if (!doc.GetDataBase())
        return;
    InterfacePtr<IOutputProgressFlag> flag(static_cast<IOutputProgressFlag *>(
        doc.GetDataBase()->Instantiate(doc.GetUID(), IOutputProgressFlag::kDefaultIID)));
    if (flag)
        flag->SetOutputInProgress(printing ? 1 : 0);
}

bool InPrintSetupHandler::ReplaceFileName(const ZTWString &currentPath, const ZTWString &name, ZTWString &result) {
    if (name.IsEmpty() || name == ZTWString(u".") || name == ZTWString(u".."))
        return false;
    for (int32_t i = 0; i < name.GetLength(); ++i) {
        // A colon counts as a separator here, so "C:x" is refused as well as "a/b"; a supplied
        // name cannot move the output to another folder or drive.
        if (in_print_setup_handler::IsSeparator(name.GetText()[i]))
            return false;
    }
    // Index of the last slash, with -1 for none. "C:\out\a.ps" gives 6, so the first 7 characters
    // are kept and "b.ps" makes "C:\out\b.ps"; -1 keeps 0 characters.
    int32_t folderEnd = -1;
    for (int32_t i = 0; i < currentPath.GetLength(); ++i) {
        if (currentPath.GetText()[i] == u'/' || currentPath.GetText()[i] == u'\\')
            folderEnd = i;
    }
    // Without an output path, or one without a folder, the name is the whole output path.
    result = currentPath.Mid(0, folderEnd + 1) + name;
    return true;
}
