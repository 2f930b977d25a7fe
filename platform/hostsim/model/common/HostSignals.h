// The responders of the plug-ins and the signals the host sends them.
//
// After each plug-in load the host makes one object of every plug-in class answering both
// IK2ServiceProvider and IResponder and asks it for its service ids. A signal goes to every responder
// that named it, in load order, through a signal manager object that answers the signal data 0xE1E.
//
// The document signals, in the order the host sends them:
//   new:         0xE0A before, 0xE0B during (the document exists, before it is shown), 0xE0C after
//   open:        0xE0D before, 0xE0E during (the document is read), 0xE0F after
//   save:        0xE10 before, 0xE11 after
//   save as:     0xE12 before, 0xE13 after
//   save a copy: 0xE14 before, 0xE15 after
//   revert:      0xE16 before, 0xE17 after
//   close:       0xE18 when the file handler closes it, 0xE19 before it goes, 0xE1A once it is no
//                open document any more (its database still answers until the signal is out)
// 0x16302 goes out when the front document changes (after 0xE0C and 0xE0F, on fronting another, and
// after 0xE1A when another document becomes the front one).
#pragma once

#include <functional>

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UIDRef.h"

namespace hostsim {

class HostSignals {
public:
    // Sends a signal with a document (an empty reference when none) to the responders of its id.
    static void Send(uint32_t signal, const UIDRef &document);
    // The same, with prepare filling the signal manager's further signal data (the export data
    // 0x16313) before the responders hear it.
    static void Send(uint32_t signal, const UIDRef &document, const std::function<void(IPMUnknown *)> &prepare);
    // The same, with answered reading what the responders left in the signal data after all have
    // heard it (nothing is called without responders).
    static void Send(uint32_t signal, const UIDRef &document, const std::function<void(IPMUnknown *)> &prepare,
                     const std::function<void(IPMUnknown *)> &answered);
    // The same, with the items in the signal's item list (0x1006).
    static void Send(uint32_t signal, const UIDRef &document, const UIDList &items);
    // How many responders are registered for the signal (for tests).
    static int32_t CountResponders(uint32_t signal);
};

} // namespace hostsim
