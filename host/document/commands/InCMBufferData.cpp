#include "host/document/commands/InCMBufferData.h"

#include "host/ui/registry/InFactory.h"

namespace in_cm_buffer_data {

const InFactory<InCMBufferData, IInCMBufferData> gFactory(hostid::kImpl_AD06C, "InCMBufferData");

} // namespace in_cm_buffer_data
