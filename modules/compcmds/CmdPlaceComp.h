// Records components as placed or not placed in the document's project variant without touching
// the page items. Every run inverts what the last one did: Do again is its Undo and its Redo.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "modules/compcmds/CompCommand.h"

class Document;
class komKeyObj;

class CmdPlaceComp : public CompCommand {
public:
    explicit CmdPlaceComp(Document *document);

    void SetDocument(Document *document) { m_document = document; }
    [[nodiscard]] int32_t AddComponent(const komKeyObj &key);
    // 1 marks placed, 0 not placed; inverted after every run.
    void SetPlaced(int32_t placed) { m_placed = placed; }
    [[nodiscard]] int32_t GetPlaced() const { return m_placed; }
    void SetFlags(int32_t keepGlobalRows, int32_t keepAssignments) {
        m_keepGlobalRows = keepGlobalRows;
        m_keepAssignments = keepAssignments;
    }

    // The first error of the placement ends the loop; the placed field is inverted all the same
    // and message 1030 is posted only on success.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return Do(); }
    [[nodiscard]] int32_t Redo() override { return Do(); }

private:
    Document *m_document; // not owned
    ZTObjArr m_components;
    int32_t m_placed = 0;
    int32_t m_keepGlobalRows = 0;
    int32_t m_keepAssignments = 0;
};
