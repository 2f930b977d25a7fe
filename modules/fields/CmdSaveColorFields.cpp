#include "modules/fields/CmdSaveColorFields.h"

#include "base/core/string/ZTWString.h"
#include "modules/fields/ModField.h"

CmdSaveColorFields::CmdSaveColorFields(ModField *fields, const IxUIDRef &document)
    : IxCommand(ZTWString(u"Save color placeholders"), kCommandId), m_fields(fields), m_document(document) {
    SetTarget(document);
}

CmdSaveColorFields::~CmdSaveColorFields() = default;

int32_t CmdSaveColorFields::Do() {
    return m_fields ? m_fields->SaveColorFields(m_document) : 0;
}
