/*
 * Wraps the field module's SaveColorFields in a command, so that RunSaveColorFields can start it
 * through the command path. The document is kept as a member for Do and also set as the command's
 * target.
 */
#include "modules/fields/CmdSaveColorFields.h"

#include "base/core/string/ZTWString.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxCmdUtils.h"
#include "modules/fields/ModField.h"

#include <new>

CmdSaveColorFields::CmdSaveColorFields(IModField *fields, const IxUIDRef &document)
    : IxCommand(ZTWString(u"Save color placeholders"), kCommandId), m_fields(fields), m_document(document) {
    SetTarget(document);
}

CmdSaveColorFields::~CmdSaveColorFields() = default;

int32_t CmdSaveColorFields::Do() {
    // Without a module the answer is 0, the same as for a save that succeeded.
    return m_fields ? m_fields->SaveColorFields(m_document) : 0;
}

int32_t ModField::RunSaveColorFields(const IxUIDRef &document) {
    auto *command = new (std::nothrow) CmdSaveColorFields(this, document);
    if (!command)
        return ZTErr::ALLOCERR;
    // The command path owns the command from the call on, also when it fails.
    return IxCmdUtils::ProcessCommand(document, command, 1);
}
