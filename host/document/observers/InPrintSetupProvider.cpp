#include "host/document/observers/InPrintSetupProvider.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_print_setup_provider {

const InFactory<InPrintSetupProvider, IK2ServiceProvider> gFactory(hostid::kImpl_AD07E, "InPrintSetupProvider");

} // namespace in_print_setup_provider

void InPrintSetupProvider::GetName(PMString *name) {
    if (name)
        *name = PMString("InPrintSetupProvider Service", PMString::kNoTranslate);
}
