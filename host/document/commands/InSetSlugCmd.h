// Replaces the record at an index (int data 0x1002) with the command's buffer.
#pragma once

#include "host/document/commands/InMultyStorageCmd.h"

class InSetSlugCmd : public InMultyStorageCmd {
public:
    using InMultyStorageCmd::InMultyStorageCmd;
    void Apply() override;
    PMString CreateName() override;
};
