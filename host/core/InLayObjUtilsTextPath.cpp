// Text frames and text on a path: the conversion of a page item into a text frame, and the text on
// path of a page item read from and written into the host.
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayObjUtils.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
