// Places a prepared story (text with its marks) at a text position or over a text range and then
// brings the placeholders of the story's first frame up to date. The placeholder buffer, the
// feature points and the table generator place their text through it.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class Document;
class IModField;

class CmdPutStoryIntoDoc : public IxCommand {
public:
    static constexpr int32_t kCommandId = 71;

    // title: what the undo menu shows; fields: the field module (null: the registered one).
    explicit CmdPutStoryIntoDoc(const ZTWString &title, IModField *fields = nullptr);
    ~CmdPutStoryIntoDoc() override = default;

    // The frame and story of the target selection, the range (start = end inserts at start; -1
    // leaves it unset) and the story to place, copied.
    [[nodiscard]] int32_t SetTarget(const IxUIDRef &frame, const IxUIDRef &story, int32_t start, int32_t end,
                                    const IxStory &content);
    // The database document of the target (not owned); the command does nothing without it.
    void SetDocumentObject(Document *document) { m_document = document; }

    // The content placed and the placeholders of the frame updated: 0, the placing's error, or
    // else the update's result.
    [[nodiscard]] int32_t Do() override;
    // The host's undo records take the story edits back.
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    IModField *Fields() const;

    IModField *m_fields; // not owned
    Document *m_document = nullptr; // not owned
    IxUIDRef m_frame;
    IxUIDRef m_story;
    int32_t m_start = -1;
    int32_t m_end = -1;
    IxStory m_content;
};
