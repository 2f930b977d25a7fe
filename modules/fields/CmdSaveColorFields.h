// "Save color placeholders": the document's coloured placeholders kept as its variant's rows.
#pragma once

#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IModField;

class CmdSaveColorFields : public IxCommand {
public:
    static constexpr int32_t kCommandId = 62;

    // fields: the field module (not owned); null: Do does nothing.
    CmdSaveColorFields(IModField *fields, const IxUIDRef &document);
    ~CmdSaveColorFields() override;

    [[nodiscard]] int32_t Do() override;
    // The rows are the database's; nothing in the document changes.
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    IModField *m_fields; // not owned
    IxUIDRef m_document;
};
