#include "modules/docpalette/dialogs/DocTemplateChooser.h"

constinit ZTHookSlot<DocTemplateChooser> DocTemplateChooserSlot("DocTemplateChooserSlot");

int32_t ChooseDocTemplate(DataModelFactory *factory, int32_t catalogType, int32_t cluster, int32_t &templateKey,
                          int32_t &chosen) {
    chosen = 0;
    const DocTemplateChooser choose = DocTemplateChooserSlot.Get();
    return choose ? choose(factory, catalogType, cluster, templateKey, chosen) : 0;
}
