/*
 * Collects the text frames of a page range and passes them in one call to the field module, which
 * does the updating. SetDocument has to come before Do; pages, options, counts and progress have
 * defaults. A failed scan returns its error before a placeholder is touched.
 */
#include "modules/fields/CmdUpdateAllFields.h"

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxTextBoxScan.h"
#include "modules/fields/CmdUpdateField.h"
#include "modules/fields/FieldUpdateProgress.h"
#include "modules/fields/ModField.h"

CmdUpdateAllFields::CmdUpdateAllFields(ModField *fields)
    : IxCommand(ZTWString(u"Update all placeholders"), kCommandId), m_fields(fields) {}

CmdUpdateAllFields::~CmdUpdateAllFields() = default;

void CmdUpdateAllFields::SetDocument(const IxUIDRef &document, Document *documentObject, DocTemplate *docTemplate) {
    m_document = document;
    m_documentObject = documentObject;
    m_template = docTemplate;
    SetTarget(document);
}

int32_t CmdUpdateAllFields::Do() {
    if (!m_fields)
        return 0;
    // The scan writes straight into m_frames, so GetTextFrames shows after the run which frames
    // were handed over.
    IxTextBoxScan scan(&m_frames);
    if (const int32_t rc = IxBoxScaner::Scan(scan, m_document, m_firstPage, m_lastPage, 0, m_scan))
        return rc;
    if (m_frames.GetCount() == 0)
        return 0;
    if (!m_progress)
        return m_fields->StartUpdateFieldsCounting(m_document, m_documentObject, m_template, m_frames, m_option,
                                                   m_secondOption, m_countsOut);
    // The adapter lives on the stack and is passed by address, so it is valid only during this
    // call.
    NotifiedFieldUpdateProgress progress(*m_progress);
    return m_fields->StartUpdateFieldsCounting(m_document, m_documentObject, m_template, m_frames, m_option,
                                               m_secondOption, m_countsOut, 1, &progress);
}
