// The export steps of the output jobs and their bounded file waits: one PDF or PostScript export
// with its log lines and one short wait, the wait for the single files of a merge and for the
// merged file, and the wait for a local file before it goes to the file server. Every wait goes
// through SleepSeconds, so that the number of waits is fixed and a test can count them.
#include "modules/automation/ModAutomatOld.h"

#include "app/core/AppErrHand.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxExportUtils.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/objects/IxPsExportSettings.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/automation/AutomatExportErrors.h"
#include "modules/automation/AutomatJobCodes.h"
#include "platform/sys/FileStream.h"
#include "services/vfs/FileManager.h"

#include <string>

namespace automat_export_steps {

using namespace AutomatExportErrors;

// Fixed limits of the waits.
constexpr int32_t kExportWaitSeconds = 3;
// With kPasses this bounds the wait before a put at 10 times 3, or 30 seconds. The log text in
// PutFileWhenReady spells out the 3, so both have to change together.
constexpr int32_t kPutWaitSeconds = 3;
// Shared by three loops: the check of the merge sources, the wait for the merged file and the wait
// before a put.
constexpr int32_t kPasses = 10;
// Lower bound in seconds for the configured interval, so that a setting of 0 cannot turn the merge
// loops into ones that do not pause.
constexpr int32_t kLeastMergeInterval = 5;

std::u16string U16(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

ZTWString Full(const ZTWPath &path) {
    return path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
}

ZTWString Number(int32_t value) {
    // Digits and a minus sign are plain ASCII, so widening the text character by character is
    // enough.
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// The file opens for appending in binary mode and is closed at once: nothing is written and its
// date stays.
bool OpensForAppending(const ZTWPath &path) {
    // Append mode leaves existing content alone, but it normally creates a file that is missing.
    // WaitForPdfFile therefore tests Exists before it calls this.
    psys::LocalFile file;
    if (file.Open(U16(Full(path)), "ab") != 0)
        return false;
    ZTDiscard(file.Close(), "nothing was written to close");
    return true;
}

// A failed export without a detail of its own names the file it was to write.
void NamePathOfFailure(ModAutomatOld &engine, int32_t code, const ZTWPath &path) {
    if (code == 0)
        return;
    IModuleApp *app = engine.GetApp();
    AppErrHand *errors = app ? app->GetErrorHandler() : nullptr;
    ZTString detail;
    // A result of 0 is taken as "no text stored for this code"; a more precise detail set during
    // the export is kept.
    if (errors && errors->GetErrorText(code, detail) == 0)
        engine.SetErrorPath(code, path);
}

} // namespace automat_export_steps

namespace exsteps = automat_export_steps;

// Stores the path as the detail text of the error code; without an application or error handler it
// does nothing.
void ModAutomatOld::SetErrorPath(int32_t code, const ZTWPath &path) {
    IModuleApp *app = GetApp();
    if (AppErrHand *errors = app ? app->GetErrorHandler() : nullptr)
        errors->SetErrorText(ZTWideToString(exsteps::Full(path), 0), code);
}

// The parameter wait is a switch, not a duration: nonzero checks that the file exists and allows
// one pause of 3 seconds, zero skips the check. A null or empty newName leaves the file under its
// exported name. The settings object is also the path of the file.
int32_t ModAutomatOld::ExportDocumentPdf(const IxUIDRef &document, const IxPdfExportSettings &params, int32_t wait,
                                         const ZTWString *newName) {
    LogText(ZTWString(u" Create PDF file: ") + exsteps::Full(params), 2, 1);
    int32_t rc = IxExportUtils::ExportPdf(document, params);
    // Runs straight after the export, before the checks below can change rc; those set their own
    // error path.
    exsteps::NamePathOfFailure(*this, rc, params);
    ZTWString preset;
    IxExportUtils::GetLastPdfExportText(preset);
    LogText(ZTWString(u"  Used PDF setting: ") + preset, 2, 1);
    // A successful return alone is not enough here: the file must also be there, at once or after
    // the single pause, or the job gets kErrPdfNotCreated.
    if (rc == 0 && wait && !params.Exists()) {
        SleepSeconds(exsteps::kExportWaitSeconds);
        if (!params.Exists()) {
            rc = exsteps::kErrPdfNotCreated;
            SetErrorPath(rc, params);
        }
    }
    if (rc == 0 && newName && !newName->IsEmpty()) {
        const ZTWString old = params.GetName();
        // A file that already has the wanted name is neither logged nor renamed.
        if (!(old == *newName)) {
            ZTWString line(u" Rename PDF file \"<OLD>\" as \"<NEW>\"");
            line.Replace(u"<OLD>", old.GetText(), 0);
            line.Replace(u"<NEW>", newName->GetText(), 0);
            LogText(line, 2, 1);
            rc = params.Rename(*newName);
        }
    }
    return rc;
}

int32_t ModAutomatOld::ExportDocumentPostScript(const IxUIDRef &document, const IxPsExportSettings &params,
                                                int32_t wait) {
    LogText(ZTWString(u" Create Postscript file: ") + exsteps::Full(params.path), 2, 1);
    int32_t rc = IxExportUtils::ExportPostScript(document, params);
    exsteps::NamePathOfFailure(*this, rc, params.path);
    LogText(ZTWString(u"  Used Postscript setting: ") + IxExportUtils::GetLastPsExportSettings().presetName, 2, 1);
    // Same existence check as for the PDF, with an error code of its own.
    if (rc == 0 && wait && !params.path.Exists()) {
        SleepSeconds(exsteps::kExportWaitSeconds);
        if (!params.path.Exists()) {
            rc = exsteps::kErrPostScriptNotCreated;
            SetErrorPath(rc, params.path);
        }
    }
    // Collects the PDF names expected from the printed files, separated by a slash: "a.ps" and
    // "b.ps" give "a.pdf/b.pdf". The member grows with each call, which is why WriteExport empties
    // it before a job's first print. The extension is changed on a copy, so params.path still
    // names the PostScript file.
    if (rc == 0 && IsDistillerCustomer()) {
        ZTWPath pdf = params.path;
        pdf.SetExtension(u"pdf");
        if (!_sDistillerPdfNames.IsEmpty())
            _sDistillerPdfNames.AppendChar(u'/');
        _sDistillerPdfNames.Append(pdf.GetName());
    }
    return rc;
}

// Raises a small setting to the lower bound: 2 becomes 5, while 20 stays 20.
int32_t ModAutomatOld::MergeCheckInterval() const {
    return settings.VariantPDFMergeCheckInterval < exsteps::kLeastMergeInterval ? exsteps::kLeastMergeInterval
                                                                                : settings.VariantPDFMergeCheckInterval;
}

// Works in three stages: wait until every source exists and can be opened, merge, then wait for
// the merged file. Each wait has at most ten pauses of the merge interval, so at 5 seconds they
// add up to 100 seconds at most, besides the merge itself. The log switch silences only the
// progress lines; error paths are set either way.
int32_t ModAutomatOld::WaitForPdfFile(const ZTWPathArr &sources, const ZTKeyArr &pageCounts, const ZTWPath &merged,
                                      int32_t log) {
    const int32_t interval = MergeCheckInterval();
    const auto note = [this, log](const ZTWString &line) {
        if (log)
            LogText(line, 2, 1);
    };
    int32_t missing = -1, busy = -1;
    for (int32_t pass = 0; pass < exsteps::kPasses; ++pass) {
        // Both indexes start afresh in each pass; a value left from the previous pass would keep
        // the inner loop from running and the wait from ending early.
        missing = busy = -1;
        // Stops at the first source that is missing or in use, so at most one of the two indexes
        // is set. An empty list passes at once.
        for (int32_t i = 0; i < sources.GetCount() && missing < 0 && busy < 0; ++i) {
            const ZTWPath &source = sources.GetAt(i);
            if (!source.Exists()) {
                missing = i;
                note(ZTWString(u"    PDF file ") + exsteps::Full(source) + ZTWString(u" does not exist."));
            } else if (!exsteps::OpensForAppending(source)) {
                busy = i;
                note(ZTWString(u"    PDF file ") + exsteps::Full(source) + ZTWString(u" is in use."));
            }
        }
        if (missing < 0 && busy < 0)
            break;
        note(ZTWString(u"    Sleep for ") + exsteps::Number(interval) + ZTWString(u" seconds and try again."));
        SleepSeconds(interval);
    }
    if (missing >= 0 || busy >= 0) {
        const int32_t rc = missing >= 0 ? exsteps::kErrMergeSourceMissing : exsteps::kErrMergeSourceInUse;
        // Names the source that blocked the last pass, not every one that was not ready.
        SetErrorPath(rc, sources.GetAt(missing >= 0 ? missing : busy));
        return rc;
    }
    // A merge function set in exportSeam takes the place of MergePdfFiles. A failure of either
    // returns at once, without waiting for a file that may never come.
    if (const int32_t rc = exportSeam.merge ? exportSeam.merge(sources, pageCounts, merged, log)
                                            : MergePdfFiles(sources, pageCounts, merged, log))
        return rc;
    // Existence is tested before each pause, so a file already there costs no time. Unlike the
    // sources, the merged file is not tested for being in use.
    for (int32_t wait = 0; wait < exsteps::kPasses && !merged.Exists(); ++wait) {
        note(ZTWString(u"    Merged file ") + exsteps::Full(merged) + ZTWString(u" does not exist yet. Waiting for ") +
             exsteps::Number(interval) + ZTWString(u" seconds..."));
        SleepSeconds(interval);
    }
    // Looks once more, because the file may have appeared during the tenth pause.
    if (merged.Exists())
        return 0;
    note(ZTWString(u"    Merged file ") + exsteps::Full(merged) + ZTWString(u" does definitely not exist."));
    SetErrorPath(ZTErr::FILE_NOTFOUND, merged);
    return ZTErr::FILE_NOTFOUND;
}

// Holds back the put until the local file exists, for up to ten pauses. Without a file manager it
// fails before any waiting.
int32_t ModAutomatOld::PutFileWhenReady(FileManager *files, int32_t key, int32_t type, const ZTWPath &path,
                                        int32_t version, int32_t keepInCache, int32_t putAsNew, int32_t deleteOld) {
    if (!files)
        return VESKNGERR_VFS_CACHE_CONFIG;
    for (int32_t wait = 0; wait < exsteps::kPasses && !path.Exists(); ++wait) {
        LogText(ZTWString(u"File ") + exsteps::Full(path) + ZTWString(u" does not exist yet. Waiting for 3 seconds."),
                2, 1);
        SleepSeconds(exsteps::kPutWaitSeconds);
    }
    // A file that never appeared is reported with its path, and Put is not called.
    if (!path.Exists()) {
        SetErrorPath(ZTErr::FILE_NOTFOUND, path);
        return ZTErr::FILE_NOTFOUND;
    }
    return files->Put(key, type, path, version, keepInCache, putAsNew, deleteOld);
}
