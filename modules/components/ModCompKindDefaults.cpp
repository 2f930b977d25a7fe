// The remembered properties of a new component's kind applied to its row.
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "datamodel/komData.h"
#include "datamodel/ktyData.h"
#include "managers/objects/Document.h"
#include "modules/components/CompPropertySetting.h"
#include "modules/components/ModComp.h"

void ModComp::ApplyComponentKindDefaults(const IxUIDRef &document, komData &row) {
    DataModelFactory *factory = Factory();
    IModuleApp *app = GetApp();
    if (row.komtyps == 0 || !factory || !app || !app->GetConfig())
        return;
    // The project type of the document's Document, else of its template.
    const Document *object = DocumentOf(document);
    ktyKeyObj catalogType;
    if (object)
        catalogType = object->GetKtyKey();
    else if (!GetDocKtyKey(factory, document, catalogType))
        catalogType.Clear();
    if (catalogType.ktykeyi == 0)
        return;
    // What the read-from-document mode remembered: the "Ele_LT_" keys.
    CompPropertySetting remembered(CompPropertySetting::ModeReadFromDocument);
    if (!remembered.LoadForComponent(*app->GetConfig(), row))
        return;
    remembered.ApplyTo(row, object ? object->GetVariantKavKeyValue() : 0);
}
