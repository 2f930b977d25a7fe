#include "host/document/observers/InTextLinkServiceProvider.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_text_link_service_provider {

const InFactory<InTextLinkServiceProvider, IK2ServiceProvider> gFactory(hostid::kImpl_AD08F,
                                                                        "InTextLinkServiceProvider");

} // namespace in_text_link_service_provider
