/*
 * Decides whether a user is there to answer and, when none is, turns error prompts and alerts into
 * log entries. NoBatchWorkRunning is the gate: AskWantContinue, ReportErrorOrLog and
 * QuietWhileUnattended call it with flag 0 and branch on the result. The two document questions do
 * not pass that gate; the file version check has its own silent switch instead. Module pointers
 * are fetched anew in each call, so nothing is remembered between calls except the switch a
 * QuietWhileUnattended guard holds.
 */
#include "app/core/UnattendedWork.h"

#include "app/core/AppErrHand.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModBatchPtr.h"
#include "app/core/ModExportPtr.h"
#include "base/core/misc/ReadLong32.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>
#include <string>

namespace {

// The running host's own document files.
constexpr int32_t kCurrentHostVersion = 7;

struct FileVersion {
    int32_t kind;
    int32_t question; // 0: refused without a question
    int32_t error;
};

// Kind 7 has no row because CheckDocumentFileVersion accepts it before it searches. The kind is
// not the number in the constant's name: kind 6 goes with the 55 texts.
constexpr FileVersion kFileVersions[] = {
    {1, IxMsg::ASK_OPENINDESIGNFILE1, IxErr::CANNOT_OPENINDESIGNFILE1},
    {2, IxMsg::ASK_OPENINDESIGNFILE2, IxErr::CANNOT_OPENINDESIGNFILE2},
    {3, IxMsg::ASK_OPENINDESIGNFILE3, IxErr::CANNOT_OPENINDESIGNFILE3},
    {4, IxMsg::ASK_OPENINDESIGNFILE4, IxErr::CANNOT_OPENINDESIGNFILE4},
    {5, IxMsg::ASK_OPENINDESIGNFILE5, IxErr::CANNOT_OPENINDESIGNFILE5},
    {6, IxMsg::ASK_OPENINDESIGNFILE55, IxErr::CANNOT_OPENINDESIGNFILE55},
    {8, 0, IxErr::CANNOT_OPENINDESIGNFILECC},
    {9, 0, IxErr::CANNOT_OPENINDESIGNFILECC2014},
    {10, 0, IxErr::CANNOT_OPENINDESIGNFILECC2015},
    {11, 0, IxErr::CANNOT_OPENXPRESSFILE4},
    {12, 0, IxErr::CANNOT_OPENXPRESSFILE5},
    {13, 0, IxErr::CANNOT_OPENXPRESSFILE6},
    {14, 0, IxErr::CANNOT_OPENXPRESSFILE7},
    {15, 0, IxErr::CANNOT_OPENXPRESSFILE8},
    {16, 0, IxErr::CANNOT_OPENXPRESSFILE9},
};

// Unattended: the automation log while the automat is active, else the export log.
void LogUnattended(int32_t code) {
    ModAutomatOldPtr automat;
    if (automat.Get() && automat.Get()->AutomatIsActive()) {
        ZTDiscard(automat.Get()->AutomatLogError(code, 1, 1, 0), "the automation log is the last place to report to");
        return;
    }
    // AddToExportLog checks for itself that an export is running, so no test for that is needed
    // here.
    if (SubErrHand::GetInstance()) {
        ZTWString message;
        AddToExportLog(GetErrorMessage(message, code), 1);
    }
}

// The digits of a group as a number; numbers beyond the 32-bit range give the largest one.
int32_t GroupNumber(const char *digits, int32_t count) {
    // The copy ends the number after count characters; in the parsed text the digits run straight
    // on into the closing bracket.
    return ReadLong32(std::string(digits, static_cast<size_t>(count)).c_str());
}

} // namespace

int32_t NoBatchWorkRunning(int32_t flag) {
    ModAutomatOldPtr automat;
    // Automation mode decides alone: once it is on, neither the export nor the batch module is
    // looked at.
    if (automat.Get() && automat.Get()->IsAutomationMode()) {
        if (flag == 0)
            return 0;
        // A job of the automaton that saves its document asks for the documents module's save
        // and close work (the upload, 1105 and 1106) as a user would; every other job does not.
        return automat.Get()->IsBusy() ? 1 : 0;
    }
    ModExportPtr exporter;
    if (exporter.Get() && exporter.Get()->IsRunning())
        return 0;
    ModBatchPtr batch;
    if (batch.Get())
        return batch.Get()->GetJobCount() == 0 ? 1 : 0;
    return 1;
}

int32_t AskWantContinue(int32_t code, int32_t prefixId, int32_t damage) {
    if (NoBatchWorkRunning(0) == 0) {
        LogUnattended(code);
        return damage ? code : 0;
    }
    SubErrHand *handler = SubErrHand::GetInstance();
    // Without a handler no alert appears, and the code goes back to the caller as if the user had
    // declined.
    if (!handler)
        return code;

    ZTWString message;
    if (prefixId != 0) {
        ZTWString prefix;
        if (!GetTextById(prefix, prefixId).IsEmpty()) {
            message = prefix;
            message.Append(u": ");
        }
    }
    ZTWString codeMessage;
    message.Append(GetErrorMessage(codeMessage, code));

    ZTWString question;
    GetTextById(question, damage ? AppTextAskContinueLayoutIncomplete : AppTextAskContinue);
    // The question goes into a copy, because message is used again below for the log line, which
    // leaves the question out.
    ZTWString text = message;
    text.Append(u"\n\n");
    text.Append(question);
    // Closing the alert counts as No.
    const int32_t yes = IxModalAlert(text, IxAlertYes | IxAlertNo, 1, IxAlertYes) == IxAlertYes;

    ZTWString line(u"WantContinue: ");
    line.Append(message);
    line.Append(yes ? u" -> continue" : u" -> cancel");
    ZTDiscard(handler->WriteLog(line), "the log has no one to report to");
    return yes ? 0 : ZTErr::CMDCANC;
}

void ReportErrorOrLog(int32_t code, int32_t force) {
    if (force || NoBatchWorkRunning(0) != 0)
        IxErrorAlert(code);
    else
        LogUnattended(code);
}

void AddToExportLog(const ZTWString &text, int32_t flag) {
    ModExportPtr exporter;
    if (exporter.Get() && exporter.Get()->IsRunning())
        exporter.Get()->WriteLogText(text, flag);
}

int32_t GetCurrentHostVersion() {
    return kCurrentHostVersion;
}

int32_t AskSaveAsStandardDocument(DataModelFactory *factory, const IxUIDRef &document, int32_t &saveFirst) {
    // Cleared before any return, so the caller can read it whatever the answer is.
    saveFirst = 0;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    dokKeyObj key;
    // A missing routine counts the same as a document without a key: proceed without asking.
    if (!routines.readDocKeyFromDokSlug || !routines.readDocKeyFromDokSlug(document, key))
        return 1;
    ZTWString question;
    GetTextById(question, AppTextAskConvertToStandardDocument);
    // Closing the alert counts as No.
    if (IxModalAlert(question, IxAlertYes | IxAlertNo, 0, IxAlertYes) != IxAlertYes)
        return 0;
    if (!IxDocUtils::IsFrontDocModified(document))
        return 1;
    // Both names stay empty when the object or the routine is missing; the text is then the start,
    // one space and the end.
    ZTWString first, second;
    Document *object = routines.getDocDbContext ? routines.getDocDbContext(factory, document) : nullptr;
    if (object && routines.getDocumentNames)
        ZTDiscard(routines.getDocumentNames(*object, first, second),
                  "without its names the question still asks about the document");
    ZTWString text, part;
    GetTextById(text, AppTextAskSaveModifiedDocumentStart);
    text.Append(first);
    text.AppendChar(u' ');
    text.Append(second);
    GetTextById(part, AppTextAskSaveModifiedDocumentEnd);
    text.Append(part);
    // Yes gives 1 with saveFirst 1, No gives 1 with saveFirst 0, and anything else gives 0.
    const int32_t answer = IxModalAlert(text, IxAlertYes | IxAlertNo | IxAlertCancel, 0, IxAlertYes);
    // Closing the alert counts as Cancel: nothing is converted that the user did not confirm.
    if (answer == IxAlertYes)
        saveFirst = 1;
    else if (answer != IxAlertNo)
        return 0;
    return 1;
}

int32_t CheckDocumentFileVersion(DataModelFactory * /*factory*/, int32_t kind, int32_t silent) {
    if (kind == kCurrentHostVersion)
        return 0;
    for (const FileVersion &version : kFileVersions) {
        if (version.kind != kind)
            continue;
        // Tested before silent, so a silent call cannot open these kinds: kind 9 gives its error
        // either way, while kind 4 with silent set gives 0.
        if (version.question == 0)
            return version.error;
        if (silent)
            return 0;
        ZTWString question;
        GetTextById(question, version.question);
        // Closing the alert counts as No, which is preselected.
        return IxModalAlert(question, IxAlertYes | IxAlertNo, 1, IxAlertNo) == IxAlertYes ? 0 : version.error;
    }
    // A kind without a row, such as 0 or 17, is accepted like the current version.
    return 0;
}

int32_t ParseDollarTriple(const ZTString &text, int32_t &number1, int32_t &number2, ZTString &out) {
    // A failed parse leaves nothing half-read behind.
    const auto fail = [&] {
        number1 = 0;
        number2 = 0;
        out.Empty();
        return 0;
    };
    // Empties out before text is read, so the two must not be the same object.
    fail();
    const char *chars = text.GetText() ? text.GetText() : "";
    const int32_t length = text.GetLength();
    int32_t at = 0;
    for (int32_t group = 0; group < 3; ++group) {
        // Characters before the dollar sign, or between it and the bracket, are skipped. For
        // "$(12)$(7)$(ab)" the first group has dollar 0, open 1, close 4 and count 2, and the next
        // search starts at 5.
        int32_t dollar = at;
        while (dollar < length && chars[dollar] != '$')
            ++dollar;
        int32_t open = dollar + 1;
        while (open < length && chars[open] != '(')
            ++open;
        int32_t close = open + 1;
        while (close < length && chars[close] != ')')
            ++close;
        // A search that finds nothing pushes the later positions past the length too, so no
        // character beyond the end is read. An empty group "()" fails as well.
        if (dollar >= length || open >= length || close >= length || close == open + 1)
            return fail();
        const char *first = chars + open + 1;
        const int32_t count = close - open - 1;
        if (group < 2) {
            // Only digits pass, so a sign or a space, as in "$(-5)", fails the whole parse.
            for (int32_t i = 0; i < count; ++i)
                if (first[i] < '0' || first[i] > '9')
                    return fail();
            (group == 0 ? number1 : number2) = GroupNumber(first, count);
        } else {
            // The text ends at the first closing bracket, so it cannot contain one; whatever
            // follows is ignored.
            out = text.Mid(static_cast<uint16_t>(open + 1), static_cast<uint16_t>(count));
        }
        at = close + 1;
    }
    return 1;
}

IxLayObjErrHandler *GetLayObjErrHandler(const IxUIDRef &document) {
    IxPlugin *plugin = IxPlugin::Get();
    // The null result can go straight into QuietWhileUnattended, which then does nothing.
    if (!plugin || document.IsNull())
        return nullptr;
    return plugin->GetLayObjErrHandler(document);
}

QuietWhileUnattended::QuietWhileUnattended(IxLayObjErrHandler *errors) : m_errors(errors) {
    if (!m_errors)
        return;
    // Read before the switch is changed, as the destructor puts this value back. Whether to go
    // quiet is decided once, here; work that starts later does not change it.
    m_interactive = m_errors->IsInteractive();
    if (NoBatchWorkRunning(0) == 0)
        m_errors->SetInteractive(0);
}

QuietWhileUnattended::~QuietWhileUnattended() {
    // Runs even when the constructor changed nothing, so it also undoes a switch made during the
    // guard's life. The handler is not owned and must outlive the guard. Nested guards unwind
    // correctly: the inner one restores 0, the outer one the first value.
    if (m_errors)
        m_errors->SetInteractive(m_interactive);
}
