// The component step of a document save: with automatic components on, the hand-made items read
// into automatic components first; every placed component saved through the save-all command,
// then, with automatic components on, the automatic components of the document's own
// element that no variant file holds any more deleted. Undo and Redo change nothing.
#pragma once

#include "ix/core/IxNotify.h"
#include "modules/compcmds/CmdSaveAllComps.h"

class CmdSavePrepComp : public CompCommand {
public:
    explicit CmdSavePrepComp(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetOptions(const CompSaveOptions &options) { m_options = options; }
    // The application's notifier or the document save's; may be null.
    void SetProgress(ZTNotify *progress) { m_progress = progress; }
    void SetWithAutomaticComponents(int32_t flag) { m_withAutomatic = flag; }
    // Receives 1 when the run saved components.
    void SetComponentsSavedOut(int32_t *out) { m_savedOut = out; }
    // 1 once an automatic component was deleted.
    int32_t GetAutomaticComponentsDeleted() const { return m_automaticDeleted; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    // The components module is loaded with its automatic-components switch on, this command asks
    // for them, and no automation runs.
    int32_t AutomaticComponentsApply() const;
    [[nodiscard]] int32_t DeleteUnplacedAutomaticComponents();
    [[nodiscard]] int32_t ReadAutomaticComponents();

    Document *m_document = nullptr; // not owned
    ZTNotify *m_progress = nullptr;  // not owned
    CompSaveOptions m_options{};
    int32_t m_withAutomatic = 0;
    int32_t m_automaticDeleted = 0;
    int32_t *m_savedOut = nullptr; // not owned
};
