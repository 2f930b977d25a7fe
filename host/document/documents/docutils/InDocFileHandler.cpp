/*
 * Stands between the host and its standard document file handler: requests to save, save as, copy,
 * revert or close are put to the plug-in's event receivers where they have a say and then
 * forwarded through the Standard methods. Saving runs inside a SaveBracket, which holds a document
 * flag and restores the unmodified state, and MarkPluginIgnored adds its entry before the file is
 * written. Save and SaveAs share the document flag 0xAD028, which makes a full rewrite count as a
 * save. Closing goes window by window, and AskAndSaveBeforeClose runs just before the last one.
 */
#include "host/document/documents/docutils/InDocFileHandler.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxDocEventReceiver.h"
#include "ix/core/IxPlugin.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "host/core/InCmdRunner.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_doc_file_handler {

using Ask = int32_t (IxDocEventReceiver::*)(const IxUIDRef &);
using Tell = void (IxDocEventReceiver::*)(const IxUIDRef &);

// Takes the question as a pointer to a receiver method, so one loop serves every permission check.
// The document reference is converted once, before the loop, and each receiver asked gets the same
// handle.
bool ReceiversAgree(const UIDRef &doc, Ask ask) {
    const IxUIDRef handle = UIDRefToIxUIDRef(doc);
    return InAskReceivers(IxDocEventManager::Get(),
                          [&](IxDocEventReceiver &receiver) { return (receiver.*ask)(handle); });
}

bool AnyReceiverClaims(const UIDRef &doc, Ask ask) {
    const IxUIDRef handle = UIDRefToIxUIDRef(doc);
    return InAnyReceiver(IxDocEventManager::Get(),
                         [&](IxDocEventReceiver &receiver) { return (receiver.*ask)(handle); });
}

void TellReceivers(const UIDRef &doc, Tell tell) {
    const IxUIDRef handle = UIDRefToIxUIDRef(doc);
    InTellReceivers(IxDocEventManager::Get(), [&](IxDocEventReceiver &receiver) { (receiver.*tell)(handle); });
}

// Brackets a save: 0xAD010 is set for its duration, and a document that was not modified before
// is not modified after, whatever the flags did.
class SaveBracket {
public:
    // The modified state is read in the initialiser list, before the body sets the flag. Read
    // afterwards, it could record a change made by the bracket itself, and the destructor would
    // then leave an untouched document marked as modified.
    explicit SaveBracket(const UIDRef &doc) : m_doc(doc), m_modified(InDocData::IsModified(doc)) {
        (void)InDocData::SetFlag(m_doc, hostid::kInterface_AD010, true);
    }
    // Runs on every way out of a save, early returns included. The flag is cleared first and the
    // modified state last, so a change caused by clearing the flag is wiped as well. For a
    // document that was modified before, the state is left to the save itself.
    ~SaveBracket() {
        (void)InDocData::SetFlag(m_doc, hostid::kInterface_AD010, false);
        if (!m_modified)
            InDocData::ClearModified(m_doc);
    }
    // A copy would run the destructor a second time and could drop the flag in the middle of a
    // save.
    SaveBracket(const SaveBracket &) = delete;
    SaveBracket &operator=(const SaveBracket &) = delete;

private:
    UIDRef m_doc;
    bool m_modified;
};

// The file type Save passes to StandardSaveAs, since Save itself is given none.
constexpr int32_t kInvalidFileTypeInfoID = 0;

} // namespace in_doc_file_handler

// Both sides are asked before the answers are combined, so the standard handler gets its question
// even after a receiver has refused. Without a standard handler the answer is 0. The checks for
// save as, copy and revert follow the same pattern.
bool16 InDocFileHandler::CanSave(const UIDRef &doc) {
    const bool receivers = in_doc_file_handler::ReceiversAgree(doc, &IxDocEventReceiver::MaySaveDoc);
    const bool standard = HasStandardHandler() && StandardCanSave(doc);
    return receivers && standard ? 1 : 0;
}

void InDocFileHandler::Save(const UIDRef &doc, int32_t uiFlags) {
    if (!HasStandardHandler())
        return;
    in_doc_file_handler::SaveBracket bracket(doc);
    const bool fullSave = in_doc_file_handler::AnyReceiverClaims(doc, &IxDocEventReceiver::IsOwnDoc);
    // From now on the plug-in ignores the signals of a recovered document it saved.
    if (IsRecovered(doc))
        (void)InDocData::SetFlag(doc, InDocData::kIgnored, true);
    // The receivers are told before the plug-in entry is made and before the file is written, so
    // what they change in the document is still part of this save.
    in_doc_file_handler::TellReceivers(doc, &IxDocEventReceiver::OnBeforeSaveDoc);
    MarkPluginIgnored(doc);
    IDFile target;
    // The full write needs both an own document and an entry in the application's open-file list.
    // When FindOpenFile finds none, the document takes the ordinary save below.
    if (fullSave && FindOpenFile(doc, target)) {
        // An own document is written in full; its save as signals reach the receivers as a save.
        (void)InDocData::SetFlag(doc, hostid::kInterface_AD028, true);
        // Writes to the file the document already has, as a normal document and not as stationery.
        // The flag has to be cleared right after this call: left set, a later SaveAs would skip
        // ConfirmSaveDocAs and announce itself as a save.
        StandardSaveAs(doc, &target, uiFlags, 0, in_doc_file_handler::kInvalidFileTypeInfoID);
        (void)InDocData::SetFlag(doc, hostid::kInterface_AD028, false);
    } else {
        StandardSave(doc, uiFlags);
    }
}

bool16 InDocFileHandler::CanSaveAs(const UIDRef &doc) {
    const bool receivers = in_doc_file_handler::ReceiversAgree(doc, &IxDocEventReceiver::MaySaveDocAs);
    const bool standard = HasStandardHandler() && StandardCanSaveAs(doc);
    return receivers && standard ? 1 : 0;
}

void InDocFileHandler::SaveAs(const UIDRef &doc, const IDFile *destination, int32_t uiFlags, bool16 asStationery,
                              uint32_t fileType) {
    if (!HasStandardHandler())
        return;
    // Built before the receivers confirm, so a refusal also leaves through the destructor, which
    // clears the flag and restores the unmodified state.
    in_doc_file_handler::SaveBracket bracket(doc);
    // True while Save performs its full write. The confirmation is then skipped, because the &&
    // below stops at its first operand, and the receivers hear OnBeforeSaveDoc. In every other
    // case they can still refuse here, before anything is written.
    const bool countsAsSave = InDocData::IsFlagSet(doc, hostid::kInterface_AD028);
    if (!countsAsSave && !in_doc_file_handler::ReceiversAgree(doc, &IxDocEventReceiver::ConfirmSaveDocAs))
        return;
    in_doc_file_handler::TellReceivers(doc, countsAsSave ? &IxDocEventReceiver::OnBeforeSaveDoc
                                                         : &IxDocEventReceiver::OnBeforeSaveDocAs);
    MarkPluginIgnored(doc);
    StandardSaveAs(doc, destination, uiFlags, asStationery, fileType);
}

bool16 InDocFileHandler::CanSaveACopy(const UIDRef &doc) {
    const bool receivers = in_doc_file_handler::ReceiversAgree(doc, &IxDocEventReceiver::MaySaveDocCopy);
    const bool standard = HasStandardHandler() && StandardCanSaveACopy(doc);
    return receivers && standard ? 1 : 0;
}

// Unlike Save and SaveAs, this tells the receivers nothing; their say is limited to MaySaveDocCopy
// in CanSaveACopy.
void InDocFileHandler::SaveACopy(const UIDRef &doc, const IDFile *destination, int32_t uiFlags, bool16 asStationery,
                                 uint32_t fileType) {
    in_doc_file_handler::SaveBracket bracket(doc);
    const bool standard = HasStandardHandler();
    MarkPluginIgnored(doc);
    if (standard)
        StandardSaveACopy(doc, destination, uiFlags, asStationery, fileType);
}

bool16 InDocFileHandler::CanRevert(const UIDRef &doc) {
    const bool receivers = in_doc_file_handler::ReceiversAgree(doc, &IxDocEventReceiver::MayRevertDoc);
    const bool standard = HasStandardHandler() && StandardCanRevert(doc);
    return receivers && standard ? 1 : 0;
}

// Asks no receiver and does not repeat CanRevert, so a caller that wants a veto respected has to
// call CanRevert first.
void InDocFileHandler::Revert(const UIDRef &doc, int32_t uiFlags) {
    if (HasStandardHandler())
        StandardRevert(doc, uiFlags);
}

// The receivers are not asked here; their veto on closing comes through MayCloseDoc in AskOnClose.
bool16 InDocFileHandler::CanClose(const UIDRef &doc) {
    return HasStandardHandler() ? StandardCanClose(doc) : 0;
}

void InDocFileHandler::GetCopyDefaultName(const UIDRef &doc, PMString *name, bool16 &useSystemDefaultDir) {
    // Set first so that the caller has a defined value even without a standard handler; the name
    // then stays as it came in.
    useSystemDefaultDir = 0;
    if (HasStandardHandler())
        StandardGetCopyDefaultName(doc, name, useSystemDefaultDir);
}

int32_t InDocFileHandler::AskOnClose(const UIDRef &doc, int32_t uiFlags, bool16 allowCancel) {
    // A veto counts as a cancel and is given before the user sees any question.
    if (!in_doc_file_handler::ReceiversAgree(doc, &IxDocEventReceiver::MayCloseDoc))
        return kCancelClose;
    int32_t answer = HasStandardHandler() ? StandardAskOnClose(doc, uiFlags, allowCancel) : kCloseWithoutSaving;
    // The user may choose to save a document that CanSave refuses. The answer then becomes closing
    // without saving, so the caller does not start a save that was not permitted.
    if (answer == kSaveAndClose && !CanSave(doc))
        answer = kCloseWithoutSaving;
    return answer;
}

bool InDocFileHandler::AskAndSaveBeforeClose(const UIDRef &doc, int32_t uiFlags, bool16 allowCancel) {
    // Without cancel the question repeats while it is answered with cancel, and after a failed save;
    // both are bounded, since a receiver's veto or a failing save may answer the same for ever.
    ErrorCode failure = kCancelError;
    // True means the close may go on. With a limit of 3 and no cancel allowed, three cancel
    // answers end the loop with kCancelError and false. If the last round is a failed save
    // instead, its error code is what the host gets. A limit of 0 asks nothing and returns false
    // with kCancelError.
    for (int32_t asked = 0; asked < m_closeQuestionLimit; ++asked) {
        int32_t answer;
        // When a receiver forbids saving, the user is not asked at all. A modified document on a
        // master page then answers cancel and any other closes unsaved. Without cancel allowed,
        // the first case simply repeats until the limit is reached.
        if (in_doc_file_handler::ReceiversAgree(doc, &IxDocEventReceiver::MaySaveDoc))
            answer = AskOnClose(doc, uiFlags, allowCancel);
        else
            answer = InDocData::IsModified(doc) && IsOnMasterPage(doc) ? kCancelClose : kCloseWithoutSaving;

        if (answer == kCancelClose) {
            if (allowCancel) {
                ErrorUtils::PMSetGlobalErrorCode(kCancelError);
                return false;
            }
            failure = kCancelError;
            continue;
        }
        if (answer != kSaveAndClose)
            return true;
        Save(doc, uiFlags);
        // Save returns nothing, so the global error code is the only sign of a failure.
        const ErrorCode error = ErrorUtils::PMGetGlobalErrorCode();
        if (error == 0)
            return true;
        // Text and code have to be taken before the reset below. The reset keeps this failure from
        // being read as the result of the next attempt; the code itself lives on in failure.
        const PMString text = ErrorUtils::PMGetGlobalErrorString();
        if (!text.IsEmpty())
            ShowWarning(text);
        ErrorUtils::PMSetGlobalErrorCode(0);
        failure = error;
    }
    // The document stays open with its unsaved work; the host hears why.
    ErrorUtils::PMSetGlobalErrorCode(failure);
    return false;
}

void InDocFileHandler::Close(const UIDRef &doc, int32_t uiFlags, bool16 allowCancel, int32_t cmdMode) {
    // Only command mode 0 can take this route. It leaves the whole close to the host's document
    // utility, without AskAndSaveBeforeClose and without closing windows one by one.
    if (cmdMode == 0 && in_doc_file_handler::ReceiversAgree(doc, &IxDocEventReceiver::IsOwnDocOnClose)) {
        CloseThroughUtility(doc, uiFlags);
        return;
    }
    const int32_t windows = CountLayoutWindows(doc);
    // Without a layout window there is nothing whose closing could end the document, so a close
    // command is scheduled for the document itself.
    if (windows <= 0) {
        ScheduleCloseCommand(doc, uiFlags);
        return;
    }
    // Counts down so that closing a window does not shift the indexes still to come. With three
    // windows, 2 and 1 close without a question; the question comes at index 0, and a refusal
    // leaves the document open with that one window. With uiFlags 0 no question is asked.
    for (int32_t index = windows - 1; index >= 0; --index) {
        if (index == 0 && uiFlags != 0 && !AskAndSaveBeforeClose(doc, uiFlags, allowCancel))
            return;
        CloseLayoutWindow(doc, index);
    }
}

// The host's side: a fresh standard handler for every call, the application's open-file list, the
// document's layout windows and the host's document utility.

namespace in_doc_file_handler {

InterfacePtr<IDocFileHandler> Standard() {
    return InterfacePtr<IDocFileHandler>(
        static_cast<IDocFileHandler *>(CreateObject(hostid::kClass_E19, IDocFileHandler::kDefaultIID)));
}

// Empty when the reference has no database. CountLayoutWindows then answers 0, which sends Close
// to the scheduled command.
InterfacePtr<IDocWindowRoster> Windows(const UIDRef &doc) {
    IDataBase *db = doc.GetDataBase();
    return InterfacePtr<IDocWindowRoster>(
        db ? static_cast<IDocWindowRoster *>(db->Instantiate(db->GetRootUID(), IDocWindowRoster::kDefaultIID))
           : nullptr);
}

InterfacePtr<IDocLifeRoutines> DocumentUtility() {
    return InterfacePtr<IDocLifeRoutines>(
        static_cast<IDocLifeRoutines *>(UtilsBoss::QueryUtils(IDocLifeRoutines::kDefaultIID)));
}

} // namespace in_doc_file_handler

// Creates a handler only to see whether one can be made and drops it again. The forwarding methods
// below create their own and check it once more, answering 0 or doing nothing when there is none.
bool InDocFileHandler::HasStandardHandler() {
    return in_doc_file_handler::Standard().get() != nullptr;
}
bool16 InDocFileHandler::StandardCanSave(const UIDRef &doc) {
    auto standard = in_doc_file_handler::Standard();
    return standard ? standard->CanSave(doc) : 0;
}
void InDocFileHandler::StandardSave(const UIDRef &doc, int32_t uiFlags) {
    if (auto standard = in_doc_file_handler::Standard())
        standard->Save(doc, uiFlags);
}
bool16 InDocFileHandler::StandardCanSaveAs(const UIDRef &doc) {
    auto standard = in_doc_file_handler::Standard();
    return standard ? standard->CanSaveAs(doc) : 0;
}
void InDocFileHandler::StandardSaveAs(const UIDRef &doc, const IDFile *destination, int32_t uiFlags,
                                      bool16 asStationery, uint32_t fileType) {
    if (auto standard = in_doc_file_handler::Standard())
        standard->SaveAs(doc, destination, uiFlags, asStationery, fileType);
}
bool16 InDocFileHandler::StandardCanSaveACopy(const UIDRef &doc) {
    auto standard = in_doc_file_handler::Standard();
    return standard ? standard->CanSaveACopy(doc) : 0;
}
void InDocFileHandler::StandardSaveACopy(const UIDRef &doc, const IDFile *destination, int32_t uiFlags,
                                         bool16 asStationery, uint32_t fileType) {
    if (auto standard = in_doc_file_handler::Standard())
        standard->SaveACopy(doc, destination, uiFlags, asStationery, fileType);
}
bool16 InDocFileHandler::StandardCanRevert(const UIDRef &doc) {
    auto standard = in_doc_file_handler::Standard();
    return standard ? standard->CanRevert(doc) : 0;
}
void InDocFileHandler::StandardRevert(const UIDRef &doc, int32_t uiFlags) {
    if (auto standard = in_doc_file_handler::Standard())
        standard->Revert(doc, uiFlags);
}
bool16 InDocFileHandler::StandardCanClose(const UIDRef &doc) {
    auto standard = in_doc_file_handler::Standard();
    return standard ? standard->CanClose(doc) : 0;
}
// Without a handler nobody can be asked, so the answer is the same one AskOnClose uses in that
// case.
int32_t InDocFileHandler::StandardAskOnClose(const UIDRef &doc, int32_t uiFlags, bool16 allowCancel) {
    auto standard = in_doc_file_handler::Standard();
    return standard ? standard->AskOnClose(doc, uiFlags, allowCancel) : kCloseWithoutSaving;
}
void InDocFileHandler::StandardGetCopyDefaultName(const UIDRef &doc, PMString *name, bool16 &useSystemDefaultDir) {
    if (auto standard = in_doc_file_handler::Standard())
        standard->GetCopyDefaultName(doc, name, useSystemDefaultDir);
}

// Searches in reverse: each open file is mapped to its document and compared with the one wanted.
// The first match wins, and the output is untouched when there is none.
bool InDocFileHandler::FindOpenFile(const UIDRef &doc, IDFile &file) {
    InterfacePtr<IOpenDocumentRoster> files(GetExecutionContextSession(), IOpenDocumentRoster::kDefaultIID);
    if (!files)
        return false;
    for (int32_t i = 0; i < files->GetFileCount(); ++i) {
        const IDFile candidate = files->GetNthFile(i);
        if (files->FindDocument(candidate) == doc) {
            file = candidate;
            return true;
        }
    }
    return false;
}

int32_t InDocFileHandler::CountLayoutWindows(const UIDRef &doc) {
    auto windows = in_doc_file_handler::Windows(doc);
    return windows ? windows->GetWindowCount() : 0;
}

void InDocFileHandler::CloseLayoutWindow(const UIDRef &doc, int32_t index) {
    auto windows = in_doc_file_handler::Windows(doc);
    // The window is fetched while the roster is still held, since the roster is released before
    // the close command runs.
    InterfacePtr<IPMUnknown> window(windows ? windows->QueryNthWindow(index) : nullptr);
    // Closing the last window closes the document: nothing of it may be held then.
    windows.reset();
    if (!window)
        return;
    InterfacePtr<ICommand> close(CmdUtils::CreateCommand(hostid::kClass_16444));
    InterfacePtr<IDocWindowLinkData> data(close.get(), IDocWindowLinkData::kDefaultIID);
    if (!close || !data)
        return;
    data->Set(window.get());
    ZTDiscard(InCmdRunner::Process(close.get(), 0), "the runner logs a failure; a window not closed stays open");
}

void InDocFileHandler::CloseThroughUtility(const UIDRef &doc, int32_t uiFlags) {
    if (auto utility = in_doc_file_handler::DocumentUtility())
        utility->CloseDocument(doc, uiFlags);
}

// The command is scheduled and not processed on the spot as in CloseLayoutWindow. Without the
// utility or its command nothing happens, and the caller is not told.
void InDocFileHandler::ScheduleCloseCommand(const UIDRef &doc, int32_t uiFlags) {
    auto utility = in_doc_file_handler::DocumentUtility();
    InterfacePtr<ICommand> close(utility ? utility->CreateCloseCommand(doc, uiFlags) : nullptr);
    if (close)
        (void)InCmdRunner::Schedule(close.get(), 0);
}

bool InDocFileHandler::IsRecovered(const UIDRef &doc) {
    return InDocUtils::IsDocRecovered(UIDRefToIxUIDRef(doc)) != 0;
}

bool InDocFileHandler::IsOnMasterPage(const UIDRef &doc) {
    return InDocUtils::IsOnMasterPage(UIDRefToIxUIDRef(doc)) != 0;
}

// Save, SaveAs and SaveACopy call this before writing, so the entry reaches the file, and inside
// their SaveBracket, so the command does not leave an unmodified document marked as modified.
void InDocFileHandler::MarkPluginIgnored(const UIDRef &doc) {
    IDataBase *db = doc.GetDataBase();
    InterfacePtr<IDocPlugInDependencies> plugins(db ? static_cast<IDocPlugInDependencies *>(db->Instantiate(
                                                          db->GetRootUID(), IDocPlugInDependencies::kDefaultIID))
                                                    : nullptr);
    // An entry already there ends the work, so repeated saves do not run the command again.
    if (!plugins || plugins->IsIgnoredWhenMissing(IxPlugin::PluginId))
        return;
    // The plug-in's own command writes the entry together with the data it covers; the user's
    // undo history is not touched by a save.
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_AD045));
    if (!command)
        return;
    command->SetItemList(UIDList(doc));
    command->SetUndoability(0);
    ZTDiscard(InCmdRunner::Process(command.get(), 0), "the runner logs a failure; the save goes on without the entry");
}

void InDocFileHandler::ShowWarning(const PMString &text) {
    CAlert::WarningAlert(text);
}
