// Keeps the copy texts of copy-text boxes in step with their components: each changed copy text
// gets its stored text, copy texts that may no longer be shown leave the box, and the copy texts
// of the variant file that no refreshed box shows any more are recorded as not placed. Undo and
// Redo change nothing.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>
#include <vector>

class Document;
class CopyTextSource;
class ZTNotify;

class CmdUpdateCopytexts : public CompCommand {
public:
    explicit CmdUpdateCopytexts(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    // The copy-text boxes (komKeyObj) to refresh.
    [[nodiscard]] int32_t SetBoxes(const ZTObjArr &boxes) { return m_boxes.CopyFrom(boxes); }
    // When not empty, only these copy texts are changed.
    void SetRequested(const std::vector<komKeyObj> &requested) { m_requested = requested; }
    // Every valid copy text is refreshed, also in a document whose variant does not match its template.
    void SetForce(int32_t force) { m_force = force; }
    // A differing version alone does not make a copy text changed.
    void SetIgnoreVersion(int32_t ignore) { m_ignoreVersion = ignore; }
    // Where the copy texts are looked up; null: the managers (not owned).
    void SetSource(CopyTextSource *source) { m_source = source; }
    // Each box refreshed is shown there (not owned, may be null).
    void SetProgress(ZTNotify *progress) { m_progress = progress; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    [[nodiscard]] int32_t UpdateCopytexts(const IxUIDRef &target);

private:
    Document *m_document = nullptr; // not owned
    ZTObjArr m_boxes;
    std::vector<komKeyObj> m_requested;
    int32_t m_force = 0;
    int32_t m_ignoreVersion = 0;
    CopyTextSource *m_source = nullptr;
    ZTNotify *m_progress = nullptr;
};

// The same for every copy-text box placed in the document.
class CmdUpdateAllCopytexts : public CompCommand {
public:
    explicit CmdUpdateAllCopytexts(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetForce(int32_t force) { m_force = force; }
    void SetIgnoreVersion(int32_t ignore) { m_ignoreVersion = ignore; }
    void SetProgress(ZTNotify *progress) { m_progress = progress; }
    int32_t GetForce() const { return m_force; }
    ZTNotify *GetProgress() const { return m_progress; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    Document *m_document = nullptr; // not owned
    int32_t m_force = 0;
    int32_t m_ignoreVersion = 0;
    ZTNotify *m_progress = nullptr; // not owned
};
