// Brings one placeholder up to date from the database: its text computed again and compared with
// the text in place, then updated, removed (no text), turned into plain text (a mark that names no
// field) or counted as an error. The commands that walk many placeholders derive from it and share
// its counters.
#pragma once

#include "app/core/PlhContextResolver.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/fields/FieldUpdateCounts.h"

#include <cstdint>

class DocTemplate;
class Document;
class FieldParam;
class IxStory;
class IModField;
class PlhMark;

// Deletes a placeholder with its text, the marks around it kept: 0 or the host's error; deleted
// gets the number of characters that went.
[[nodiscard]] int32_t DeletePlaceholder(const IxUIDRef &story, int32_t start, int32_t length, int32_t &deleted);

class CmdUpdateField : public IxCommand {
public:
    static constexpr int32_t kCommandId = 61;

    // fields: the field module (not owned); null makes every update a no-op, as without the module.
    explicit CmdUpdateField(IModField *fields);
    ~CmdUpdateField() override;

    void SetPageItem(const IxUIDRef &pageItem) { m_pageItem = pageItem; }
    void SetTextPosition(int32_t position) { m_textPosition = position; }
    // The host document and its database objects (either may be null).
    void SetDocument(const IxUIDRef &document, Document *documentObject, DocTemplate *docTemplate);
    // Only fields whose definition carries a set flag are updated when a filter is on; an empty
    // placeholder then stays unless removeEmptyWhenFiltered.
    void SetUpdateFilters(int32_t flag1, int32_t flag2, int32_t removeEmptyWhenFiltered);
    void SetPageBase(int32_t pageBase) { m_pageBase = pageBase; }
    // The decimal separator every request of this command carries ('.' until set).
    void SetDecimalSeparator(char16_t separator) { m_decimalSeparator = separator; }
    char16_t GetDecimalSeparator() const { return m_decimalSeparator; }
    // Optional: the placeholder's new start and length after Do.
    void SetOutputs(int32_t *start, int32_t *length) {
        m_startOut = start;
        m_lengthOut = length;
    }

    const FieldUpdateCounts &GetCounts() const { return m_counts; }
    // Optional: receives the counts when Do ends (the command itself belongs to the command path).
    void SetCountsOut(FieldUpdateCounts *out) { m_countsOut = out; }
    const IxUIDRefList &GetTablePageItems() const { return m_tablePageItems; }
    // Optional: receives the page items with table placeholders when Do ends.
    void SetTablePageItemsOut(IxUIDRefList *out) { m_tablePageItemsOut = out; }

    // The placeholder at the text position of the page item's story; an error is shown and 0
    // answered.
    [[nodiscard]] int32_t Do() override;
    // The host's undo records take the story edits back.
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // One placeholder over [start, start + length) of the story. start and length follow the
    // placeholder's text; the selection (start -1: not in this story) follows the edits. 0 for
    // every outcome but an error, which is counted and returned.
    [[nodiscard]] int32_t Update(PlhContextResolver &resolver, const IxUIDRef &document, const IxUIDRef &pageItem,
                                 const IxUIDRef &furtherReference, const IxUIDRef &story, int32_t &start,
                                 int32_t &length, const PlhMark &mark, FieldParam &param, int32_t &selectionStart,
                                 int32_t &selectionLength);

    // A new request of this command: its page base and decimal separator.
    FieldParam NewParam() const;

protected:
    CmdUpdateField(IModField *fields, const ZTWString &name);

    // Update with the user's text selection in the story kept in place: it moves with the text
    // the update replaces and is set again afterwards.
    [[nodiscard]] int32_t UpdateKeepingSelection(const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story,
                                                 int32_t &start, int32_t &length, const PlhMark &mark,
                                                 FieldParam &param);

    IModField *m_fields; // not owned
    IxUIDRef m_document;
    Document *m_documentObject = nullptr; // not owned
    DocTemplate *m_template = nullptr;    // not owned
    FieldUpdateCounts m_counts;
    IxUIDRefList m_tablePageItems;
    PlhContextResolver m_resolver;
    FieldUpdateCounts *m_countsOut = nullptr;
    IxUIDRefList *m_tablePageItemsOut = nullptr;

private:
    IxUIDRef m_pageItem;
    int32_t m_textPosition = -1;
    int32_t m_filter1 = 0;
    int32_t m_filter2 = 0;
    int32_t m_removeEmptyWhenFiltered = 0;
    int32_t m_pageBase = 0;
    char16_t m_decimalSeparator = u'.';
    int32_t *m_startOut = nullptr;
    int32_t *m_lengthOut = nullptr;
};
