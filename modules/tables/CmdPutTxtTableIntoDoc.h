// "Insert text table": a text table's story put over a range of a story, the marks the range
// held taken off first, and a new table fitted to its frame. The host command around it is the
// one undo step.
#pragma once

#include "ix/core/IxCommand.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/tables/TableParams.h"

#include <cstdint>

class ModTable;
class IModuleApp;

class CmdPutTxtTableIntoDoc : public IxCommand {
public:
    static constexpr int32_t kName = 0x16005A;
    static constexpr int32_t kKind = 86;

    // The module fits the table when asked; it outlives the command's run.
    CmdPutTxtTableIntoDoc(IModuleApp *application, ModTable *module);

    void SetTarget(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story, int32_t start,
                   int32_t end, const IxStory &content, int32_t adjust, const TableParams &params);

    int32_t IsUndoable() override { return 1; }
    // The first failing step's code.
    [[nodiscard]] int32_t Do() override;
    // The host command around this one takes the changes back and puts them again.
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // "Insert text": the name of the nested story command.
    static constexpr int32_t kPutStoryName = 0x160059;

    // The story's TableMark and placeholder marks lying wholly in [start, end) taken off; the
    // range as the mark command gives it back.
    [[nodiscard]] static int32_t ClearRangeMarks(const IxUIDRef &story, int32_t &start, int32_t &end);
    // [start, end) of the story replaced by the content through the field module's nested story
    // command with the document's data-model context, which fills the placeholders the content
    // brings and reports through the document's layout error handler.
    [[nodiscard]] static int32_t PutStory(IModuleApp *application, const IxUIDRef &document, const IxUIDRef &pageItem,
                                          const IxUIDRef &story, int32_t start, int32_t end, const IxStory &content);

private:
    IModuleApp *m_application;
    ModTable *m_module;
    IxUIDRef m_document;
    IxUIDRef m_pageItem;
    IxUIDRef m_story;
    int32_t m_start = -1;
    int32_t m_end = -1;
    IxStory m_content;
    int32_t m_adjust = 0;
    TableParams m_params;
};
