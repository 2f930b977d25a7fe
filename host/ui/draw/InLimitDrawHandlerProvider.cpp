/*
 * A factory object ties the provider class, which overrides no answer of its base, to an
 * implementation id of its own.
 */
#include "host/ui/draw/InLimitDrawHandlerProvider.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_limit_draw_handler_provider {

const InFactory<InLimitDrawHandlerProvider, IK2ServiceProvider> gFactory(hostid::kImpl_AD081,
                                                                         "InLimitDrawHandlerProvider");

} // namespace in_limit_draw_handler_provider
