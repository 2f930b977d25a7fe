/*
 * Places a prepared story and then has the field module update the placeholders in the first frame
 * that shows the target story. PutStoryIntoDoc builds the command, gives it range, content and
 * document object, and hands it to the command path; Do takes the document from GetTarget. Without
 * a document object, a valid range or a frame showing the story, Do answers 0 and changes nothing.
 */
#include "modules/fields/CmdPutStoryIntoDoc.h"

#include "app/core/ModFieldPtr.h"
#include "app/core/StoryMarkEdits.h"
#include "app/core/UnattendedWork.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/PlhMark.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/Document.h"
#include "modules/fields/ModField.h"

#include <new>

namespace cmd_put_story {

bool HasPlaceholderMark(const IxStory &story) {
    PlhMark mark;
    int32_t start = 0, length = 0;
    return story.FindNextMark(0, start, length, mark) != 0;
}

} // namespace cmd_put_story

CmdPutStoryIntoDoc::CmdPutStoryIntoDoc(const ZTWString &title, IModField *fields)
    : IxCommand(title, kCommandId), m_fields(fields) {}

// A module given at construction wins; otherwise the registered one is looked up at each call. Do
// checks the result, since the lookup may give null.
IModField *CmdPutStoryIntoDoc::Fields() const {
    if (m_fields)
        return m_fields;
    ModFieldPtr fields;
    return fields.Get();
}

int32_t CmdPutStoryIntoDoc::SetTarget(const IxUIDRef &frame, const IxUIDRef &story, int32_t start, int32_t end,
                                      const IxStory &content) {
    m_frame = frame;
    m_story = story;
    m_start = start;
    m_end = end;
    m_content = content;
    return 0;
}

int32_t CmdPutStoryIntoDoc::Do() {
    const IxUIDRef document = GetTarget();
    IxLayObjErrHandler *errors = GetLayObjErrHandler(document);
    const QuietWhileUnattended quiet(errors);
    if (!m_document)
        return 0;
    DocTemplate *docTemplate = m_document->GetTemplate();
    // The initial range of -1 to -1 stops here, as does a reversed one such as 9 to 4. Of the
    // valid ranges, 4 to 4 inserts at 4, and 4 to 9 replaces five characters.
    if (m_start < 0 || m_end < m_start)
        return 0;
    IxUIDRefList frames;
    IxTextUtils::GetStoryFrames(m_story, frames);
    if (frames.GetCount() == 0)
        return 0;
    const IxUIDRef frame = *frames.GetAt(0);
    const int32_t placed =
        m_start == m_end
            ? InsertStoryKeepingMarks(m_story, m_start, m_content, nullptr, nullptr, nullptr, errors)
            : ReplaceStoryTextKeepingMarks(m_story, m_start, m_end - m_start, m_content, nullptr, nullptr, errors);
    int32_t updated = 0;
    // Any text in the content is enough for the update, even if the content itself has no
    // placeholder mark. Only content with neither text nor mark, which merely deletes the range,
    // skips it.
    if (!m_content.IsEmpty() || cmd_put_story::HasPlaceholderMark(m_content)) {
        IModField *fields = Fields();
        if (fields)
            updated = fields->StartUpdateFields(document, m_document, docTemplate, IxUIDRefList(frame), 0, 0);
    }
    // The placing's error hides the update's: with placed 5 and updated 7 the command answers 5.
    return placed != 0 ? placed : updated;
}

int32_t ModField::PutStoryIntoDoc(const IxUIDRef &document, Document *documentObject, const ZTWString &title,
                                  const IxUIDRef &frame, const IxUIDRef &story, int32_t start, int32_t end,
                                  const IxStory &content) {
    auto *command = new (std::nothrow) CmdPutStoryIntoDoc(title, this);
    if (!command)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = command->SetTarget(frame, story, start, end, content)) {
        // The command path has not received the command yet, so it still belongs to this method
        // and has to be deleted here. After ProcessCommand it must not be touched.
        delete command;
        return rc;
    }
    command->SetDocumentObject(documentObject);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}
