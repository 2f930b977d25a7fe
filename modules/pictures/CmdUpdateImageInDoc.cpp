#include "modules/pictures/CmdUpdateImageInDoc.h"

#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModContext.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/templates/UniqueName.h"

namespace cmd_update_image_in_doc {

constexpr int32_t kAssetComponent = 3;
constexpr int32_t kScaleLarger = 1;
constexpr int32_t kCenterWholeImage = 5;

// A failing step's code, carried out of the steps to Apply.
struct StepFailed {
    int32_t code;
};

void Check(int32_t rc) {
    if (rc != 0)
        throw StepFailed{rc};
}

} // namespace cmd_update_image_in_doc

using cmd_update_image_in_doc::Check;

CmdUpdateImageInDoc::CmdUpdateImageInDoc(IModuleApp *app) : IxCommand(GetTextById(kName), kKind), application(app) {}

int32_t CmdUpdateImageInDoc::ChooseFitMode(bool imageComponent, int32_t componentMode, int32_t defaultMode,
                                           bool centre) {
    const int32_t mode = imageComponent ? componentMode : defaultMode;
    return centre && mode == cmd_update_image_in_doc::kScaleLarger ? cmd_update_image_in_doc::kCenterWholeImage : mode;
}

int32_t CmdUpdateImageInDoc::Apply(const bldKeyObj &key, bool placing) {
    try {
        ApplySteps(key, placing);
    } catch (const cmd_update_image_in_doc::StepFailed &failed) {
        return failed.code;
    } catch (...) {
        return 1;
    }
    return 0;
}

void CmdUpdateImageInDoc::ApplySteps(const bldKeyObj &key, bool placing) {
    ModPictPtr pictures;
    // A box that is gone (or no longer a frame for images) has nothing to update.
    if (!pictures || !IxLayObjUtils::IsGraphicFrame(box))
        return;
    IxBldSlug previous;
    const bool hadSlug = IxSlugUtils::GetSlug(box, previous) == 1;
    if (key.bldkeyi == 0) {
        // A slug without key: the box shows no asset any more.
        IxBldSlug cleared;
        Check(IxSlugUtils::SetSlugOnItems(box, cleared));
        return;
    }
    DataModelFactory *factory = application ? application->GetDataModelFactory() : nullptr;
    const IxUIDRef document = GetTarget();
    proKeyObj elementKey;
    komKeyObj componentKey;
    LComponent *component = nullptr;
    if (factory && GetComponentOfItem(factory, document, box, elementKey, componentKey) != 0 &&
        componentKey.komkeyi != 0)
        component = ClientComponentMgr(factory).FindComponent(componentKey, 0);

    ZTWConfig *central = nullptr;
    if (factory)
        Check(ClientCentralConfigMgr(factory).GetSection("VESK", central, 0));
    const bool sameImage = hadSlug && previous.GetImageKey() == key.bldkeyi;
    const bool hadImage = hadSlug && previous.GetImageKey() != 0;

    ZTWString imageName, fileName, path;
    Check(PictGetImageNames(key.bldkeyi, imageName, &fileName));
    int16_t version = 0, kind = 0;
    Check(PictGetPlacementFile(key.bldkeyi, version, path, kind));
    IxBldSlug slug(key.bldkeyi, kind, version, &imageName, &fileName);
    Check(IxSlugUtils::SetSlugOnItems(box, slug));

    if (placing) {
        int32_t centre = 0;
        if (central) {
            central->SetSectionA("Components", 0);
            ZTDiscard(central->GetBool("CenterImageWhenScaling", centre, 0), "missing: off");
        }
        if (!hadImage)
            Check(PictInstallImage(box, ZTWPath(path, ZTWPath::PLATFORM_PATH_TYPE), key.bldkeyi, installFlag, 0));
        if (installFlag == 0 && !sameImage) {
            const bool imageComponent =
                component && component->GetData().komtyps == cmd_update_image_in_doc::kAssetComponent;
            const int32_t defaultMode =
                factory ? CentralConfig(factory).GetDefaultImageBoxScaling() : cmd_update_image_in_doc::kScaleLarger;
            const int32_t mode = ChooseFitMode(imageComponent, imageComponent ? component->GetData().komlf3i : 0,
                                               defaultMode, centre != 0);
            if (hadImage)
                Check(PictInstallImage(box, ZTWPath(path, ZTWPath::PLATFORM_PATH_TYPE), key.bldkeyi, 1, 0));
            if (mode >= 0)
                Check(IxLayObjUtils::FitImage(box, static_cast<uint32_t>(mode)));
            installFlag = 1;
        }
        Check(pictures->UpdateImage(box, installFlag, sameImage ? 1 : 0, nullptr, 0, 0, nullptr));
        Check(IxDocUtils::RefreshDocumentOfItems(IxUIDRefList(box)));
    }

    Document *dbDocument = factory ? GetDocDbContext(factory, document) : nullptr;
    int32_t global = 1;
    if (dbDocument) {
        int32_t out = 0;
        global = ComponentRightsMgr(factory).MayModifyCompLayout(dbDocument->GetDokKey(), &out) && out ? 1 : 0;
        if (global)
            componentKey.komkavkeyi = 0;
    }

    if (component) {
        if (component->GetImageKey() != key.bldkeyi) {
            ZTKeyArr images;
            Check(component->GetImageKeys(images));
            const int32_t oldMain = component->GetImageKey();
            if (oldMain != 0)
                images.RemoveKey(oldMain);
            if (images.Find(key.bldkeyi) < 0)
                Check(images.Add(key.bldkeyi));
            Check(component->SetImageKeys(images));
            component->SetImageKey(key.bldkeyi);
        }
        // The thumbnail is the component's own only where this document shows its stored form.
        if (dbDocument && (dbDocument->VariantMatchesTemplate() || dbDocument->HasComponentKey(componentKey))) {
            int32_t high = 0;
            if (central) {
                central->SetSectionA("Components", 0);
                ZTDiscard(central->GetBool("CreateHighResComponentThumb", high, 0), "missing: off");
            }
            IxUIDRefList items;
            Check(items.Add(box));
            ZTBitMapRef thumbnail;
            Check(IxSnapShotUtils::SnapshotItems(items, thumbnail, high));
            // The stored copy is the component's; the drawn one goes whether or not it was taken.
            const int32_t written = component->WriteThumbnail(thumbnail);
            thumbnail.Release();
            thumbnail.Detach();
            Check(written);
        }
        Element *element = ClientElementMgr(factory).FindElement(elementKey, 0);
        if (renameFlag && component->GetData().komtyps == cmd_update_image_in_doc::kAssetComponent &&
            !(component->GetName() == imageName) && element) {
            LBArray2 names;
            Check(element->ListComponentNames(names));
            LBArray2 others;
            for (int32_t i = 0; i < names.GetCount(); ++i) {
                const ZTWString *taken = names.GetTextAt(i);
                if (taken && !(*taken == component->GetName()))
                    Check(others.Add(*taken, names.GetKeyAt(i)));
            }
            ZTWString unique;
            component->SetName(MakeUniqueName(unique, others, imageName, kMaxComponentName));
        }
        KeyMessage changed(MessageIds::kPlacedComponentsChanged, elementKey.prokeyi);
        ZTDiscard(IxMsgUtils::PostDataMessage(MessageIds::kPlacedComponentsChanged, changed, ZTWString()),
                  "the message only asks the palettes to refresh");
        if (element) {
            Check(element->AssignImage(key.bldkeyi));
            // The whole product key: the palette loads the element of that project variant.
            KeyMessage images(MessageIds::kElementImagesChanged, elementKey.prokeyi, elementKey.prokavkeyi);
            ZTDiscard(IxMsgUtils::PostDataMessage(MessageIds::kElementImagesChanged, images, ZTWString()),
                      "the message only asks the palettes to refresh");
        }
        return;
    }

    // A free box becomes an asset component of the single current element, unless a modifier
    // key is held, page items are selected or the box is held by another item.
    if (!dbDocument || IxUtils::IsOptionKeyPressed() || IxUtils::IsControlKeyPressed())
        return;
    if (IxDocUtils::GetSelectedItems() != 0)
        return;
    IxUIDRef parent = IxLayObjUtils::GetParentGroup(box);
    if (parent.IsValid())
        return;
    ModCompUIPtr compui;
    ModContextPtr context;
    ModConfigPtr settings;
    if (!compui || !context || !settings || !settings->GetConfigData())
        return;
    proKeyObj single;
    context->GetSingleProduct(single);
    Element *element = single.prokeyi != 0 ? ClientElementMgr(factory).FindElement(single, 0) : nullptr;
    if (!element)
        return;
    komData row;
    row.komtyps = cmd_update_image_in_doc::kAssetComponent;
    row.komprokeyi = single.prokeyi;
    // Without the right to change the common layout the component belongs to the product's variant.
    row.komkavkeyi = global ? 0 : single.prokavkeyi;
    row.komlf1i = key.bldkeyi;
    row.komvnrs = 0;
    if (!imageName.IsEmpty()) {
        LBArray2 names;
        Check(element->ListComponentNames(names));
        ZTWString unique;
        row.kombezc = MakeUniqueName(unique, names, imageName, kMaxComponentName);
    }
    // The free box itself is read into the new component: the selection test above allows no
    // other selected item, so the box is what the read command takes as the selection.
    IxUIDRefList items;
    Check(items.Add(box));
    const int32_t showDialog = settings->GetConfigData()->ShowCompSettingDlg != 0 ? 1 : 0;
    Check(compui->ReadComponentFromItems(document, items, *dbDocument, row, nullptr, 0, 0, showDialog));
}
