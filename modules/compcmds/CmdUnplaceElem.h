// Takes every component of one element out of the document, each through its own removal
// command, and marks the element as not placed. Host undo brings the page items back; Undo and
// Redo here only set the element's placement state back or again.
#pragma once

#include "datamodel/proData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;

class CmdUnplaceElem : public CompCommand {
public:
    // The placement state of an element none of whose components is placed.
    static constexpr int16_t kElementUnplaced = 1;

    explicit CmdUnplaceElem(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetElement(const proKeyObj &element) { m_element = element; }
    // The state the element had before Do; -1 until then.
    int16_t GetSavedState() const { return m_savedState; }

    // An element that does not exist is no error: nothing is done.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

private:
    // The element's placement state set; 0 when the element is gone.
    [[nodiscard]] int32_t SetState(int16_t state);
    [[nodiscard]] static int32_t Posted(int32_t rc);

    Document *m_document = nullptr; // not owned
    proKeyObj m_element;
    int16_t m_savedState = -1;
};
