#include "host/ui/dragdrop/InCustomDataExchange.h"

#include "host/ui/dialogs/InDragPayload.h"
#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_custom_data_exchange {

const InFactory<InCustomDataExchange, IDataExchangeHandler> gFactory(hostid::kImpl_AD03F, "InCustomDataExchange");

} // namespace in_custom_data_exchange

InCustomDataExchange::~InCustomDataExchange() = default;

void InCustomDataExchange::SpareOperation1() {}

void InCustomDataExchange::SpareOperation2() {}

bool16 InCustomDataExchange::SpareAnswer() const {
    return 0;
}

uint16_t InCustomDataExchange::GetFlavor() const {
    return InDragPayload::kFlavor;
}
