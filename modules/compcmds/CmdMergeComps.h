// Brings the database state of chosen kinds of components into an open database document and
// keeps the document's own state for the others: the document's components are saved with save
// options that leave the chosen kinds out, then the placed components of those kinds are updated
// from the database. Undo and Redo have nothing of their own: the host undoes the nested commands.
#pragma once

#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class ZTNotify;
class komData;

class CmdMergeComps : public CompCommand {
public:
    static constexpr int32_t kOptionCount = 9;

    explicit CmdMergeComps(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetProgress(ZTNotify *notifier) { m_progress = notifier; }
    // The component save options, handed to the save unchanged; words 1 to 7 choose the kinds.
    void SetSaveOptions(const int32_t (&options)[kOptionCount]);

    // 1 when the options choose the row's kind for the update.
    static int32_t IsChosen(const komData &row, const int32_t (&options)[kOptionCount]);

    // Without a document nothing is done; else the first error of the save, the scan or the update.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    Document *m_document = nullptr; // not owned
    ZTNotify *m_progress = nullptr; // not owned
    int32_t m_options[kOptionCount] = {};
};
