// The document check of a job whose settings carry check rules: every module checks the open
// document against them; what they find is mailed as a report and ends the job.
#include "modules/automation/ModAutomatOld.h"

#include "app/core/AppErrHand.h"
#include "app/core/Log.h"
#include "app/core/LogSelector.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/crmData.h"
#include "datamodel/dvfData.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/AutomatJobTexts.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

namespace automat_check {

// Caps the part of the mail subject taken from the settings' name: a name of 1200 units goes in as
// its first 1000, a shorter one whole.
constexpr int32_t kMostNameUnits = 1000;

// Texts from the database layer and the error handler are narrow, while the mail and the log take
// wide ones, so they pass through here first.
ZTWString CheckText(const ZTString &text) {
    return ZTStringToWide(text, 0);
}

// Gives Format a pointer it can read even for a text without a buffer. The pointer belongs to the
// text passed in and must not be kept beyond that text's life.
const char16_t *Units(const ZTWString &text) {
    return text.GetText() ? text.GetText() : u"";
}

ZTWString DateText(const ZTDatum &date) {
    ZTString text;
    ZTDiscard(date.Format(text, "%x %X"), "formatting always succeeds");
    return CheckText(text);
}

// The entry's two texts, the object and the message; a finding without object is its message.
ZTWString FindingLine(const ::Log &entry) {
    ZTWString line = entry.GetObjectText();
    // The comma is added only behind an object text: "Page 3" and "Font missing" give "Page 3,
    // Font missing", while an empty object gives "Font missing" alone.
    if (line.GetLength() != 0)
        line += u", ";
    line += entry.GetText();
    return line;
}

} // namespace automat_check

using namespace automat_check;

// Returns 0 when there is nothing to check or nothing was found, the error of a failed Add while
// the rules are gathered, and VESKNGERR_DOC_CHECK_FAILED as soon as the modules leave at least one
// result.
int32_t ModAutomatOld::CheckJobDocument(const IxUIDRef &document) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // A job with setting key 0 has no rules, so it passes unchecked instead of failing.
    if (!factory || !_aCurrJob.aqujsekeyi)
        return 0;
    AutomatJobSetting *setting = AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi));
    if (!setting || setting->GetAttachedObjects().GetCount() == 0)
        return 0;
    // The settings hold the rules' rows; the modules look their rules up by key.
    ZTObjArr rules;
    const ZTObjArr &attached = setting->GetAttachedObjects();
    for (int32_t i = 0; i < attached.GetCount(); ++i) {
        const ZTObject *entry = attached.GetAt(i);
        const auto *row = dynamic_cast<const crmData *>(entry);
        // A crmData row is reduced to its key, an object of another type is added as it stands,
        // and a null entry counts as success and is skipped.
        const int32_t rc = row ? rules.Add(crmKeyObj(row->crmkeyi)) : entry ? rules.Add(*entry) : 0;
        if (rc != 0)
            return rc;
    }
    ZTObjArr results;
    // The results come back as keys of log entries, not as texts; the loop further down looks each
    // one up.
    app->RunDocumentChecks(document, rules, results);
    if (results.GetCount() == 0)
        return 0;

    ZTString message;
    if (AppErrHand *errors = app->GetErrorHandler())
        ZTDiscard(errors->GetMessage(VESKNGERR_DOC_CHECK_FAILED, message, nullptr),
                  "the subject goes without the code's text");
    ZTWString subject = CheckText(message);
    subject += u" ";
    // settings is the engine's member, not the local setting that holds the rules.
    subject += settings.Name.Mid(0, kMostNameUnits);
    subject += u" (";
    ZTDatum now;
    now.SetNow();
    subject += DateText(now);
    subject += u")";

    ZTWString type, object;
    GetAutomatJobTypeText(type, factory, _aCurrJob);
    GetAutomatJobObjectText(object, factory, _aCurrJob);
    ZTWString report;
    // The pointers from Units stay valid through the call, because a temporary lives until the end
    // of the full expression.
    report.Format(u"%ls, %ls, %ls, %ls", Units(GetAutomatJobNextRunText(_aCurrJob)), Units(type),
                  Units(_aCurrJob.aqutf1c), Units(object));
    report += u"\n";
    LogMgr logs(factory);
    for (int32_t i = 0; i < results.GetCount(); ++i) {
        const ZTObject *key = results.GetAt(i);
        const auto *entry = key ? dynamic_cast<const ::Log *>(logs.FindLogEntry(*key)) : nullptr;
        // A key without a log entry is left out of the report but does not change the outcome; the
        // check still counts as failed.
        if (!entry)
            continue;
        const ZTWString line = FindingLine(*entry);
        LogText(line, 2, 0);
        report += line;
        report += u"\n";
    }
    // The entries may go only after the loop has read them, since the report's lines are built
    // from them.
    ZTDiscard(logs.RemoveLogEntries(LogSelector(dvfKeyObj(_aCurrDocParam._nDvfKey), ZTWString())),
              "findings left in the log are replaced by the next check of the file");
    SendReportMail(subject, report);
    return VESKNGERR_DOC_CHECK_FAILED;
}
