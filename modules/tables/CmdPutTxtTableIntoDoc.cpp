/*
 * Replaces a range of a story with a text table's story. Do runs in a fixed order: it notes the
 * selection, clears the marks in the range, deletes the old text and inserts the content, fits the
 * table if asked, and finally puts the cursor behind the table if the selection was inside the old
 * text. ClearRangeMarks may move the range, so the later steps work with the start it gives back.
 * It and PutStory are static because CmdPutObjTableIntoDoc uses them as well.
 */
#include "modules/tables/CmdPutTxtTableIntoDoc.h"

#include "app/contracts/IModField.h"
#include "app/contracts/IModuleApp.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/StoryMarkEdits.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/TableMark.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "modules/tables/ModTable.h"

CmdPutTxtTableIntoDoc::CmdPutTxtTableIntoDoc(IModuleApp *application, ModTable *module)
    : IxCommand(GetTextById(kName), kKind), m_application(application), m_module(module), m_content(1) {}

void CmdPutTxtTableIntoDoc::SetTarget(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                      int32_t start, int32_t end, const IxStory &content, int32_t adjust,
                                      const TableParams &params) {
    m_document = document;
    m_pageItem = pageItem;
    m_story = story;
    m_start = start;
    m_end = end;
    m_content = content;
    m_adjust = adjust;
    m_params = params;
}

namespace {

// The range is kept as (start, length) in the mark command's position arrays, which give it back
// where the overwrite moved it.
template <typename Mark> int32_t ClearMarksOfKind(const IxUIDRef &story, ZTKeyArr &starts, ZTKeyArr &lengths) {
    int32_t position = starts.GetAt(0);
    // The bounds are read from the arrays on each pass because CreateMark receives them and may
    // change them.
    while (position < starts.GetAt(0) + lengths.GetAt(0)) {
        const int32_t start = starts.GetAt(0);
        const int32_t end = start + lengths.GetAt(0);
        Mark mark;
        int32_t markStart = 0;
        int32_t markEnd = 0;
        if (IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, mark) == 0 || markStart >= end)
            return 0;
        // Only marks wholly inside the range are cleared. For a range of 10 to 30, a mark from 12
        // to 18 goes, while one from 5 to 12 stays and the search continues at 12.
        if (markStart >= start && markEnd <= end && markEnd > markStart) {
            // Writing a default-constructed mark over the same characters is what takes the old
            // one off.
            Mark empty;
            if (const int32_t rc =
                    IxMarkTextUtils::CreateMark(story, markStart, markEnd - markStart, empty, &starts, &lengths);
                rc != 0)
                return rc;
        }
        // The step of at least one character keeps the loop from standing still when the mark
        // found does not end beyond the position.
        position = markEnd > position ? markEnd : position + 1;
    }
    return 0;
}

} // namespace

int32_t CmdPutTxtTableIntoDoc::ClearRangeMarks(const IxUIDRef &story, int32_t &start, int32_t &end) {
    // An empty range holds no marks; start and end stay as they are.
    if (start >= end)
        return 0;
    // Each array holds a single entry, and index 0 of both together describes the range.
    ZTKeyArr starts, lengths;
    if (const int32_t rc = starts.Add(start); rc != 0)
        return rc;
    if (const int32_t rc = lengths.Add(end - start); rc != 0)
        return rc;
    if (const int32_t rc = ClearMarksOfKind<TableMark>(story, starts, lengths); rc != 0)
        return rc;
    // The second pass works on the range as the first one left it in the arrays.
    if (const int32_t rc = ClearMarksOfKind<PlhMark>(story, starts, lengths); rc != 0)
        return rc;
    // The caller's values change only after both passes succeeded.
    start = starts.GetAt(0);
    end = start + lengths.GetAt(0);
    return 0;
}

int32_t CmdPutTxtTableIntoDoc::PutStory(IModuleApp *application, const IxUIDRef &document, const IxUIDRef &pageItem,
                                        const IxUIDRef &story, int32_t start, int32_t end, const IxStory &content) {
    // The old text goes first: the new table's own mark must not touch text that is deleted
    // after it, or it goes with it.
    if (end > start) {
        int32_t deleted = 0;
        if (const int32_t rc = IxTextUtils::DeleteText(story, start, end - start, &deleted); rc != 0)
            return rc;
    }
    DataModelFactory *factory = application ? application->GetDataModelFactory() : nullptr;
    Document *documentObject = GetDocDbContext(factory, document);
    ModFieldPtr fields;
    // The story command places nothing without a data-model context; with none there are no
    // placeholders to fill either, and the table is put as it is.
    if (fields && documentObject)
        return fields->PutStoryIntoDoc(document, documentObject, GetTextById(kPutStoryName), pageItem, story, start,
                                       start, content);
    // The context is null in this call, which covers both a missing field module and a missing
    // document context.
    return InsertStoryKeepingMarks(story, start, content, nullptr);
}

int32_t CmdPutTxtTableIntoDoc::Do() {
    if (m_story.IsNull() || m_start < 0)
        return ZTErr::ALLOCERR;
    int32_t start = m_start;
    int32_t end = m_end < m_start ? m_start : m_end;
    // A selection strictly inside the replaced text would be left inside the new table.
    IxUIDRef selectionFrame, selectionStory;
    int32_t selectionStart = 0, selectionEnd = 0, selectionLength = 0;
    // The selection has to be read before the text changes. With a range of 10 to 20, a selection
    // from 12 to 15 counts as inside, but one that begins at 10 does not.
    const bool selectionInside = IxTextUtils::GetTextSelection(selectionFrame, selectionStory, selectionStart,
                                                               selectionEnd, selectionLength) == 1 &&
                                 selectionStory == m_story && selectionStart > m_start && selectionEnd <= end;
    if (const int32_t rc = ClearRangeMarks(m_story, start, end); rc != 0)
        return rc;
    if (const int32_t rc = PutStory(m_application, m_document, m_pageItem, m_story, start, end, m_content); rc != 0)
        return rc;
    // Fitting needs both the request and a module; without either the table stays as inserted.
    if (m_adjust && m_module)
        if (const int32_t rc = m_module->AdjustTextTable(m_document, m_story, start, m_params); rc != 0)
            return rc;
    if (!selectionInside)
        return 0;
    TableMark mark;
    int32_t markStart = 0, markEnd = 0;
    // Only the position of the first table mark from the start onwards is used, not its content.
    // If there is none, the command succeeds and leaves the selection alone.
    if (IxMarkTextUtils::GetNextMark(m_story, start, markStart, markEnd, mark) != 1)
        return 0;
    // Equal start and end give a bare cursor directly behind the marked table.
    return IxTextUtils::SetTextSelection(m_story, markEnd, markEnd);
}
