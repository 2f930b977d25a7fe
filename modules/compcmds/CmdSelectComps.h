// Selects the page items of several placed components together: those on the lowest spread any
// of them reaches; without such components the first copy text's marked range, with the text
// tool. The selection it replaced is kept, and Undo and Redo exchange it with the current one.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;

class CmdSelectComps : public CompCommand {
public:
    // The tool kinds a selection is made with: none saved, the layout selection, text.
    static constexpr int16_t kNoTool = 0, kLayoutTool = 1, kTextTool = 2;

    explicit CmdSelectComps(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    // The component keys (komKeyObj) to select.
    [[nodiscard]] int32_t SetComponents(const ZTObjArr &keys) { return m_components.CopyFrom(keys); }

    // The selection kept for the exchange.
    const IxUIDRefList &GetSavedItems() const { return m_savedItems; }
    int16_t GetSavedTool() const { return m_savedTool; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override { return Undo(); }

private:
    struct Selection {
        IxUIDRefList items;
        IxUIDRef story;
        int32_t start = 0;
        int32_t length = 0;
        int16_t tool = kNoTool;
    };
    // The selected items and the active tool kind; the story and the range only for one text
    // frame under the text tool.
    [[nodiscard]] static int32_t ReadSelection(Selection &into);
    [[nodiscard]] int32_t Keep(Selection &current);
    // The first marked range of the copy text in the document's text frames.
    [[nodiscard]] int32_t SelectCopyText(const komKeyObj &copyText);
    // The frame components' items on the lowest spread met, to be selected together.
    [[nodiscard]] int32_t CollectItems(const ZTObjArr &frames, IxUIDRefList &items) const;

    Document *m_document = nullptr; // not owned
    ZTObjArr m_components;
    IxUIDRefList m_savedItems;
    IxUIDRef m_savedStory;
    int32_t m_savedStart = 0;
    int32_t m_savedLength = 0;
    int16_t m_savedTool = kNoTool;
};
