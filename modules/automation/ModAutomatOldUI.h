// The automation's user-interface module: the report writer of the dated log, the PDF export
// presets the output jobs use, and the only way the engine reaches the automation palettes. Each
// palette is looked up by its window id for every call; without it the call does nothing, so the
// engine runs the same with no palette open.
#pragma once

#include "app/contracts/IModAutomatOldUI.h"
#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>
#include <memory>

class AutomatLogWriter;
class IAutomatJobsPanel;
class IAutomatLogPanel;
class IAutomatQueuePanel;
class ZTWString;

class ModAutomatOldUI : public ModVeskLayoutBase, public IModAutomatOldUI {
public:
    static constexpr int32_t kModuleId = 1056;

    ModAutomatOldUI();
    ~ModAutomatOldUI() override;

    // Outside automation mode nothing; else the four PDF export presets, created when missing:
    // the first failure (0xA001F) ends the read.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // Automation mode only: the report and the job palette, when the palettes' library gave
    // their makers.
    [[nodiscard]] int32_t CreatePalettes() override;

    [[nodiscard]] int32_t EditSettings() override;
    void ToggleLogPalette() override;

    [[nodiscard]] int32_t OpenLogFile() override;
    void WriteLog(const ZTString &text, int32_t flags) override;
    void WriteLogText(const ZTWString &text, int32_t flags) override;
    void ShowJobPalette(int32_t clearTexts) override;
    void ClearJobPaletteTexts() override;
    void UpdatePalettes() override;
    void ShowTimeToNextCycle(int32_t seconds) override;
    [[nodiscard]] int32_t AddJobsToList(const LBArray2 &jobs) override;
    void ShowCurrentJob(int32_t jobKey) override;
    void ShowJobStatus(int32_t jobKey, const ZTWString &text) override;
    void MoveJobToDone(int32_t jobKey, int32_t dropOnly) override;
    [[nodiscard]] int32_t TakeCancelRequest() override;

    // The text of the time to the next cycle: "1 min. 15 sec." from 60 seconds on, "59 sec."
    // below; empty for 0 or less.
    static ZTWString NextCycleText(int32_t seconds);

    // The writer, null until OpenLogFile made it.
    AutomatLogWriter *GetLogWriter() const { return m_writer.get(); }

private:
    int32_t IsAutomation() const;
    static IAutomatLogPanel *LogPanel();
    static IAutomatJobsPanel *JobsPanel();
    static IAutomatQueuePanel *QueuePanel();

    std::unique_ptr<AutomatLogWriter> m_writer;
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModAutomatOldUI();
