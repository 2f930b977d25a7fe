#include "platform/hostsim/app/HostBenchExport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/hostsim/app/HostApp.h"
#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/io/DocumentLife.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostUI.h"

namespace hostsim::app {

namespace host_bench_export {

std::string Absolute(const std::string &path) {
    if (!path.empty() && path[0] == '/')
        return path;
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) + "/" + path : path;
}

bool IsFile(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

// The export style's settings copied into the command; false when the session has no such style.
bool UseStyle(IPdfStyleSettings *prefs, const std::u16string &name) {
    InterfacePtr<IPdfStyleRoster> list(HostRuntime::Get().Session(), IPdfStyleRoster::kDefaultIID);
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
        if (CmdUtils::ProcessCommand(command.get()) != kSuccess || !IsFile(target))
            reason = "the export wrote no file";
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }
    command.reset();
    prefs.reset();
    if (!DocumentLife::Close(db, false, 0, 0) && reason.empty())
        reason = "the document did not close";
    return reason;
}

} // namespace host_bench_export

int32_t HostBenchExport::Run(const HostAppOptions &options, std::ostream &out, std::ostream &err) {
    using namespace host_bench_export;
    if (!options.hostProfile.empty())
        setenv("VESK_HOSTSIM_PROFILE", Absolute(options.hostProfile).c_str(), 1);
    UseHostUI();
    HostRuntime::Reset();
    HostAlerts::Get().SetListener(
        [&err](const AlertRecord &alert) { err << "alert " << alert.kind << ": " << alert.text << std::endl; });
    const std::string document = Absolute(options.benchExport);
    const std::string target = Absolute(options.benchOutput) + "/bench-export.pdf";
    const std::u16string style = PMString(options.pdfStyle.c_str()).GetUTF16();
    std::vector<double> times;
    int32_t rc = kExitQuit;
    for (uint32_t run = 1; run <= options.benchRuns; ++run) {
        const auto started = std::chrono::steady_clock::now();
        const std::string reason = ExportOnce(document, style, target);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
        (void)HostAlerts::Get().TakeAlerts();
        if (!reason.empty()) {
            err << "layout-host: run " << run << ": " << reason << std::endl;
            rc = kExitStartFailed;
            break;
        }
        times.push_back(took.count());
        out << "export " << run << " " << took.count() << std::endl;
    }
    if (!times.empty()) {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
        out << "median-ms " << median << std::endl;
        out << "documents-per-minute " << (median > 0 ? 60000.0 / median : 0.0) << std::endl;
    }
    HostRuntime::Reset();
    return rc;
}

} // namespace hostsim::app
