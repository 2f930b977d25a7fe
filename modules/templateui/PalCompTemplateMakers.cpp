#include "modules/templateui/PalCompTemplateMakers.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "modules/templates/ModVgb.h"
#include "modules/templateui/DlgCheckOverride.h"
#include "modules/templateui/DlgCompTemplate.h"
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

int32_t RunCompTemplateEditor(ZTUnknown *factory, CompTemplateEditorJob &job) {
    job.confirmed = 0;
    DlgCompTemplate dialog(factory);
    dialog.SetMode(job.mode);
    dialog.SetNoLocal(job.noLocal);
    dialog.GetRow() = job.row;
    dialog.GetCatalogType() = job.catalogType;
    dialog.GetVariantType() = job.variantType;
    dialog.GetLimitDefinition() = job.limits;
    for (int32_t i = 0; i < job.names.GetCount(); ++i)
        if (const int32_t rc = dialog.GetTemplateNames().Add(*job.names.GetTextAt(i), job.names.GetKeyAt(i)))
            return rc;
    if (const int32_t rc = dialog.SetPlaceholderFormats(job.boxFormats, job.placeholders))
        return rc;
    if (job.copyTexts.GetCount() > 0)
        if (const int32_t rc = dialog.SetCopyTextTemplates(job.copyTexts, LBObjArr()))
            return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (!dialog.IsConfirmed())
        return 0;
    job.row = dialog.GetRow();
    job.limits = dialog.GetLimitDefinition();
    if (const int32_t rc = dialog.GetSelectedCopyTextTemplates(job.chosenCopyTexts))
        return rc;
    if (const int32_t rc = dialog.GetPlaceholderFormats(job.formats))
        return rc;
    job.confirmed = 1;
    return 0;
}

} // namespace pal_comp_template_makers

ModVgbPalettes CompTemplatePaletteRoutines() {
    using namespace pal_comp_template_makers;
    ModVgbPalettes routines;
    routines.makeCompTemplatePalette = MakeCompTemplatePalette;
    routines.reload = Reload;
    routines.applyContext = ApplyContext;
    routines.selectTemplates = SelectTemplates;
    routines.runCompTemplateEditor = RunCompTemplateEditor;
    routines.askOverwrite = AskCheckOverride;
    return routines;
}
