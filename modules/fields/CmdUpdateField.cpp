/*
 * Recomputes the placeholder at a text position and replaces its text only if the result differs.
 * Do finds the mark and sets up the resolver, UpdateKeepingSelection carries the user's selection
 * across the edit, and Update computes, compares and edits. Update can also be fed start and
 * length directly; it adjusts both, and the selection, to the text it leaves behind. The counts
 * and the list of page items with tables gather in the command over its calls. SetDocument, page
 * item and text position have to be set before Do.
 */
#include "modules/fields/CmdUpdateField.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "host/values/records/PlhMark.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxStorageData.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoryUtils.h"
#include "managers/config/FieldParam.h"
#include "managers/sql/VeskNGErrors.h"
#include "app/core/StoryMarkEdits.h"
#include "app/core/UnattendedWork.h"
#include "modules/fields/ModField.h"

#include <climits>
#include <optional>

namespace cmd_update_field {

// Compared: the text with its paragraph style, attribute and character style runs.
constexpr int32_t kCompareRuns = 1 | 4 | 8;

bool IsAttributeList(char kind) {
    return kind == 'L' || kind == 'l';
}

// A kept position after [start, start + removed) became [start, start + inserted).
int32_t MovedPosition(int32_t position, int32_t start, int32_t removed, int32_t inserted) {
    // Say 5 characters at 10 give way to 8: position 20 moves to 23, while 12 and 10 stay. If only
    // 1 character comes in, 12 lies beyond the new text and is pulled back to its end, 11. With
    // nothing removed, a position equal to start moves behind the inserted text.
    if (position >= start + removed)
        return position + inserted - removed;
    if (position > start)
        return position < start + inserted ? position : start + inserted;
    return position;
}

void MoveSelection(int32_t start, int32_t removed, int32_t inserted, int32_t &selectionStart,
                   int32_t &selectionLength) {
    // A negative start stands for no selection and has to stay as it is.
    if (selectionStart < 0)
        return;
    // The end is worked out while selectionStart still holds the old value. If 5 characters at 10
    // become 8, the selection [12, 20) turns into [12, 23), so its length grows from 8 to 11.
    const int32_t end = MovedPosition(selectionStart + selectionLength, start, removed, inserted);
    selectionStart = MovedPosition(selectionStart, start, removed, inserted);
    selectionLength = end - selectionStart;
}

// A mark is cleared by writing an empty PlhMark record over its range; the text stays.
int32_t RemoveMark(const IxUIDRef &story, int32_t start, int32_t length) {
    IxStorageData empty(IxMarkType::PlhMark);
    return IxMarkTextUtils::CreateMark(story, start, length, empty);
}

} // namespace cmd_update_field

// The output deleted stays 0 unless the text has really gone. If the replacement fails, the mark
// has already been removed and the text is left as plain text.
int32_t DeletePlaceholder(const IxUIDRef &story, int32_t start, int32_t length, int32_t &deleted) {
    deleted = 0;
    // The mark goes first; the text then goes as an empty replacement, so that a mark ending or
    // beginning at the placeholder keeps its extent (a plain deletion takes a neighbour's end
    // along).
    if (const int32_t rc = cmd_update_field::RemoveMark(story, start, length))
        return rc;
    if (length == 0)
        return 0;
    IxStory nothing;
    int32_t inserted = 0;
    if (const int32_t rc = ReplaceStoryTextKeepingMarks(story, start, length, nothing, nullptr, &inserted))
        return rc;
    deleted = length;
    return 0;
}

using namespace cmd_update_field;

CmdUpdateField::CmdUpdateField(IModField *fields) : CmdUpdateField(fields, ZTWString(u"Update of placeholders")) {}

// The resolver is a member and is built even without a module, so each use of fields here has to
// allow for null.
CmdUpdateField::CmdUpdateField(IModField *fields, const ZTWString &name)
    : IxCommand(name, kCommandId), m_fields(fields),
      m_resolver(fields ? fields->GetSessionFactory() : nullptr, fields, SubErrHand::GetInstance(),
                 fields ? fields->IsPlaceholderTracing() : 0) {}

CmdUpdateField::~CmdUpdateField() = default;

void CmdUpdateField::SetDocument(const IxUIDRef &document, Document *documentObject, DocTemplate *docTemplate) {
    m_document = document;
    m_documentObject = documentObject;
    m_template = docTemplate;
    SetTarget(document);
}

void CmdUpdateField::SetUpdateFilters(int32_t flag1, int32_t flag2, int32_t removeEmptyWhenFiltered) {
    m_filter1 = flag1 ? 1 : 0;
    m_filter2 = flag2 ? 1 : 0;
    m_removeEmptyWhenFiltered = removeEmptyWhenFiltered ? 1 : 0;
}

FieldParam CmdUpdateField::NewParam() const {
    FieldParam param(m_pageBase);
    param.decimalSeparator = m_decimalSeparator;
    return param;
}

int32_t CmdUpdateField::Do() {
    // Both receivers start at 0 and get the real range only at the very end, so 0 and 0 also stand
    // for no placeholder found or a failed update.
    if (m_startOut)
        *m_startOut = 0;
    if (m_lengthOut)
        *m_lengthOut = 0;
    if (m_pageItem.IsNull())
        return 0;
    IxUIDRef story;
    int32_t frameStart = 0, frameEnd = 0, textLength = 0;
    // The host answers 0 either way; the story says whether the page item shows text.
    ZTDiscard(IxTextUtils::GetStoryOfFrame(m_pageItem, story, frameStart, frameEnd, textLength),
              "a page item without text leaves the story empty");
    if (story.IsNull())
        return 0;
    PlhMark mark;
    int32_t start = 0, end = 0;
    // The position may lie anywhere inside the placeholder; start and end come back as the full
    // extent of its mark, and the text context below uses that start.
    if (!IxMarkTextUtils::GetMarkAt(story, m_textPosition, start, end, mark))
        return 0;
    m_resolver.SetDocument(m_document, m_documentObject, m_template);
    m_resolver.SetTextContext(m_pageItem, IxUIDRef(), story, start, nullptr);
    FieldParam param = NewParam();
    int32_t length = end - start;
    const int32_t rc = UpdateKeepingSelection(m_document, m_pageItem, story, start, length, mark, param);
    // Counts and table page items are handed over before rc is looked at, so the caller gets them
    // for a failed update too.
    if (m_countsOut)
        *m_countsOut = m_counts;
    if (m_tablePageItemsOut)
        ZTDiscard(m_tablePageItemsOut->Append(m_tablePageItems), "a page item the list cannot take keeps its table");
    // The error is shown to the user and ends here. A caller that has to know about it must read
    // the error count, because Do answers 0.
    if (rc) {
        IxErrorAlert(rc);
        return 0;
    }
    if (m_startOut)
        *m_startOut = start;
    if (m_lengthOut)
        *m_lengthOut = length;
    return 0;
}

int32_t CmdUpdateField::UpdateKeepingSelection(const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story,
                                               int32_t &start, int32_t &length, const PlhMark &mark,
                                               FieldParam &param) {
    IxUIDRef selectionFrame, selectionStory;
    int32_t selectionStart = -1, selectionEnd = 0, selectionTextLength = 0;
    // The selection is read before the edit, as the edit shifts text positions. One in another
    // story is not affected and is marked with -1, so it is neither moved nor set again. Otherwise
    // it is set again even after a failed update.
    if (!IxTextUtils::GetTextSelection(selectionFrame, selectionStory, selectionStart, selectionEnd,
                                       selectionTextLength) ||
        selectionStory != story)
        selectionStart = -1;
    int32_t selectionLength = selectionStart < 0 ? 0 : selectionEnd - selectionStart;
    const int32_t rc = Update(m_resolver, document, frame, IxUIDRef(), story, start, length, mark, param,
                              selectionStart, selectionLength);
    if (selectionStart >= 0)
        ZTDiscard(IxTextUtils::SetTextSelection(story, selectionStart, selectionStart + selectionLength),
                  "the selection is the user's convenience; the update stands");
    return rc;
}

int32_t CmdUpdateField::Update(PlhContextResolver &resolver, const IxUIDRef &document, const IxUIDRef &pageItem,
                               const IxUIDRef &furtherReference, const IxUIDRef &story, int32_t &start, int32_t &length,
                               const PlhMark &mark, FieldParam &param, int32_t &selectionStart,
                               int32_t &selectionLength) {
    if (!m_fields)
        return 0;
    ++m_counts.checked;
    // Nobody answers an alert of the document's layout objects while unattended work runs.
    std::optional<QuietWhileUnattended> quiet;
    if (m_documentObject)
        quiet.emplace(GetLayObjErrHandler(document));
    IxStory scratch;
    int32_t rc = m_fields->GetFText(resolver, document, m_documentObject, m_template, pageItem, furtherReference, story,
                                    start, start + length, mark, param, scratch);
    const bool filtered = m_filter1 || m_filter2;
    // Without filters every placeholder is updated; with them, one raised flag whose filter is on
    // is enough. With only m_filter1 on, updateFlags of 0 and 1 give false: the text is computed,
    // but neither compared nor replaced.
    const bool toUpdate = !filtered || (param.updateFlags[0] && m_filter1) || (param.updateFlags[1] && m_filter2);
    const bool attributeList = IsAttributeList(mark.plhtype);
    // An empty result first gets the module's substitute text. Attribute lists are left out, so an
    // empty one goes straight to the removal below.
    if (rc == 0 && scratch.IsEmpty() && !attributeList)
        ZTDiscard(scratch.AppendText(m_fields->GetEmptyText(m_documentObject, mark)),
                  "a scratch story that takes no text stays empty and is reported so below");
    if (rc == 0 && scratch.IsEmpty()) {
        // Emptiness becomes an error code only to select a branch further down; there it leads to
        // removal or is ignored, and does not count as an error.
        rc = VESKNGERR_PZH_EMPTY;
        if (m_fields->IsPlaceholderTracing())
            if (SubErrHand *log = SubErrHand::GetInstance())
                ZTDiscard(log->WriteLogA(ZTString("CmdUpdateField::Update::VESKNGERR_PZH_EMPTY:1")),
                          "the tag is a diagnostic; the code is handled either way");
    }
    bool changed = false;
    // The stored format is part of what the placeholder should look like: a text that lost it
    // counts as changed.
    if (rc == 0 && toUpdate)
        rc = m_fields->ApplyPlaceholderFormat(resolver, scratch, 0, scratch.GetLength(), mark, scratch.GetText());
    if (rc == 0 && toUpdate) {
        const int32_t newLength = scratch.GetLength();
        // A new text longer than the old one must differ, so the story is not read: 8 characters
        // over 5 are a change at once. Equal or shorter texts need the comparison, which also
        // notices differing style runs.
        if (length == INT32_MAX || length < newLength) {
            changed = true;
        } else {
            IxStory current;
            if (const int32_t read = IxStoryUtils::ReadStoryRange(story, current, start, length))
                rc = read;
            else
                changed = IxStoryUtils::CompareStories(document, scratch, current, kCompareRuns) != 0;
        }
    }
    // This comes before the branches that return, so the page item is noted even if the text turns
    // out unchanged or the update fails. Find keeps it from being listed twice.
    if (param.tableResult && m_tablePageItems.Find(pageItem) < 0)
        ZTDiscard(m_tablePageItems.Add(pageItem), "a page item the list cannot take keeps its table as it is");

    // A filtered run leaves an empty placeholder in place unless its removal was asked for; only
    // the checked count shows that it was visited.
    if (rc == VESKNGERR_PZH_EMPTY && filtered && !m_removeEmptyWhenFiltered)
        return 0;
    // Here the placeholder ends but its text stays: the mark is removed, and the case is counted
    // as converted, not as an error.
    if (rc == VESKNGERR_PLH_STRUCT) {
        if (const int32_t removed = RemoveMark(story, start, length)) {
            ++m_counts.errors;
            return removed;
        }
        ++m_counts.converted;
        return 0;
    }
    if (rc == VESKNGERR_PZH_EMPTY) {
        int32_t deleted = 0;
        if (const int32_t failed = DeletePlaceholder(story, start, length, deleted)) {
            ++m_counts.errors;
            return failed;
        }
        // Nothing is inserted, so a selection inside the placeholder collapses to its start: with
        // 5 characters removed at 10, [12, 14) becomes an empty selection at 10.
        MoveSelection(start, deleted, 0, selectionStart, selectionLength);
        start += length - deleted;
        length = 0;
        ++m_counts.removed;
        return 0;
    }
    if (rc) {
        ++m_counts.errors;
        return rc;
    }
    // An unchanged text is not written again, which spares the story an edit; the updated count
    // stays as it was.
    if (!toUpdate || !changed)
        return 0;
    // An attribute list in a document with a document object goes in without a mark of its own, so
    // the old mark has to be removed before the text is replaced. In the other cases the scratch
    // story carries the mark along.
    const bool marked = !(attributeList && m_documentObject);
    if (marked) {
        PlhMark copy(mark);
        if (const int32_t set = scratch.SetMark(0, scratch.GetLength(), copy)) {
            ++m_counts.errors;
            return set;
        }
    } else if (const int32_t removed = RemoveMark(story, start, length)) {
        ++m_counts.errors;
        return removed;
    }
    int32_t newLength = 0;
    if (const int32_t replaced = ReplaceStoryTextKeepingMarks(story, start, length, scratch, nullptr, &newLength)) {
        ++m_counts.errors;
        return replaced;
    }
    // The selection needs the old length, so it has to be moved before length takes the new value.
    if (marked)
        MoveSelection(start, length, newLength, selectionStart, selectionLength);
    length = newLength;
    ++m_counts.updated;
    return 0;
}
