// Removes the record at an index (int data 0x1002); with the last record the storage object goes.
#pragma once

#include "host/document/commands/InMultyStorageCmd.h"

class InDelSlugCmd : public InMultyStorageCmd {
public:
    using InMultyStorageCmd::InMultyStorageCmd;
    // Removes the record; with the last one, the storage object.
    void Do() override;
    void Apply() override;
    PMString CreateName() override;

private:
    // Set when the command takes the whole storage object away.
    UID m_storage = kInvalidUID;
};
