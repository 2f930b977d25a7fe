#include "modules/templateui/PalCompTemplateMakers.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "modules/templates/ModVgb.h"
#include "modules/templateui/PalCompTemplate.h"

namespace pal_comp_template_makers {

IxPallete *MakeCompTemplatePalette(VeskLayoutAppImpl &app, ModVgb &module) {
    return MakePalCompTemplate(app, &module);
}

int32_t Reload(IxPallete &palette, int32_t force) {
    auto *templates = dynamic_cast<PalCompTemplate *>(&palette);
    return templates ? templates->Reload(force) : 0;
}

} // namespace pal_comp_template_makers

ModVgbPalettes CompTemplatePaletteRoutines() {
    using namespace pal_comp_template_makers;
    ModVgbPalettes routines;
    routines.makeCompTemplatePalette = MakeCompTemplatePalette;
    routines.reload = Reload;
    return routines;
}
