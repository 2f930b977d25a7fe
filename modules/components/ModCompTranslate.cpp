// The components of a translated variant's document that still await translation, each with the
// texts of its stories as they stand in the project's source variant.
#include "app/contracts/DocComponent.h"
#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "datamodel/bloData.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/TranslateComponent.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/components/ModComp.h"

namespace comp_translate {

constexpr int32_t kOriginalNotFound = 0x606F5;
constexpr int16_t kCopyTextBox = 4;
constexpr int16_t kLayoutBlob = 2;

// The project's source variant: its own variant key, else its variant named like the project
// type's variant type (or "D" in the edition that has it). 0 with key 0 when there is none.
[[nodiscard]] int32_t FindSourceVariant(DataModelFactory *context, const Catalog &project, const CatalogType &type,
                                        int32_t &key) {
    key = project.GetData().katkavkeyi;
    if (key != 0)
        return 0;
    ZTWString name;
    const kvtKeyObj variantType = type.GetVariantTypeKey();
    if (variantType.kvtkeyi != 0) {
        // Reading the type's list loads its variant types into the manager's cache.
        ZTObjArr keys;
        if (const int32_t rc = type.GetVariantTypeKeys(keys); rc != 0)
            return rc;
        if (const CatalogVariantType *found = type.GetVariantType(variantType))
            name = found->GetData().kvtbezc;
    } else if (CentralConfig(context).IsCustomer(ModComp::kBrastowEdition)) {
        name = ZTWString(u"D");
    }
    if (name.GetLength() == 0)
        return 0;
    LBArray2 variants;
    if (const int32_t rc = project.GetVariantList(variants); rc != 0)
        return rc;
    const int32_t at = variants.FindText(name);
    if (at >= 0)
        key = variants.GetKeyAt(at);
    return 0;
}

// The texts of the component's stored layout in the source variant, or the one entry telling that
// there is none.
[[nodiscard]] int32_t AddSourceTexts(DataModelFactory *factory, ClientComponentMgr &components, int32_t komkey, int32_t source,
                                     TranslateComponent &entry) {
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    // The source row, when the session holds it, reads through its own cache; what that leaves
    // empty is read from the blob store, where the source row need not be loaded.
    if (LComponent *original = components.FindComponent(komKeyObj(komkey, source), 0))
        ZTDiscard(original->LoadLayoutBlob(*layout.GetData()), "the blob store is asked next");
    if (layout.IsEmpty()) {
        const int32_t rc = ClientBlobMgr(factory).ReadBlobObject(bloKeyObj(komkey, kLayoutBlob, source), 1,
                                                                 *layout.GetData());
        if (rc != 0 && rc != VESKNGERR_BLO_NOTFOUND)
            return rc;
    }
    if (layout.IsEmpty())
        return entry.AddPair(ZTWString(), GetTextById(kOriginalNotFound));
    for (int32_t j = 0; j < layout.GetStoryCount(); ++j) {
        IxUIDRefList frames;
        if (const int32_t rc = layout.GetStoryFrames(j, frames); rc != 0)
            return rc;
        ZTWString name;
        for (int32_t f = 0; f < frames.GetCount() && name.GetLength() == 0; ++f)
            name = layout.GetName(*frames.GetAt(f));
        IxStory story;
        if (const int32_t rc = layout.GetStory(j, story); rc != 0)
            return rc;
        if (const int32_t rc = entry.AddPair(name, story.GetText()); rc != 0)
            return rc;
    }
    return 0;
}

} // namespace comp_translate

int32_t ModComp::CollectTranslateComponents(DataModelFactory *context, const IxUIDRef &document, ZTObjArr &out) {
    out.Reset(0);
    DataModelFactory *factory = context ? context : Factory();
    if (document.IsNull() || !factory)
        return 0;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *db = routines.getDocDbContextByDokSlug ? routines.getDocDbContextByDokSlug(factory, document) : nullptr;
    if (!db)
        return 0;
    const kavKeyObj target = db->GetVariantKavKey();
    const Catalog *project = db->GetCatalog();
    if (!project)
        return VESKNGERR_KAT_NOTFOUND;
    const CatalogType *type = project->GetCatalogType();
    if (!type)
        return VESKNGERR_KTY_NOTFOUND;
    int32_t source = 0;
    int32_t result = comp_translate::FindSourceVariant(factory, *project, *type, source);
    if (result == 0 && source == 0)
        result = VESKNGERR_KAV_NOTFOUND;
    ClientComponentMgr components(factory);
    ZTObjArr keys;
    if (result == 0)
        result = components.SelectDocumentComponents(db->GetDvfKey(), keys);
    for (int32_t i = 0; result == 0 && i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        LComponent *component = components.FindComponent(key, 0);
        if (!component)
            continue;
        const komData &row = component->GetData();
        if (row.komkavkeyi == 0 || component->GetFlagBits0To1() != 1 ||
            db->FindInVariantFiles(komKeyObj(row.komkeyi, row.komkavkeyi), &target) != 1)
            continue;
        int32_t linked = 0;
        if (component->IsKindOneUnlinked()) {
            linked = -1;
            DocComponent placed;
            KomSlug slug;
            if (FindDocTextComponent(document, key, placed) == 1 && placed.PageItems.GetCount() > 0 && IxSlugUtils::GetSlug(*placed.PageItems.GetAt(0), slug) == 1 &&
                slug.komtype == comp_translate::kCopyTextBox)
                linked = slug.komkey;
        }
        ZTWString elementName;
        if (const Element *element = component->GetElement(target.kavkeyi))
            elementName = element->GetData().probezc;
        TranslateComponent entry(row.komkeyi, row.komkavkeyi, row.komtyps, linked, component->GetName(),
                                 elementName);
        if ((result = comp_translate::AddSourceTexts(factory, components, row.komkeyi, source, entry)) == 0)
            result = out.Add(entry);
    }
    if (result != 0)
        out.Reset(0);
    return result;
}
