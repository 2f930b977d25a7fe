// Selects one component in the document: the page items of a frame component on the first spread
// it reaches, or the marked text of a copy text with the text tool. The text selection it replaced
// is kept, and Undo and Redo exchange it with the current one.
#pragma once

#include "datamodel/komData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;

class CmdSelectComp : public CompCommand {
public:
    // The tool kinds a selection is made with: none saved, the layout selection, text.
    static constexpr int16_t kNoTool = 0, kLayoutTool = 1, kTextTool = 2;

    explicit CmdSelectComp(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetComponent(const komKeyObj &key) { m_component = key; }

    // The selection kept for the exchange.
    const IxUIDRefList &GetSavedItems() const { return m_savedItems; }
    const IxUIDRef &GetSavedStory() const { return m_savedStory; }
    int32_t GetSavedStart() const { return m_savedStart; }
    int32_t GetSavedLength() const { return m_savedLength; }
    int16_t GetSavedTool() const { return m_savedTool; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override { return Undo(); }

    // The first range of the document's text frames marked with the copy text, selected with the
    // text tool; nothing when none is marked or the tool cannot be taken.
    [[nodiscard]] static int32_t SelectMarkedText(const IxUIDRef &target, int32_t komkeyi);
    // Adds the candidates that lie on the lowest spread met so far (-1 before the first); a lower
    // spread discards what a higher one gave.
    // Gives the selection saved before a select command back: the tool, the items and, for one
    // text frame, the range in its story.
    static void RestoreSelection(int16_t tool, const IxUIDRefList &items, const IxUIDRef &story, int32_t start,
                                 int32_t length);
    [[nodiscard]] static int32_t KeepLowestSpread(const IxUIDRefList &candidates, IxUIDRefList &items, int32_t &lowest);

private:
    struct Selection {
        IxUIDRefList items;
        IxUIDRef story;
        int32_t start = 0;
        int32_t length = 0;
        int16_t tool = kNoTool;
    };
    // One text frame selected under the text tool, with its story and selected range; anything
    // else reads nothing (tool kind none).
    [[nodiscard]] static int32_t ReadSelection(Selection &into);
    [[nodiscard]] int32_t Keep(const Selection &current);
    [[nodiscard]] int32_t SelectFrames(const komKeyObj &key) const;

    Document *m_document = nullptr; // not owned
    komKeyObj m_component;
    IxUIDRefList m_savedItems;
    IxUIDRef m_savedStory;
    int32_t m_savedStart = 0;
    int32_t m_savedLength = 0;
    int16_t m_savedTool = kNoTool;
};
