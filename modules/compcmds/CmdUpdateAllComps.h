// Updates every component placed in the document, in the database's stacking order, through
// the component update.
#pragma once

#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class ZTNotify;

class CmdUpdateAllComps : public CompCommand {
public:
    explicit CmdUpdateAllComps(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetProgress(ZTNotify *notifier) { m_progress = notifier; }
    void SetForce(int32_t flag) { m_force = flag; }
    void SetAnyVariant(int32_t flag) { m_anyVariant = flag; }
    void SetNoOrderCheck(int32_t flag) { m_noOrderCheck = flag; }
    void SetUnplaceOnly(int32_t flag) { m_unplaceOnly = flag; }
    void SetPages(int32_t first, int32_t last) {
        m_firstPage = first;
        m_lastPage = last;
    }
    void SetPageShift(int32_t shift) { m_pageShift = shift; }

    // 0x70019 when the update command cannot be made.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    Document *m_document = nullptr; // not owned
    ZTNotify *m_progress = nullptr; // not owned
    int32_t m_force = 0;
    int32_t m_anyVariant = 0;
    int32_t m_noOrderCheck = 0;
    int32_t m_unplaceOnly = 0;
    int32_t m_firstPage = 0;
    int32_t m_lastPage = 2147483647;
    int32_t m_pageShift = 0;
};
