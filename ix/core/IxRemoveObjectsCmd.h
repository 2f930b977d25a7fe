// "Delete all objects": strips the plug-in's stored records and text marks from a document before
// it leaves the system, except the record and mark types the caller keeps.
#pragma once

#include <cstdint>

#include "ix/core/IxCleanupCmdsHost.h"
#include "ix/core/IxCommand.h"

class ZTKeyArr;

class IxRemoveObjectsCmd : public IxCommand {
public:
    IxRemoveObjectsCmd();
    ~IxRemoveObjectsCmd() override;

    // Copies the kept mark types (IxMarkType numbers) or record types (storage types); an error
    // when the copy fails or there is no implementation.
    [[nodiscard]] int32_t SetKeptMarkTypes(const ZTKeyArr &types);
    [[nodiscard]] int32_t SetKeptRecordTypes(const ZTKeyArr &types);

    // 0x70019 without an implementation, so that an export does not go on with the plug-in's
    // data still in the document; else the first failing step's code.
    [[nodiscard]] int32_t Do() override;
    // The host commands run inside the enclosing one, whose undo step takes them back.
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

    IxRemoveObjectsCmdImpl *GetWork() const { return m_work; }

private:
    IxRemoveObjectsCmdImpl *m_work = nullptr;
};
