/*
 * Carries the automation engine's calls to its log, job and queue palettes and to the settings
 * dialog. Log text runs from WriteLog through WriteLogText into the writer that OpenLogFile makes,
 * and from there to the log palette; text that comes before OpenLogFile is dropped. The functions
 * that make the palettes and run the dialog come from a hook slot, which has to be filled before
 * CreatePalettes and EditSettings are called. Palettes are looked up for the single call and not
 * kept, so one may be closed and opened again between two calls.
 */
#include "modules/automation/ModAutomatOldUI.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/PaletteHandles.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxExportUtils.h"
#include "ix/window/IxPallete.h"
#include "modules/automation/AutoSettings.h"
#include "modules/automation/AutomatLogPath.h"
#include "modules/automation/AutomatLogWriter.h"
#include "modules/automation/IAutomatJobsPanel.h"
#include "modules/automation/IAutomatLogPanel.h"
#include "modules/automation/IAutomatQueuePanel.h"
#include "modules/automation/ModAutomatOldUIHooks.h"

#include <new>

namespace mod_automat_old_ui {

// The text's number sits in the lower 16 bits below a 6 in the upper ones: (6 << 16) | 1467 is
// 394683.
constexpr int32_t kTextSeconds = (6 << 16) | 1467;
constexpr int32_t kTextMinutesSeconds = (6 << 16) | 1468;

// The presets the output jobs export with, checked in this order.
constexpr const char16_t *kPdfPresets[] = {u"Correction Documents Settings", u"Certified Documents Settings",
                                           u"Element PDF Settings", u"RawProof PDF Settings"};

} // namespace mod_automat_old_ui

// constinit has the slot ready before any dynamic initialisation runs, so code in other
// translation units can fill it during start-up whatever their order.
constinit ZTHookSlot<ModAutomatOldUIPalettes> ModAutomatOldUIPalettesSlot("ModAutomatOldUIPalettesSlot");

using namespace mod_automat_old_ui;

ModAutomatOldUI::ModAutomatOldUI() : ModVeskLayoutBase(kModuleId) {}

ModAutomatOldUI::~ModAutomatOldUI() = default;

// Without an application object the answer is 0, so callers treat that case like a normal,
// non-automation session.
int32_t ModAutomatOldUI::IsAutomation() const {
    IModuleApp *app = GetApp();
    return app && app->GetAutomationMode() ? 1 : 0;
}

// Null when the palette is not there and also when it does not implement the panel interface. The
// handle ends with this call, so callers use the pointer at once and do not store it.
IAutomatLogPanel *ModAutomatOldUI::LogPanel() {
    PalAutomatLogPtr palette;
    return dynamic_cast<IAutomatLogPanel *>(palette.Get());
}

IAutomatJobsPanel *ModAutomatOldUI::JobsPanel() {
    PalAutomatJobsPtr palette;
    return dynamic_cast<IAutomatJobsPanel *>(palette.Get());
}

IAutomatQueuePanel *ModAutomatOldUI::QueuePanel() {
    PalEditAutomatJobsPtr palette;
    return dynamic_cast<IAutomatQueuePanel *>(palette.Get());
}

int32_t ModAutomatOldUI::ReadConfiguration() {
    if (!IsAutomation())
        return 0;
    for (const char16_t *preset : kPdfPresets)
        if (const int32_t rc = IxExportUtils::EnsurePdfStyle(ZTWString(preset)); rc != 0)
            return rc;
    return 0;
}

int32_t ModAutomatOldUI::CreatePalettes() {
    IModuleApp *app = GetApp();
    if (!app || !IsAutomation())
        return 0;
    const ModAutomatOldUIPalettes &palettes = ModAutomatOldUIPalettesSlot.Get();
    // The report palette first; any failure of it is a shortage of memory to the caller.
    if (palettes.createLogPalette && palettes.createLogPalette(*app) != 0)
        return ZTErr::ALLOCERR;
    // The job palette's own code goes to the caller unchanged, and a missing maker counts as
    // success.
    return palettes.createJobsPalette ? palettes.createJobsPalette(*app) : 0;
}

int32_t ModAutomatOldUI::EditSettings() {
    IModuleApp *app = GetApp();
    const ModAutomatOldUIPalettes &palettes = ModAutomatOldUIPalettesSlot.Get();
    ModConfigPtr configModule;
    ModAutomatOldPtr engine;
    if (!app || !palettes.editSettings || !configModule)
        return 0;
    ConfigData *config = configModule->LoadSettings(app->GetConfig(), app->GetDatabaseConfig());
    // The engine may be absent here; current is then null and the dialog does not run, which also
    // covers the later use of engine.
    const AutoSettings *current = engine ? engine->GetJobSettings() : nullptr;
    if (!current || !config)
        return 0;
    // The dialog edits a copy, so a cancelled or failed run leaves the engine's settings as they
    // were.
    AutoSettings settings;
    if (const int32_t rc = settings.Assign(*current); rc != 0)
        return rc;
    int32_t ok = 0;
    const int32_t rc = palettes.editSettings(settings, config, 0, ok);
    // Cancel arrives as rc 0 with ok 0, so it returns 0 without applying or saving.
    if (rc != 0 || !ok)
        return rc;
    // The engine writes its settings dump for the changed settings.
    if (const int32_t applied = engine->SetSettings(settings, 1); applied != 0)
        return applied;
    return configModule->SaveSettings(app->GetConfig(), app->GetDatabaseConfig());
}

void ModAutomatOldUI::ToggleLogPalette() {
    PalAutomatLogPtr palette;
    if (!palette)
        return;
    if (palette->IsShown())
        palette->HidePanel();
    else
        palette->ShowPanel();
}

int32_t ModAutomatOldUI::OpenLogFile() {
    if (!IsAutomation() || m_writer)
        return 0;
    ZTWPath path;
    // The path is made before the writer, so a failure here leaves m_writer null and a later call
    // can try again.
    if (const int32_t rc = AutomatLogPath::Make(path); rc != 0)
        return rc;
    m_writer.reset(new (std::nothrow) AutomatLogWriter());
    if (!m_writer)
        return ZTErr::ALLOCERR;
    // One writer per file: while the engine's own log holds the file, every line reaches it
    // there and this writer serves the palette only.
    if (ModAutomatOldPtr engine; engine && engine->KeepsLogFile(path))
        return 0;
    return m_writer->Open(path);
}

void ModAutomatOldUI::WriteLog(const ZTString &text, int32_t flags) {
    WriteLogText(ZTStringToWide(text, ZTCodePageWestern), flags);
}

void ModAutomatOldUI::WriteLogText(const ZTWString &text, int32_t flags) {
    if (!m_writer)
        return;
    // The line is appended first, then flushed for one class only: standard is tested before
    // error, and error before extended. Flags with none of the three bits leave the line in the
    // writer without a flush.
    m_writer->Append(text);
    if (flags & AutomatLogWriter::kClassStandard)
        m_writer->FlushStandard(LogPanel());
    else if (flags & AutomatLogWriter::kClassError)
        m_writer->FlushError(LogPanel());
    else if (flags & AutomatLogWriter::kClassExtended)
        m_writer->FlushExtended(LogPanel());
}

void ModAutomatOldUI::ShowJobPalette(int32_t clearTexts) {
    PalAutomatJobsPtr palette;
    if (!palette)
        return;
    if (!palette->IsShown())
        palette->ShowPanel();
    if (clearTexts)
        if (IAutomatJobsPanel *jobs = JobsPanel())
            jobs->Reset();
}

void ModAutomatOldUI::ClearJobPaletteTexts() {
    if (IAutomatJobsPanel *jobs = JobsPanel())
        jobs->Reset();
}

void ModAutomatOldUI::UpdatePalettes() {
    if (IAutomatJobsPanel *jobs = JobsPanel())
        jobs->UpdateControls();
    if (IAutomatLogPanel *log = LogPanel())
        log->UpdateControls();
    // The queue comes last because its absence ends the method; the job and log palettes are
    // updated by then.
    IAutomatQueuePanel *queue = QueuePanel();
    if (!queue)
        return;
    // The engine refreshes between jobs and cannot stop for an alert: a failed read of the
    // queue goes to the automation's log.
    if (const int32_t rc = queue->Refresh(0); rc != 0)
        if (ModAutomatOldPtr engine; engine)
            engine->LogError(rc, AutomatLogWriter::kClassError, 1, 0);
}

ZTWString ModAutomatOldUI::NextCycleText(int32_t seconds) {
    ZTWString out;
    if (seconds <= 0)
        return out;
    ZTString format;
    ZTString text;
    // 75 seconds give 75 / 60 = 1 and 75 % 60 = 15, and exactly 60 give 1 and 0. There is no step
    // for hours: 3600 gives 60 and 0.
    if (seconds >= 60) {
        GetTextByIdA(format, kTextMinutesSeconds);
        text.Format(format.GetText(), static_cast<long>(seconds / 60), static_cast<long>(seconds % 60));
    } else {
        GetTextByIdA(format, kTextSeconds);
        text.Format(format.GetText(), static_cast<long>(seconds));
    }
    out.AssignFromString(text, 0);
    return out;
}

void ModAutomatOldUI::ShowTimeToNextCycle(int32_t seconds) {
    IAutomatJobsPanel *jobs = JobsPanel();
    if (!jobs)
        return;
    // The text stays empty without an engine, when automation is not active, during a cycle or for
    // 0 seconds or less. It is still set below, which wipes a countdown shown earlier.
    ZTWString text;
    ModAutomatOldPtr engine;
    // No countdown while a cycle works its jobs.
    if (engine && engine->AutomatIsActive() && !engine->IsCycleActive() && seconds > 0) {
        text = NextCycleText(seconds);
        jobs->SetInWork(0);
    }
    jobs->SetRestartText(text);
}

int32_t ModAutomatOldUI::AddJobsToList(const LBArray2 &jobs) {
    if (IAutomatJobsPanel *panel = JobsPanel())
        return panel->FillWaitList(jobs);
    // Without the palette the list counts as filled, so the engine goes on with the jobs.
    return 0;
}

void ModAutomatOldUI::ShowCurrentJob(int32_t jobKey) {
    if (IAutomatJobsPanel *jobs = JobsPanel())
        jobs->SetInWork(jobKey);
}

void ModAutomatOldUI::ShowJobStatus(int32_t jobKey, const ZTWString &text) {
    if (IAutomatJobsPanel *jobs = JobsPanel())
        jobs->SetLastError(jobKey, text);
}

void ModAutomatOldUI::MoveJobToDone(int32_t jobKey, int32_t dropOnly) {
    // The result is dropped on purpose: a display row must not stop the job run.
    if (IAutomatJobsPanel *jobs = JobsPanel())
        ZTDiscard(jobs->MoveToReady(jobKey, dropOnly), "a row that cannot be moved stays waiting");
}

int32_t ModAutomatOldUI::TakeCancelRequest() {
    if (IAutomatJobsPanel *jobs = JobsPanel())
        return jobs->TakeCancelRequest();
    return 0;
}

ModVeskLayoutBase *MakeModAutomatOldUI() {
    return new (std::nothrow) ModAutomatOldUI;
}
