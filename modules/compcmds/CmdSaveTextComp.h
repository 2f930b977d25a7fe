// Stores one text component from the open document: the marked range of a story becomes its
// layout (a story without component marks), its thumbnail and checksum when the text changed, and
// its overflow state, page, position and size in its row. Undo and Redo change nothing.
#pragma once

#include "datamodel/komData.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/compcmds/CompCommand.h"

class Document;
class IxStory;

class CmdSaveTextComp : public CompCommand {
public:
    explicit CmdSaveTextComp(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetComponent(const komKeyObj &key) { m_component = key; }
    // The frame that shows the range, the story it lies in, and the marked range.
    void SetRange(const IxUIDRef &frame, const IxUIDRef &story, int32_t start, int32_t length) {
        m_frame = frame;
        m_story = story;
        m_start = start;
        m_length = length;
    }
    // Subtracted from the page that is stored.
    void SetPageOffset(int32_t offset) { m_pageOffset = offset; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    // No document or no component under the key: 0, nothing written.
    [[nodiscard]] int32_t SaveTextComp();

private:
    // The edition that marks overflow: the overset marks of the range's copy cleared, and the
    // tail that runs into the frames' overflow marked overset.
    [[nodiscard]] int32_t MarkOverflowingTail(IxStory &text) const;

    Document *m_document = nullptr; // not owned
    komKeyObj m_component;
    IxUIDRef m_frame;
    IxUIDRef m_story;
    int32_t m_start = 0;
    int32_t m_length = 0;
    int32_t m_pageOffset = 0;
};
