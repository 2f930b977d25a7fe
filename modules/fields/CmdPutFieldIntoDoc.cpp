/*
 * Builds a placeholder's complete text in a scratch story and only then edits the document's
 * story, so an error in the computation, the format or the mark returns before this code has
 * touched the target text. SetDocument and SetSelection supply the context and have to be called
 * before Do. PutField then removes the selection if asked, inserts the scratch story and, for a
 * prefix that can change the case, runs a CmdUpdateField on the new placeholder. The stored range
 * is moved along with these steps and ends up describing the inserted text.
 */
#include "modules/fields/CmdPutFieldIntoDoc.h"

#include "app/contracts/IModTable.h"
#include "app/core/ModTablePtr.h"
#include "app/core/PlhContextResolver.h"
#include "app/core/StoryMarkEdits.h"
#include "app/core/UnattendedWork.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxStorageData.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/config/FieldParam.h"
#include "modules/fields/CmdUpdateField.h"
#include "modules/fields/ModField.h"

#include <new>

CmdPutFieldIntoDoc::CmdPutFieldIntoDoc(IModField *fields, const PlhMark &mark)
    : IxCommand(ZTWString(u"Insert placeholder into document"), kCommandId), m_fields(fields), m_mark(mark) {}

CmdPutFieldIntoDoc::~CmdPutFieldIntoDoc() = default;

void CmdPutFieldIntoDoc::SetDocument(const IxUIDRef &document, Document *documentObject, DocTemplate *docTemplate) {
    m_document = document;
    m_documentObject = documentObject;
    m_template = docTemplate;
    SetTarget(document);
}

void CmdPutFieldIntoDoc::SetSelection(const IxUIDRef &pageItem, const IxUIDRef &story, int32_t start, int32_t end) {
    m_pageItem = pageItem;
    m_story = story;
    m_textStart = start;
    m_textEnd = end;
}

// Grows the range so that no placeholder is cut in two. With placeholders at [3, 8) and [10, 15),
// a selection [5, 12) becomes [3, 15). The end is probed at m_textEnd - 1 because the range is
// half open: the character at m_textEnd is no longer selected.
void CmdPutFieldIntoDoc::WidenToPlaceholders() {
    PlhMark found;
    int32_t from = 0, to = 0;
    if (IxMarkTextUtils::GetMarkAt(m_story, m_textStart, from, to, found) && from < m_textStart)
        m_textStart = from;
    if (m_textEnd > m_textStart && IxMarkTextUtils::GetMarkAt(m_story, m_textEnd - 1, from, to, found) &&
        to > m_textEnd)
        m_textEnd = to;
}

int32_t CmdPutFieldIntoDoc::PutField(const PlhMark &mark) {
    if (!m_fields || m_story.IsNull())
        return 0;
    const QuietWhileUnattended quiet(GetLayObjErrHandler(m_document));
    PlhContextResolver resolver(m_fields->GetSessionFactory(), m_fields, SubErrHand::GetInstance(),
                                m_fields->IsPlaceholderTracing());
    resolver.SetDocument(m_document, m_documentObject, m_template);
    resolver.SetTextContext(m_pageItem, IxUIDRef(), m_story, m_textStart, nullptr);
    IxStory scratch;
    FieldParam param(0);
    if (const int32_t rc = m_fields->GetFText(resolver, m_document, m_documentObject, m_template, m_pageItem,
                                              IxUIDRef(), m_story, m_textStart, m_textEnd, mark, param, scratch))
        return rc;
    // A placeholder without text ends here, before the selection is removed, so the selected text
    // stays.
    if (scratch.IsEmpty())
        return 0;
    const bool attributeList = mark.plhtype == 'L' || mark.plhtype == 'l';
    // The length is taken before prefix and postfix join the scratch story, so format and mark
    // cover the field alone. With a prefix of 4 characters and a field of 6, fieldStart is 4 and
    // both cover [4, 10); the postfix begins at 10.
    int32_t fieldStart = 0, fieldLength = scratch.GetLength();
    ZTWString prefix, postfix;
    if (!attributeList) {
        ZTDiscard(m_fields->GetPrefixPostfix(m_documentObject, m_template, mark, prefix, postfix),
                  "it always answers 0");
        if (!prefix.IsEmpty()) {
            if (const int32_t rc = scratch.InsertText(0, prefix))
                return rc;
            fieldStart = prefix.GetLength();
        }
        if (!postfix.IsEmpty())
            if (const int32_t rc = scratch.AppendText(postfix))
                return rc;
    }
    if (const int32_t rc = m_fields->ApplyPlaceholderFormat(resolver, scratch, fieldStart, fieldLength, mark,
                                                            scratch.GetText().Mid(fieldStart, fieldLength)))
        return rc;
    // An attribute list ('L' or 'l') put in with a document object gets no mark over its text;
    // without a document object it is marked like other placeholders.
    if (!(attributeList && m_documentObject)) {
        PlhMark copy(mark);
        if (const int32_t rc = scratch.SetMark(fieldStart, fieldLength, copy))
            return rc;
    }
    int32_t length = 0;
    if (m_replaceSelection && m_textEnd > m_textStart) {
        WidenToPlaceholders();
        PlhMark only;
        int32_t from = 0, to = 0;
        // If the widened selection is exactly one placeholder, its mark is cleared before its text
        // is removed. A selection with further text around the placeholder skips this step.
        if (IxMarkTextUtils::GetMarkAt(m_story, m_textStart, from, to, only) && from == m_textStart &&
            to == m_textEnd) {
            IxStorageData empty(IxMarkType::PlhMark);
            if (const int32_t rc = IxMarkTextUtils::CreateMark(m_story, from, to - from, empty))
                return rc;
        }
        // The selection goes first and the text comes in as an insertion: a replacement in one
        // step loses the new text's own mark where it ends at the old text's end.
        IxStory nothing;
        int32_t left = 0;
        if (const int32_t rc =
                ReplaceStoryTextKeepingMarks(m_story, m_textStart, m_textEnd - m_textStart, nothing, nullptr, &left))
            return rc;
    }
    // m_textStart may have moved left in WidenToPlaceholders, so the text goes in where the
    // removed range began, not where the user's selection did.
    if (const int32_t rc = InsertStoryKeepingMarks(m_story, m_textStart, scratch, nullptr, &length))
        return rc;
    m_textEnd = m_textStart + length;
    int32_t rc = 0;
    if (!prefix.IsEmpty() && m_fields->GetCharUppercase()) {
        // The prefix can change the field's case: the placeholder is computed once more in place.
        auto *update = new (std::nothrow) CmdUpdateField(m_fields);
        if (!update)
            return ZTErr::ALLOCERR;
        update->SetPageItem(m_pageItem);
        // CmdUpdateField finds its placeholder by the mark at this position. The prefix lies
        // outside the mark, so the position has to skip it: with m_textStart 20 and a prefix of 4
        // it is 24.
        update->SetTextPosition(m_textStart + fieldStart);
        update->SetDocument(m_document, m_documentObject, m_template);
        IxUIDRefList withTables;
        update->SetTablePageItemsOut(&withTables);
        // CmdUpdateField::Do shows an error of its update itself and answers 0, so such an error
        // does not arrive in rc. The list withTables is a local that the command fills through a
        // pointer; it is read only after the call.
        rc = IxCmdUtils::ProcessCommand(m_document, update);
        ModTablePtr tables;
        if (rc == 0 && withTables.GetCount() > 0 && tables)
            tables->PutPlaceholderTablesInItems(m_document, withTables);
    }
    // The range is handed out even if the second computation gave an error, because the text is in
    // the story by then. The earlier returns leave the receivers as they were.
    if (m_startOut)
        *m_startOut = m_textStart;
    if (m_endOut)
        *m_endOut = m_textEnd;
    return rc;
}
