// The links list of a document, as a links panel shows it: each placed graphic with the state of
// its link. The plug-ins that provide the link-state service are asked about the frame that holds
// the graphic; the panel's reload action is passed to them too.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class HostLinks {
public:
    // The first non-zero state the providers give for the frame; 0 when none answers.
    static int32_t GetFrameState(IDataBase *db, UID frame);
    // The reload of the frame's link, with or without asking for the newest version.
    static void Reload(IDataBase *db, UID frame, bool update);
    // The frames holding the document's placed graphics, in UID order, each with its state: what
    // the list shows, and what the host asks before it writes an output of the document.
    static std::vector<std::pair<UID, int32_t>> CheckDocument(IDataBase *db);
};

} // namespace hostsim
