// The developer's module: fifteen permission switches that its receivers give the framework's
// permission questions, so that single kinds of user action can be forbidden and the system
// watched while it copes; and the debug batch, which queues automation jobs or cycles through
// documents (open, save, close), one step per message it posts to itself.
#pragma once

#include "app/contracts/DocParamArr.h"
#include "app/contracts/IModDebug.h"
#include "app/core/ModVeskLayoutBase.h"
#include "modules/settings/DebugUiSwitches.h"

#include <cstdint>
#include <memory>

class DataModelFactory;
class PalDebug;

class ModDebug : public ModVeskLayoutBase, public IModDebug {
public:
    static constexpr int32_t kModuleId = 1038;
    // Entry kinds: a document opened by the cycle, an automation job.
    static constexpr int32_t kKindDocument = 12;
    static constexpr int32_t kKindJob = 17;
    // The job type whose document variant needs its file of kind 12 on the file server first.
    static constexpr int16_t kJobImportTranslation = 25;
    static constexpr int32_t kFileKindTranslation = 12;
    static constexpr int32_t kFileKindDocument = 0;
    static constexpr int16_t kDebugJobPriority = -2;

    ModDebug();
    ~ModDebug() override;

    // The message, layout and document receivers, unless the application runs unattended.
    [[nodiscard]] int32_t Init() override;
    // Reads "PalDebug"/"Active" of the INI. The palette is made only after a login, for a user
    // with the global right: it runs SQL and changes documents on the session's connection.
    [[nodiscard]] int32_t CreatePalettes() override;
    // After a login: the palette when the switch is set and the user holds the right, given its
    // host panel at once when the palette set was applied before.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // The palette's panel is hidden: the next user may not hold the right.
    void Logout() override;
    // The palette while it exists (null otherwise).
    PalDebug *GetPalette() const;

    // The menu action: chooser, job rows inserted, document entries queued and the cycle
    // started. 0 or the code to show.
    [[nodiscard]] int32_t RunBatchDocuments();
    [[nodiscard]] int32_t ShowDebugBatchDialog() override { return RunBatchDocuments(); }
    // The INI switch only opts in: the debug tools are for a user with the global right.
    int32_t IsActive() const override;
    int32_t HasQueuedDocuments() const override { return m_queue.GetCount() > 0 ? 1 : 0; }

    // The chosen entries in order: jobs inserted into the automation's queue, the others moved
    // into the batch queue (taken from the list, which keeps what was not moved); the cycle's
    // first message posted when the queue is not empty.
    [[nodiscard]] int32_t ProcessEntries(DocParamArr &entries);
    // The cycle's steps (1099, 1100, 1101); a non-zero result has cleared the queue.
    [[nodiscard]] int32_t OpenNextDocument();
    [[nodiscard]] int32_t UpdateFrontDocument();
    [[nodiscard]] int32_t CloseFrontDocument();
    // The application's report of an opened (1003) or saved (1005) document: the next step.
    [[nodiscard]] int32_t OnDocumentReported(int32_t id);
    void ClearQueue();

    DebugUiSwitches &GetSwitches() { return m_switches; }
    const DocParamArr &GetQueue() const { return m_queue; }

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    DataModelFactory *Factory() const;
    // The kind-12 file of the entry's document variant, made from its kind-0 file when the
    // file server has none.
    [[nodiscard]] int32_t PrepareTranslationFile(const DocParam &entry);
    [[nodiscard]] int32_t InsertJob(const DocParam &entry);
    // While the host is busy a step only posts its own message again.
    [[nodiscard]] int32_t WaitWhileBusy(int32_t message, int32_t &waiting);

    DocParamArr m_queue;
    DebugUiSwitches m_switches;
    PalDebug *m_palette = nullptr;
    // Without a host the module keeps the palette itself.
    std::unique_ptr<PalDebug> m_ownPalette;
    int32_t m_active = 0;
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModDebug();
