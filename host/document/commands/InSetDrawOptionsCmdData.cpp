#include "host/document/commands/InSetDrawOptionsCmdData.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_set_draw_options_cmd_data {

const InFactory<InSetDrawOptionsCmdData, ISetDrawOptionsCmdData> gFactory(hostid::kImpl_AD0B5,
                                                                          "InSetDrawOptionsCmdData");

} // namespace in_set_draw_options_cmd_data

void InSetDrawOptionsCmdData::Set(const DrawOptionsRecord &options, uint8_t applyFirstValue) {
    m_options = options;
    m_applyFirstValue = applyFirstValue;
}

uint8_t InSetDrawOptionsCmdData::Get(DrawOptionsRecord *options) const {
    if (options)
        *options = m_options;
    return m_applyFirstValue;
}
