// Puts one placeholder into a story: its text computed for the text position, prefix and postfix
// of the template around it, the placeholder mark over the text, at the selection (replacing it
// when asked) as one undoable command.
#pragma once

#include "host/values/records/PlhMark.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class DocTemplate;
class Document;
class IModField;

class CmdPutFieldIntoDoc : public IxCommand {
public:
    static constexpr int32_t kCommandId = 60;

    // fields: the field module (not owned); null: Do puts nothing.
    CmdPutFieldIntoDoc(IModField *fields, const PlhMark &mark);
    ~CmdPutFieldIntoDoc() override;

    void SetDocument(const IxUIDRef &document, Document *documentObject, DocTemplate *docTemplate);
    // The text frame and story of the selection and its range [start, end).
    void SetSelection(const IxUIDRef &pageItem, const IxUIDRef &story, int32_t start, int32_t end);
    void SetReplaceSelection(int32_t on) { m_replaceSelection = on ? 1 : 0; }
    // After Do: the range of the inserted text (prefix and postfix included).
    int32_t GetTextStart() const { return m_textStart; }
    int32_t GetTextEnd() const { return m_textEnd; }
    // Optional: receive the inserted range when Do ends (the command belongs to the command path).
    void SetRangeOut(int32_t *start, int32_t *end) {
        m_startOut = start;
        m_endOut = end;
    }

    [[nodiscard]] int32_t Do() override { return PutField(m_mark); }
    // The host's undo records take the story edits back.
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // 0, or the first error of the computation or the edit; an empty text puts nothing.
    [[nodiscard]] int32_t PutField(const PlhMark &mark);

private:
    void WidenToPlaceholders();

    IModField *m_fields; // not owned
    IxUIDRef m_pageItem;
    IxUIDRef m_story;
    int32_t m_textStart = 0;
    int32_t m_textEnd = 0;
    PlhMark m_mark;
    int32_t m_replaceSelection = 0;
    IxUIDRef m_document;
    Document *m_documentObject = nullptr; // not owned
    DocTemplate *m_template = nullptr;    // not owned
    int32_t *m_startOut = nullptr;
    int32_t *m_endOut = nullptr;
};
