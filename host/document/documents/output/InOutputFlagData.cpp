/*
 * Registers InOutputFlagData with the host under its implementation id, through one
 * namespace-scope factory object.
 */
#include "host/document/documents/output/InOutputFlagData.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_output_flag_data {

const InFactory<InOutputFlagData, IOutputProgressFlag> gFactory(hostid::kImpl_7F11D6, "InOutputFlagData");

} // namespace in_output_flag_data
