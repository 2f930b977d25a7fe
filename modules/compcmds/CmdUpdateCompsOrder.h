// Puts the copy texts of copy-text boxes into the order the database keeps for their components,
// after taking out the copy texts of other project variants. Undo and Redo do nothing: the host
// takes the text back.
#pragma once

#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

class Document;
class IxLayObjErrHandler;

class CmdUpdateCompsOrder : public CompCommand {
public:
    explicit CmdUpdateCompsOrder(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    // A frame of a copy-text box.
    [[nodiscard]] int32_t AddBox(const IxUIDRef &frame) { return m_boxes.Add(frame); }
    const IxUIDRefList &GetBoxes() const { return m_boxes; }

    // Every box is sorted; a failing box is shown and the next one sorted. 0.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    // Sorts the story of one frame; what a moved copy text names and the document lacks goes to
    // the layout-error handler (may be null).
    [[nodiscard]] int32_t SortBox(const IxUIDRef &frame, const Document &document,
                                  IxLayObjErrHandler *errors = nullptr);

private:
    Document *m_document = nullptr; // not owned
    IxUIDRefList m_boxes;
};
