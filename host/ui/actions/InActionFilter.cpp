#include "host/ui/actions/InActionFilter.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_action_filter {

const InFactory<InActionFilter, IActionFilter> gFactory(hostid::kImpl_AD057, "InActionFilter");

} // namespace in_action_filter

InActionFilter::InActionFilter(IPMUnknown *boss) : CPMUnknown<IActionFilter>(boss) {}

InActionFilter::~InActionFilter() = default;

void InActionFilter::FilterAction(ClassID *, ActionID *, PMString *, PMString *, int32_t *) {}
