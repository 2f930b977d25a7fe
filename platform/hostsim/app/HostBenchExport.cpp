/*
 * Times a bare PDF export. Run builds a session, fixes the absolute paths and the style name once,
 * and hands ExportOnce to the session as the work to time. A run reports failure as a non-empty
 * reason string, which ends the series. The median and the rate are worked out from the runs that
 * succeeded. The session comes first because UseStyle reads the styles from the runtime that the
 * session has just reset.
 */
#include "platform/hostsim/app/HostBenchExport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/hostsim/app/HostApp.h"
#include "platform/hostsim/app/HostBenchSession.h"
#include "platform/hostsim/io/DocumentLife.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace hostsim::app {

namespace host_bench_export {

// An empty file counts as no file, so an export that only created its target is reported as
// failed.
bool IsFile(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

// The export style's settings copied into the command; false when the session has no such style.
bool UseStyle(IPdfStyleSettings *prefs, const std::u16string &name) {
    InterfacePtr<IPdfStyleRoster> list(HostRuntime::Get().Session(), IPdfStyleRoster::kDefaultIID);
    // A missing roster gives -1 just as an unknown name does, so both leave through the same test.
    const int32_t index = list ? list->GetStyleIndexByName(PMString(name, PMString::kNoTranslate)) : -1;
    if (index < 0)
        return false;
    const UIDRef ref = list->GetNthStyleRef(index);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<IPdfStyleSettings> style(
        db ? static_cast<IPdfStyleSettings *>(db->Instantiate(ref.GetUID(), IPdfStyleSettings::kDefaultIID)) : nullptr);
    if (!style)
        return false;
    prefs->CopyPrefs(style.get());
    return true;
}

// One run: open, export every spread, close. Empty when the file was written, else the reason.
std::string ExportOnce(const std::string &document, const std::u16string &style, const std::string &target) {
    std::string error;
    IDataBase *db = DocumentLife::Open(document, error);
    if (!db)
        return "cannot open " + document + (error.empty() ? std::string() : ": " + error);
    // From here on a failure only fills the reason and falls through, so the opened document is
    // closed whatever went wrong.
    std::string reason;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_2505));
    InterfacePtr<IPdfStyleSettings> prefs(command.get(), IPdfStyleSettings::kDefaultIID);
    if (!command || !prefs)
        reason = "the host has no PDF export command";
    else if (!UseStyle(prefs.get(), style))
        reason = "the host profile has no PDF export style of that name";
    if (reason.empty()) {
        if (InterfacePtr<ISysFileValue> file{command.get(), ISysFileValue::kDefaultIID})
            file->SetSysFile(IDFile(target));
        if (InterfacePtr<IExportInteractionFlag> interaction{command.get(), IExportInteractionFlag::kDefaultIID})
            interaction->Set(0);
        if (InterfacePtr<IExportOpenFlag> open{command.get(), IExportOpenFlag::kDefaultIID})
            open->Set(0);
        UIDList items(db);
        for (UID spread : HostLayout::GetSpreads(db))
            items.Append(spread);
        if (InterfacePtr<IExportOutputTargets> output{command.get(), IExportOutputTargets::kDefaultIID}) {
            output->SetOutputItems(items);
            output->SetOutputSpreads(1);
        }
        (void)std::remove(target.c_str());
        // The target was removed just before, so a file found here comes from this run and not
        // from the one before it.
        if (CmdUtils::ProcessCommand(command.get()) != kSuccess || !IsFile(target))
            reason = "the export wrote no file";
        // The error code is global to the process. It is cleared so that a failed export does not
        // leak into the close or the next run.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }
    // The command holds items of this document, so it and its settings are released before the
    // document closes.
    command.reset();
    prefs.reset();
    // The close is tried in every case, but its failure is reported only when nothing failed
    // earlier.
    if (!DocumentLife::Close(db, false, 0, 0) && reason.empty())
        reason = "the document did not close";
    return reason;
}

} // namespace host_bench_export

int32_t HostBenchExport::Run(const HostAppOptions &options, std::ostream &out, std::ostream &err) {
    using namespace host_bench_export;
    HostBenchSession session(options, err);
    const std::string document = HostBenchSession::Absolute(options.benchExport);
    const std::string target = HostBenchSession::Absolute(options.benchOutput) + "/bench-export.pdf";
    const std::u16string style = PMString(options.pdfStyle.c_str()).GetUTF16();
    bool ok = true;
    std::vector<double> sorted = session.TimeRuns(
        "export", "", [&] { return ExportOnce(document, style, target); }, out, ok);
    // After a failure the summary still covers the runs before it. With no finished run there are
    // no summary lines.
    if (!sorted.empty()) {
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        // An even count takes the mean of the two middle times: 10, 20, 30 and 50 ms give (20 +
        // 30) / 2 = 25 ms, and 60000 / 25 = 2400 documents per minute.
        const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
        out << "median-ms " << median << std::endl;
        out << "documents-per-minute " << (median > 0 ? 60000.0 / median : 0.0) << std::endl;
    }
    return ok ? kExitQuit : kExitStartFailed;
}

} // namespace hostsim::app
