// Removes one copy text, a text component placed as a marked text range, from its story and
// records it as not placed. The host's undo brings the text back; Undo and Redo here record the
// placement again or take it away again.
#pragma once

#include "datamodel/komData.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

class Document;

class CmdDeleteTextCompFromDoc : public CompCommand {
public:
    explicit CmdDeleteTextCompFromDoc(Document *document);

    void SetDocument(Document *document) { m_document = document; }
    Document *GetDocument() const { return m_document; }
    void SetKey(const komKeyObj &key) { m_key = key; }
    void SetPlacementFlags(int32_t flags) { m_placementFlags = flags; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

    // Deletes the marked range and, once it is gone, records the copy text as not placed; a copy
    // text not found makes the command forget its document.
    [[nodiscard]] int32_t RemoveFromDoc();

private:
    [[nodiscard]] int32_t RecordPlaced(int32_t placed);

    Document *m_document; // not owned
    komKeyObj m_key;
    int32_t m_placementFlags = 0;
    IxUIDRefList m_items;
};
