// What the module does when a temporary document was opened, is about to be saved and was
// closed: the list of open temporary documents, the save back into the database, the element
// document given back.
#include "modules/sections/tempdoc/ModTempDoc.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/core/ModCompPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/core/VeskMergeObjectHelper.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/TempDocSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdSaveAllComps.h"
#include "modules/compcmds/CmdSavePrepComp.h"

#include <new>

namespace mod_temp_doc_events {

// The longest display name a document gets.
constexpr int16_t kNameWidth = 255;
// The component save of a temporary document: every switch on, save mode 3.
constexpr CompSaveOptions kSaveOptions = {1, 1, 1, 1, 1, 1, 1, 1, 3};

} // namespace mod_temp_doc_events

using namespace mod_temp_doc_events;

int32_t ModTempDoc::OnOpened(const IxUIDRef &document) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    TempDocSlug slug;
    if (!factory || IxSlugUtils::GetSlug(document, slug) != 1)
        return 0;
    Document *loaded = GetDocDbContextByTempDocSlug(factory, document);
    // A copy opened beside the element's temporary document took no reference of its element
    // document, so it must not be listed: its close would give back the other's. It goes again,
    // and the temporary document comes forward, as a second open of the element does.
    IxUIDRef holder;
    if (loaded && FindTempDocument(proKeyObj(slug.prokey, slug.kavkey), holder) == 1 && holder != document) {
        ZTDiscard(IxDocUtils::ScheduleCommand(document), "a document that cannot close stays as it is");
        ZTDiscard(IxDocUtils::ActivateLayout(holder), "a window that does not come forward stays where it is");
        return 0;
    }
    int32_t rc = 0;
    if (loaded) {
        rc = AddDocument(document);
        if (rc == 0)
            IxDocUtils::RefreshDocumentB(document);
        ZTWPath path;
        if (rc == 0 && MakeTempDocPath(proKeyObj(slug.prokey, slug.kavkey), path) == 0 && path.Exists() &&
            IxDocUtils::IsDocFlagC(document))
            rc = IxDocUtils::SaveDocumentToPath(document, path);
        if (rc == 0) {
            ZTWString name, suffix;
            rc = loaded->GetDisplayTexts(name, suffix, 0, kNameWidth);
            if (rc == 0)
                rc = IxDocUtils::SaveDocumentAs(document, name, suffix);
        }
    }
    // A temporary file opened by hand has no element document to write back into.
    if (!loaded || rc != 0) {
        if (const int32_t at = FindDocument(document); at >= 0)
            RemoveDocumentAt(at);
        if (loaded)
            ReleaseElementDocument(proKeyObj(slug.prokey, slug.kavkey));
        ZTDiscard(IxDocUtils::ScheduleCommand(document), "a document that cannot close stays as it is");
    }
    return rc;
}

int32_t ModTempDoc::OnSaving(const IxUIDRef &document) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    TempDocSlug slug;
    if (!factory || IxSlugUtils::GetSlug(document, slug) != 1)
        return 0;
    Document *loaded = GetDocDbContextByTempDocSlug(factory, document);
    if (!loaded)
        return 0;
    auto *save = new (std::nothrow) CmdSavePrepComp(app);
    if (!save)
        return ZTErr::ALLOCERR;
    save->SetDocument(loaded);
    save->SetOptions(kSaveOptions);
    // The command path owns the command from here, also when it cannot run it.
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, save, 1); rc != 0)
        return rc;
    VeskMergeObjectHelper merge;
    if (const int32_t rc = DocumentMgr(factory).SaveElementWithSubElements(proKeyObj(slug.prokey, slug.kavkey), &merge);
        rc != 0)
        return rc;
    // The page items carry the versions the save stored.
    ModCompPtr components;
    if (!components)
        return 0;
    ZTObjHashTable placed;
    int32_t rc = components->CollectDocComponents(document, placed);
    ClientComponentMgr rows(factory);
    for (ZTObject *at = placed.FirstEntry(); rc == 0 && at; at = placed.NextEntry()) {
        const auto *entry = static_cast<const DocComponent *>(at);
        const LComponent *component = rows.FindComponent(entry->ComponentKey, 0);
        if (!component)
            continue;
        const int16_t version = component->GetData().komvnrs;
        for (int32_t k = 0; rc == 0 && k < entry->PageItems.GetCount(); ++k) {
            const IxUIDRef &item = *entry->PageItems.GetAt(k);
            KomSlug itemSlug;
            if (IxSlugUtils::GetSlug(item, itemSlug) != 1 || itemSlug.version == version)
                continue;
            itemSlug.version = version;
            rc = IxSlugUtils::SetSlugOnItems(item, itemSlug);
        }
    }
    return rc;
}

int32_t ModTempDoc::OnClosed(const IxUIDRef &document) {
    TempDocSlug slug;
    if (IxSlugUtils::GetSlug(document, slug) != 1)
        return 0;
    // Only a listed document holds a reference of the element document: a copy opened by hand
    // must not give back the one another temporary document of the element holds.
    const int32_t at = FindDocument(document);
    if (at < 0)
        return 0;
    RemoveDocumentAt(at);
    ReleaseElementDocument(proKeyObj(slug.prokey, slug.kavkey));
    return 0;
}
