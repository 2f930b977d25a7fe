// Has the server apply the page layout of the document's variant, then brings every placed
// component and every field of the document up to date. Undo and Redo have nothing of their
// own: the host takes the document's changes back.
#pragma once

#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class ZTNotify;

class CmdApplyPageLayout : public CompCommand {
public:
    explicit CmdApplyPageLayout(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetApplyGlobal(int32_t flag) { m_applyGlobal = flag; }
    void SetForceElementLayouts(int32_t flag) { m_forceElementLayouts = flag; }
    void SetProgress(ZTNotify *notifier) { m_progress = notifier; }

    // 0xE003D without a document; the server's, the update's or the fields' error.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    Document *m_document = nullptr; // not owned
    int32_t m_applyGlobal = 1;
    int32_t m_forceElementLayouts = 0;
    ZTNotify *m_progress = nullptr; // not owned
};
