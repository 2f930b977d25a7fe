// "Update document": brings a whole open database document up to date with the database in one
// host command (masters, recovered documents, placement rules, slugs, prices, images,
// components, copy texts, order, placeholders, tables, hyphenation, overflow, boxes, colours,
// the component save and the automatic grouping). The open preparation and the element data
// module run it; Undo and Redo do nothing.
#pragma once

#include "ix/core/IxCommand.h"

#include <cstdint>

class Document;
class VeskLayoutAppImpl;
class ZTNotify;

class CmdUpdateDoc : public IxCommand {
public:
    static constexpr int32_t kName = 0x160013;
    static constexpr int32_t kKind = 57;
    // " Update document" (with its leading blank) and the number of progress steps.
    static constexpr int32_t kProgressText = 0x60227;
    static constexpr int32_t kProgressSteps = 22;

    explicit CmdUpdateDoc(VeskLayoutAppImpl *application);

    // The database object of the document (not owned).
    void SetDocument(Document *document) { m_document = document; }
    Document *GetDocument() const { return m_document; }
    // Not owned; may stay null.
    void SetProgress(ZTNotify *progress) { m_progress = progress; }
    // 0: only the steps that need no update run.
    void SetUpdate(int32_t update) { m_update = update; }
    int32_t GetUpdate() const { return m_update; }
    // Handed to the component update.
    void SetSuppressZOrderRepair(int32_t suppress) { m_suppressZOrderRepair = suppress; }
    int32_t GetSuppressZOrderRepair() const { return m_suppressZOrderRepair; }

    // The result stored last: 0, or the first failing step's code after the key read.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    VeskLayoutAppImpl *m_application;
    Document *m_document = nullptr;
    ZTNotify *m_progress = nullptr;
    int32_t m_update = 1;
    int32_t m_suppressZOrderRepair = 0;
};
