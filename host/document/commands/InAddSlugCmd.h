// Appends a record to a page item; makes the item's storage object when it has none.
#pragma once

#include "host/document/commands/InMultyStorageCmd.h"

class InAddSlugCmd : public InMultyStorageCmd {
public:
    using InMultyStorageCmd::InMultyStorageCmd;
    // Makes the storage object when the item has none, then appends.
    void Do() override;
    void Apply() override;
    PMString CreateName() override;
};
