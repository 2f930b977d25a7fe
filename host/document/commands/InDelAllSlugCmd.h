// Removes a page item's storage object with all its records.
#pragma once

#include "host/document/commands/InMultyStorageCmd.h"

class InDelAllSlugCmd : public InMultyStorageCmd {
public:
    using InMultyStorageCmd::InMultyStorageCmd;
    void Do() override;
    void Apply() override;
    PMString CreateName() override;

private:
    UID m_storage = kInvalidUID;
};
