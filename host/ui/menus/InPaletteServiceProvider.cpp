#include "host/ui/menus/InPaletteServiceProvider.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_palette_service_provider {

const InFactory<InPaletteServiceProvider, IK2ServiceProvider> gFactory(hostid::kImpl_AD055, "InPaletteServiceProvider");

} // namespace in_palette_service_provider

void InPaletteServiceProvider::GetName(PMString *name) {
    if (name)
        *name = PMString("InPaletteServiceProvider Responder Service", PMString::kNoTranslate);
}
