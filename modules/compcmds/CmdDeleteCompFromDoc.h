// Removes one placed component's page items from the document and records it as not placed in
// the document's project variant. The host's undo brings the items back; Undo and Redo here
// record the placement again or take it away again.
#pragma once

#include "datamodel/komData.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

class Document;
class ZTObjArr;

class CmdDeleteCompFromDoc : public CompCommand {
public:
    explicit CmdDeleteCompFromDoc(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    Document *GetDocument() const { return m_document; }
    // The key the component was found under in the document, and its key in the database.
    void SetKeys(const komKeyObj &placed, const komKeyObj &database) {
        m_placedKey = placed;
        m_databaseKey = database;
    }
    void SetFlags(int32_t placementFlags, int32_t copyTextFlag) {
        m_placementFlags = placementFlags;
        m_copyTextFlag = copyTextFlag;
    }

    // RemoveFromDoc, then message 1030 when it succeeded with a document.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

    // Records the component as not placed, then deletes its page items. Nothing found in the
    // document is no error: the command then forgets its document, and so its Undo and Redo do
    // nothing. A failed deletion records a listed component as placed again.
    [[nodiscard]] int32_t RemoveFromDoc();

private:
    [[nodiscard]] int32_t RecordPlaced(int32_t placed);
    void Forget();
    // The copy texts in the stories of the component's copy-text box frames, where every frame of
    // the story is one of the component's items: the story goes with the items.
    [[nodiscard]] int32_t CollectCopyTexts(const IxUIDRefList &items, ZTObjArr &texts);
    // Each copy text recorded as not placed through a nested placement command; one whose box is
    // another component placed in this document keeps its global rows and assignments.
    [[nodiscard]] int32_t UnplaceCopyTexts(const ZTObjArr &texts);

    Document *m_document = nullptr; // not owned
    komKeyObj m_placedKey;
    komKeyObj m_databaseKey;
    int32_t m_placementFlags = 0;
    int32_t m_copyTextFlag = 0;
};
