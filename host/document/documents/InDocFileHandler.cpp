/*
 * Puts the plug-in's document event receivers in front of the host's standard file handling. The
 * Can methods combine the receivers' votes with the standard handler's answer, and Save and SaveAs
 * tell the receivers before the standard handler writes. Closing runs from Close through
 * AskAndSaveBeforeClose to CheckOnClose, and back into Save when the answer asks for it. The save
 * methods hold a SaveBracket, which sets a document flag at the start and takes it back on every
 * way out. Failures of a save travel through the host's global error code.
 */
#include "host/document/documents/InDocFileHandler.h"

#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/InDocData.h"
#include "host/document/documents/InDocUtils.h"
#include "host/document/observers/InReceiverLoop.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxDocEventReceiver.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_doc_file_handler {

using Ask = int32_t (IxDocEventReceiver::*)(const IxUIDRef &);
using Tell = void (IxDocEventReceiver::*)(const IxUIDRef &);

// One receiver answering 0 is a veto, and those after it are not asked. Without receivers the
// result is true.
bool ReceiversAgree(const UIDRef &doc, Ask ask) {
    const IxUIDRef handle = UIDRefToIxUIDRef(doc);
    return InAskReceivers(IxDocEventManager::Get(),
                          [&](IxDocEventReceiver &receiver) { return (receiver.*ask)(handle); });
}

// The counterpart of ReceiversAgree: one non-zero answer is enough, and without receivers the
// result is false.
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
    // The modified state is read in the initializer list, before the body sets the flag, so a
    // change made by the flag does not count.
    explicit SaveBracket(const UIDRef &doc) : m_doc(doc), m_modified(InDocData::IsModified(doc)) {
        (void)InDocData::SetFlag(m_doc, hostid::kInterface_AD010, true);
    }
    // As a destructor this also runs on an early return, such as a refused confirmation in SaveAs.
    ~SaveBracket() {
        (void)InDocData::SetFlag(m_doc, hostid::kInterface_AD010, false);
        if (!m_modified)
            InDocData::ClearModified(m_doc);
    }
    // A copy would end the bracket a second time, so copying is ruled out.
    SaveBracket(const SaveBracket &) = delete;
    SaveBracket &operator=(const SaveBracket &) = delete;

private:
    UIDRef m_doc;
    bool m_modified;
};

constexpr int32_t kInvalidFileTypeInfoID = 0;
constexpr int16_t kWarningIcon = 2;

} // namespace in_doc_file_handler

bool16 InDocFileHandler::CanSave(const UIDRef &doc) {
    // The vote is taken before the handler is looked at, so receivers are asked even when the
    // final answer is 0 for lack of a handler.
    const bool receivers = in_doc_file_handler::ReceiversAgree(doc, &IxDocEventReceiver::MaySaveDoc);
    const bool standard = HasStandardHandler() && StandardCanSave(doc);
    return receivers && standard ? 1 : 0;
}

void InDocFileHandler::Save(const UIDRef &doc, int32_t uiFlags) {
    // Without a handler the method ends before a flag is set or a receiver is told of a save.
    if (!HasStandardHandler())
        return;
    in_doc_file_handler::SaveBracket bracket(doc);
    const bool fullSave = in_doc_file_handler::AnyReceiverClaims(doc, &IxDocEventReceiver::IsOwnDoc);
    // From now on the plug-in ignores the signals of a recovered document it saved.
    if (IsRecovered(doc))
        (void)InDocData::SetFlag(doc, InDocData::kIgnored, true);
    in_doc_file_handler::TellReceivers(doc, &IxDocEventReceiver::OnBeforeSaveDoc);
    MarkPluginIgnored(doc);
    IDFile target;
    // Both conditions are needed for a full write: a receiver claims the document and its open
    // file is found. Otherwise the plain save below is used.
    if (fullSave && FindOpenFile(doc, target)) {
        // An own document is written in full; its save as signals reach the receivers as a save.
        (void)InDocData::SetFlag(doc, hostid::kInterface_AD028, true);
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
                              int32_t fileType) {
    if (!HasStandardHandler())
        return;
    in_doc_file_handler::SaveBracket bracket(doc);
    const bool countsAsSave = InDocData::IsFlagSet(doc, hostid::kInterface_AD028);
    // A save that counts as one needs no confirmation. A refusal here comes before the receivers
    // are told and before anything is written.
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

void InDocFileHandler::SaveACopy(const UIDRef &doc, const IDFile &destination, int32_t uiFlags, bool16 asStationery,
                                 int32_t fileType) {
    // This method calls no receiver; their say on copies is MaySaveDocCopy, asked in CanSaveACopy.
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

void InDocFileHandler::Revert(const UIDRef &doc, int32_t uiFlags) {
    if (HasStandardHandler())
        StandardRevert(doc, uiFlags);
}

bool16 InDocFileHandler::CanClose(const UIDRef &doc) {
    // The receivers are not asked here; their MayCloseDoc vote is taken in CheckOnClose.
    return HasStandardHandler() ? StandardCanClose(doc) : 0;
}

void InDocFileHandler::GetCopyDefaultName(const UIDRef &doc, PMString &name, bool16 &useSystemDefaultDir) {
    // Set before the handler test, so the caller gets a defined value without a handler too; the
    // name then stays as passed in.
    useSystemDefaultDir = 0;
    if (HasStandardHandler())
        StandardGetCopyDefaultName(doc, name, useSystemDefaultDir);
}

int32_t InDocFileHandler::CheckOnClose(const UIDRef &doc, int32_t uiFlags, bool16 allowCancel) {
    // A receiver's veto cancels the close before the standard question is reached.
    if (!in_doc_file_handler::ReceiversAgree(doc, &IxDocEventReceiver::MayCloseDoc))
        return kCancelClose;
    int32_t answer = HasStandardHandler() ? StandardCheckOnClose(doc, uiFlags, allowCancel) : kCloseWithoutSaving;
    // CanSave includes the receivers' MaySaveDoc vote, so the answer to save holds only if they
    // and the standard handler allow it.
    if (answer == kSaveAndClose && !CanSave(doc))
        answer = kCloseWithoutSaving;
    return answer;
}

bool InDocFileHandler::AskAndSaveBeforeClose(const UIDRef &doc, int32_t uiFlags, bool16 allowCancel) {
    // Without cancel the question repeats while it is answered with cancel, and after a failed save;
    // both are bounded, since a receiver's veto or a failing save may answer the same for ever.
    ErrorCode failure = kCancelError;
    // With a limit of 3 and cancel not allowed, three cancel answers end the loop and report
    // kCancelError. A limit of 0 asks nothing and returns false with the same code.
    for (int32_t asked = 0; asked < m_closeQuestionLimit; ++asked) {
        int32_t answer;
        // When a receiver refuses saving, CheckOnClose is not called and the answer follows from
        // the document's state.
        if (in_doc_file_handler::ReceiversAgree(doc, &IxDocEventReceiver::MaySaveDoc))
            answer = CheckOnClose(doc, uiFlags, allowCancel);
        else
            answer = InDocData::IsModified(doc) && IsOnMasterPage(doc) ? kCancelClose : kCloseWithoutSaving;

        if (answer == kCancelClose) {
            // Where cancel is allowed, the first one ends the method at once, with the cancel code
            // set for the host.
            if (allowCancel) {
                ErrorUtils::PMSetGlobalErrorCode(kCancelError);
                return false;
            }
            failure = kCancelError;
            continue;
        }
        // Neither cancel nor save is left to handle, so the close may go on.
        if (answer != kSaveAndClose)
            return true;
        Save(doc, uiFlags);
        // Save returns nothing, so the global error code is the way to learn whether it worked.
        const ErrorCode error = ErrorUtils::PMGetGlobalErrorCode();
        if (error == 0)
            return true;
        // The message is fetched before the code is reset below.
        const PMString text = ErrorUtils::PMGetGlobalErrorString();
        if (!text.IsEmpty())
            ShowWarning(text);
        // The reset keeps this error out of the next round's check, while failure remembers it.
        // The last round decides: a failed save followed by a cancel reports kCancelError.
        ErrorUtils::PMSetGlobalErrorCode(0);
        failure = error;
    }
    // The document stays open with its unsaved work; the host hears why.
    ErrorUtils::PMSetGlobalErrorCode(failure);
    return false;
}

void InDocFileHandler::Close(const UIDRef &doc, int32_t uiFlags, bool16 allowCancel, int32_t cmdMode) {
    // The receivers are asked only in mode 0. Since ReceiversAgree is true without receivers, such
    // a close then goes through the utility as well.
    if (cmdMode == 0 && in_doc_file_handler::ReceiversAgree(doc, &IxDocEventReceiver::IsOwnDocOnClose)) {
        CloseThroughUtility(doc, uiFlags);
        return;
    }
    const int32_t windows = CountLayoutWindows(doc);
    // A document without layout windows has none to close one by one, so its close is handed to a
    // scheduled command.
    if (windows <= 0) {
        ScheduleCloseCommand(doc, uiFlags);
        return;
    }
    // Counting down keeps the indexes of the remaining windows valid. With three windows, 2 and 1
    // close unasked and the question comes before 0, so a refusal leaves that window open. With
    // uiFlags 0 no question is asked.
    for (int32_t index = windows - 1; index >= 0; --index) {
        if (index == 0 && uiFlags != 0 && !AskAndSaveBeforeClose(doc, uiFlags, allowCancel))
            return;
        CloseLayoutWindow(doc, index);
    }
}

// The host's side. Its standard handler, open-file list, layout windows and close utility are not
// declared by the host yet: without a standard handler, saves do nothing and the can-questions
// answer no, as for a host that lacks it.

bool InDocFileHandler::HasStandardHandler() {
    return false;
}
bool16 InDocFileHandler::StandardCanSave(const UIDRef &) {
    return 0;
}
void InDocFileHandler::StandardSave(const UIDRef &, int32_t) {}
bool16 InDocFileHandler::StandardCanSaveAs(const UIDRef &) {
    return 0;
}
void InDocFileHandler::StandardSaveAs(const UIDRef &, const IDFile *, int32_t, bool16, int32_t) {}
bool16 InDocFileHandler::StandardCanSaveACopy(const UIDRef &) {
    return 0;
}
void InDocFileHandler::StandardSaveACopy(const UIDRef &, const IDFile &, int32_t, bool16, int32_t) {}
bool16 InDocFileHandler::StandardCanRevert(const UIDRef &) {
    return 0;
}
void InDocFileHandler::StandardRevert(const UIDRef &, int32_t) {}
bool16 InDocFileHandler::StandardCanClose(const UIDRef &) {
    return 0;
}
int32_t InDocFileHandler::StandardCheckOnClose(const UIDRef &, int32_t, bool16) {
    // The same answer CheckOnClose uses when there is no standard handler.
    return kCloseWithoutSaving;
}
void InDocFileHandler::StandardGetCopyDefaultName(const UIDRef &, PMString &, bool16 &) {}
bool InDocFileHandler::FindOpenFile(const UIDRef &, IDFile &) {
    // With this answer Save takes its plain branch, even for a document a receiver claims.
    return false;
}
int32_t InDocFileHandler::CountLayoutWindows(const UIDRef &) {
    // Zero sends Close to ScheduleCloseCommand whenever the utility branch was not taken.
    return 0;
}
void InDocFileHandler::CloseLayoutWindow(const UIDRef &, int32_t) {}
void InDocFileHandler::CloseThroughUtility(const UIDRef &, int32_t) {}
void InDocFileHandler::ScheduleCloseCommand(const UIDRef &, int32_t) {}

bool InDocFileHandler::IsRecovered(const UIDRef &doc) {
    return InDocUtils::IsDocRecovered(UIDRefToIxUIDRef(doc)) != 0;
}
bool InDocFileHandler::IsOnMasterPage(const UIDRef &) {
    // With false, a save refused by a receiver leads AskAndSaveBeforeClose to kCloseWithoutSaving.
    return false;
}
void InDocFileHandler::MarkPluginIgnored(const UIDRef &) {}

void InDocFileHandler::ShowWarning(const PMString &text) {
    // The host's warning alert: the message and one button.
    (void)CAlert::ModalAlert(text, PMString("OK", PMString::kNoTranslate), PMString(), PMString(), 1,
                             in_doc_file_handler::kWarningIcon);
}
