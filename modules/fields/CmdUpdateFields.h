// Brings every placeholder of a set of page items up to date: story by story, mark by mark, with
// the counts of what happened and, on request, one report line in the error log.
#pragma once

#include "base/core/string/ZTString.h"
#include "modules/fields/CmdUpdateField.h"

#include <cstdint>

class DataModelFactory;
class FieldUpdateProgress;
class ModField;

class CmdUpdateFields : public CmdUpdateField {
public:
    explicit CmdUpdateFields(ModField *fields);
    ~CmdUpdateFields() override;

    // Copies the page items; 0 or the list's error.
    [[nodiscard]] int32_t SetPageItems(const IxUIDRefList &pageItems);
    void SetReport(int32_t on) { m_report = on ? 1 : 0; }
    // May be null; not owned.
    void SetProgress(FieldUpdateProgress *progress) { m_progress = progress; }

    [[nodiscard]] int32_t Do() override;
    // Every placeholder mark of the story, shown by the page item's thread; 0 or the first error
    // that is not a single placeholder's.
    [[nodiscard]] int32_t UpdateStory(const IxUIDRef &document, const IxUIDRef &story, const IxUIDRef &pageItem);

    // "Placeholder check for N fields", then each count above 0 with its word.
    static ZTString ReportLine(const FieldUpdateCounts &counts);
    // The template's decimal separator for the variant type: the first character of its price
    // decimal delimiter, '.' when that is empty or there is no template.
    static char16_t TemplateDecimalSeparator(const Document *documentObject, const DocTemplate *docTemplate);
    // The colour the table-field colours give the placeholder's field laid onto the table cell
    // that holds the position: its swatch and tint. 0 when no colour applies or the position
    // lies in no cell, else the table's error.
    // factory: the session's (may be null).
    [[nodiscard]] static int32_t ColorTableField(DataModelFactory *factory, const Document *documentObject,
                                                 const IxUIDRef &story, int32_t position, const FieldParam &param);

private:
    // The module itself: the damaged-placeholder log is its own.
    ModField *m_module; // not owned
    IxUIDRefList m_pageItems;
    FieldUpdateProgress *m_progress = nullptr;
    int32_t m_report = 0;
};
