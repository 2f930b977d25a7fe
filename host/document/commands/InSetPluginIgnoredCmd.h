// Records in a document (the item list's first entry) that the host may ignore this plug-in's data
// when the plug-in is missing.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InSetPluginIgnoredCmd : public Command {
public:
    using Command::Command;
    void Do() override;
    PMString CreateName() override;
};
