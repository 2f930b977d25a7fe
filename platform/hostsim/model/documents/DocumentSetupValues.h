// The setup values a document keeps beside its page count and size (interface 0x515), which the
// setup command 0x512 sets; their meaning is the application's.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/PMRect.h"

namespace hostsim {

struct DocumentSetupValues {
    int32_t a = 1;
    int16_t b = 0;
    int32_t c = 0;
    int16_t d = 0;
    PMRect first;
    int16_t firstFlag = 0;
    PMRect second;
    int16_t secondFlag = 0;
};

// Sets every value of the document's setup at once (for the second value, which no command
// sets); false without the setup. In DocumentSetup.cpp.
bool SetDocumentSetupValues(IDataBase *db, const DocumentSetupValues &values);

} // namespace hostsim
