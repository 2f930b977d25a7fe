#include "host/document/commands/InCommandObserver.h"

#include "host/ui/registry/InFactory.h"

namespace in_command_observer {

const InFactory<InCommandObserver, IObserver> gFactory(hostid::kImpl_AD090, "InCommandObserver");

} // namespace in_command_observer
