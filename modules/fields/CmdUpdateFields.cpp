/*
 * Gathers the distinct stories behind the page items, walks the marks of each in UpdateStory and
 * leaves the single update to the base class's UpdateKeepingSelection. Do sets the decimal
 * separator and the resolver's document before the walk, because UpdateStory itself only adds the
 * text context of the mark at hand. An error of one placeholder is shown and the walk goes on with
 * the next mark. Counts and table page items gather in members during the walk, and Do passes them
 * on after the last story.
 */
#include "modules/fields/CmdUpdateFields.h"
#include "app/contracts/IModTable.h"
#include "app/core/ModTablePtr.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "host/values/records/PlhMark.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxTableUtils.h"
#include "managers/config/FieldParam.h"
#include "managers/proxies/TableFieldColorMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectModelFactory.h"
#include "managers/values/TableFieldColor.h"
#include "modules/fields/FieldUpdateProgress.h"
#include "modules/fields/ModField.h"

namespace cmd_update_fields {

// Goes to Start with its %d marks as they stand; ProgressText writes the same sentence with the
// numbers in place, so the two wordings have to change together.
const char16_t *const kProgressText = u"Update placeholders in text boxes: (%d of %d)";
const char16_t *const kDamagedMessage = u"Damaged placeholder was deleted from document.";
const char *const kDamagedMessageA = "Damaged placeholder was deleted from document.";

ZTWString ProgressText(int32_t index, int32_t count) {
    ZTWString text(u"Update placeholders in text boxes: (");
    text += ZTWStringFromLong(index);
    text += ZTWString(u" of ");
    text += ZTWStringFromLong(count);
    text += ZTWString(u")");
    return text;
}

// A count of 0 or below leaves the line untouched. The word brings its own leading space: 3 and "
// updated" add ", 3 updated".
void AppendCount(ZTString &line, int32_t count, const char *word) {
    if (count <= 0)
        return;
    line += ", ";
    line += ZTStringFromInt(count);
    line += word;
}

} // namespace cmd_update_fields

using namespace cmd_update_fields;

CmdUpdateFields::CmdUpdateFields(ModField *fields) : CmdUpdateField(fields), m_module(fields) {}

CmdUpdateFields::~CmdUpdateFields() = default;

int32_t CmdUpdateFields::SetPageItems(const IxUIDRefList &pageItems) {
    // Emptied first, so a second call replaces the items instead of adding to them; when Append
    // fails, the earlier items are gone as well.
    m_pageItems.SetSize(0);
    return m_pageItems.Append(pageItems);
}

ZTString CmdUpdateFields::ReportLine(const FieldUpdateCounts &counts) {
    ZTString line("Placeholder check for ");
    line += ZTStringFromInt(counts.checked);
    line += " fields";
    AppendCount(line, counts.updated, " updated");
    AppendCount(line, counts.removed, " rwemoved");
    AppendCount(line, counts.converted, " to text");
    AppendCount(line, counts.errors, " errors");
    return line;
}

char16_t CmdUpdateFields::TemplateDecimalSeparator(const Document *documentObject, const DocTemplate *docTemplate) {
    if (!docTemplate)
        return u'.';
    // The document's key takes precedence over the template's. Only the first character counts: a
    // delimiter ",-" gives ','.
    const ZTWString delimiter =
        docTemplate->GetDefinitionDpg(documentObject ? documentObject->GetKvtKey() : docTemplate->GetKvtKey());
    return delimiter.IsEmpty() ? u'.' : delimiter.GetAt(0);
}

int32_t CmdUpdateFields::Do() {
    if (!m_fields)
        return 0;
    // The separator travels with this command's requests: another document's update in the same
    // session keeps its own template's.
    if (m_documentObject)
        SetDecimalSeparator(TemplateDecimalSeparator(m_documentObject, m_template));

    IxUIDRefList stories, frames;
    for (int32_t i = 0; i < m_pageItems.GetCount(); ++i) {
        const IxUIDRef &item = *m_pageItems.GetAt(i);
        IxUIDRef story;
        int32_t start = 0, end = 0, textLength = 0;
        ZTDiscard(IxTextUtils::GetStoryOfFrame(item, story, start, end, textLength),
                  "a page item without text leaves the story empty");
        // Threaded frames share one story. It is listed once, with the first page item that showed
        // it, so its placeholders are not walked twice. Both lists grow together, and one index
        // serves both in the loop below.
        if (story.IsNull() || stories.Find(story) >= 0)
            continue;
        if (const int32_t rc = stories.Add(story))
            return rc;
        if (const int32_t rc = frames.Add(item))
            return rc;
    }
    const int32_t count = stories.GetCount();
    const bool progress = count > 0 && m_progress;
    if (progress)
        m_progress->Start(ZTWString(kProgressText));

    m_resolver.SetDocument(m_document, m_documentObject, m_template);
    int32_t rc = 0;
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        // The percentage is rounded to the nearest whole number: 3 stories give 0, (100 + 1) / 3 =
        // 33 and (200 + 1) / 3 = 67.
        if (progress)
            m_progress->Step((i * 100 + count / 2) / count, ProgressText(i, count));
        rc = UpdateStory(m_document, *stories.GetAt(i), *frames.GetAt(i));
    }
    if (m_report)
        if (SubErrHand *log = SubErrHand::GetInstance())
            ZTDiscard(log->WriteLogA(ReportLine(m_counts)), "the report line is for the log's reader");
    // Comes after the walk, when the list of table page items is complete, and is left out after
    // an error or without a table module.
    if (ModTablePtr tables; rc == 0 && m_tablePageItems.GetCount() > 0 && tables)
        tables->PutPlaceholderTablesInItems(m_document, m_tablePageItems);
    if (progress)
        m_progress->End();
    if (m_countsOut)
        *m_countsOut = m_counts;
    return rc;
}

int32_t CmdUpdateFields::ColorTableField(DataModelFactory *factory, const Document *documentObject,
                                         const IxUIDRef &story, int32_t position, const FieldParam &param) {
    ZTUnknown *model = factory ? factory->QueryInterface(ObjectModelFactory::kInterfaceId) : nullptr;
    if (!model)
        return 0;
    TableFieldColorMgr colors(model);
    model->Release();
    const TableFieldColor *color = colors.GetFieldColor(documentObject, param);
    const ZTWString swatch = color ? color->GetColorName() : ZTWString();
    const double tint = color ? color->GetFraction() : 0;
    // Without a colour the cell keeps the look it has; the empty swatch and tint 0 from above are
    // not applied.
    if (!color)
        return 0;
    return IxTableUtils::SetCellContent(story, position, swatch, tint);
}

int32_t CmdUpdateFields::UpdateStory(const IxUIDRef &document, const IxUIDRef &story, const IxUIDRef &pageItem) {
    IxUIDRef frame;
    IxTextUtils::GetFirstFrame(frame, pageItem);
    if (frame.IsNull())
        return 0;
    // Whether the story is a table frame's is asked once; the cells are asked per placeholder.
    const bool tableFrame = m_documentObject && IxLayObjUtils::IsTable(frame) != 0;
    int32_t position = 0;
    for (;;) {
        PlhMark mark;
        int32_t start = 0, end = 0, error = 0;
        // A mark that starts before position would lead back over text already handled, so it ends
        // the walk just as finding no mark does.
        if (!IxMarkTextUtils::FindNextMark(story, position, start, end, mark, error) || start < position)
            break;
        int32_t length = end - start;
        if (error) {
            // A mark whose record cannot be read goes with its text; the check log says so.
            ZTDiscard(m_module->LogPlaceholderEvent(document, frame, story, start, ZTWString(kDamagedMessage), 1),
                      "the mark is deleted whether or not the check log takes the entry");
            // A record of another storage type: the alert says what became of it.
            if (error == ZTErr::SQL_BLSTRUCT)
                if (SubErrHand *handler = SubErrHand::GetInstance())
                    handler->SetErrorText(ZTString(kDamagedMessageA), error);
            IxErrorAlert(error);
            int32_t deleted = 0;
            ZTDiscard(DeletePlaceholder(story, start, length, deleted), "a mark that cannot be deleted is passed over");
            // For a mark over 10 to 15, a deletion resumes the search at 10, where the following
            // text now begins, and a failed one at 15. An empty mark at 10 that stays is passed by
            // going to 11, or it would be found again without end.
            position = deleted > 0 ? start : end + (length == 0 ? 1 : 0);
            continue;
        }
        // Set again for every mark, since the updates before it may have moved its start.
        m_resolver.SetTextContext(frame, IxUIDRef(), story, start, nullptr);
        FieldParam param = NewParam();
        // UpdateKeepingSelection changes length to that of the new text; the step at the end of
        // the loop needs the old one too.
        const int32_t originalLength = length;
        const int32_t rc = UpdateKeepingSelection(document, frame, story, start, length, mark, param);
        if (rc)
            IxErrorAlert(rc);
        // A placeholder in a table takes the colour its field's value decides for its cell.
        if (rc == 0 && m_documentObject && length > 0 &&
            (tableFrame || IxTableUtils::GetCellText(story, start, nullptr, nullptr, nullptr) == 1))
            if (const int32_t colored =
                    ColorTableField(m_fields->GetSessionFactory(), m_documentObject, story, start, param))
                IxErrorAlert(colored);
        // A removed placeholder leaves nothing behind; the next mark may start where it was.
        position = start + length;
        // A text of 5 characters at 10 that becomes 8 long resumes at 18. A mark empty before and
        // after the update would be found at the same place again, so the search moves on by one.
        if (length == 0 && originalLength == 0)
            ++position;
    }
    return 0;
}
