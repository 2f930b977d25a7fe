// "Delete overflow boxes" and "Remove overset marks": the temporary frames that show a frame's
// overset text go before a document is saved or exported, and the marks over overset text go
// from a story. Both run on their target through the command path.
#pragma once

#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class CmdHideOverflow : public IxCommand {
public:
    static constexpr int32_t kName = 0x16000B;
    static constexpr int32_t kKind = 54;

    CmdHideOverflow();

    // Every text frame of the target document that carries an overflow slug is deleted.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }
};

class CmdRemoveOversetMarks : public IxCommand {
public:
    static constexpr int32_t kName = 0x16005F;
    static constexpr int32_t kKind = 98;

    CmdRemoveOversetMarks();

    void SetStory(const IxUIDRef &story) { m_story = story; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    IxUIDRef m_story;
};

class IxUIDRefList;

// The item carries an overflow slug.
bool HasOverflowSlug(const IxUIDRef &item);
// The document's text frames that carry an overflow slug, added to the list.
[[nodiscard]] int32_t CollectOverflowFrames(const IxUIDRef &document, IxUIDRefList &overflow);
