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

int32_t ApplyContext(IxPallete &palette, const CompTemplateContext &context) {
    auto *templates = dynamic_cast<PalCompTemplate *>(&palette);
    return templates ? templates->ApplyContext(context) : 0;
}

void SelectTemplates(IxPallete &palette, const ZTObjArr &keys) {
    if (auto *templates = dynamic_cast<PalCompTemplate *>(&palette))
        templates->SelectTemplates(keys);
}

} // namespace pal_comp_template_makers

ModVgbPalettes CompTemplatePaletteRoutines() {
    using namespace pal_comp_template_makers;
    ModVgbPalettes routines;
    routines.makeCompTemplatePalette = MakeCompTemplatePalette;
    routines.reload = Reload;
    routines.applyContext = ApplyContext;
    routines.selectTemplates = SelectTemplates;
    return routines;
}
