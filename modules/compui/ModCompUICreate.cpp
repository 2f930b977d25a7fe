// A new component for an element: from the edit-component dialog, or for an asset without it from
// the asset kind's remembered properties, then the create command on the host document.
#include "app/contracts/IModComp.h"
#include "app/core/EditComponentHelperPtr.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModPict.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/artData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdCreateComp.h"
#include "modules/compcmds/CmdPutImageIntoDoc.h"
#include "modules/components/CompPropertySetting.h"
#include "modules/compui/CompGeneralRules.h"
#include "modules/compui/DlgEditComponent.h"
#include "modules/compui/MakingCommandRun.h"
#include "modules/compui/ModCompUI.h"
#include "modules/pictures/ZTPict2.h"

#include <memory>
#include <new>

namespace mod_comp_ui_create {

// Values of komtyps. A given row of the asset type is taken over as it is; any other type leads to
// a fresh layout row.
constexpr int16_t kLayoutComponent = 2;
constexpr int16_t kAssetComponent = 3;
// The bit tested in the modifier keys: held down, it brings up the dialog for an asset.
constexpr int16_t kShift = 16;

} // namespace mod_comp_ui_create

namespace mcc = mod_comp_ui_create;

// Works in four stages: the starting row, the choices from the dialog or the remembered settings,
// the variants the user's rights permit, and the command. A missing document, factory, element or
// helper, a cancelled dialog and a refused right all return 0, so 0 alone does not prove that a
// component was made.
int32_t ModCompUI::CreateComponent(const IxUIDRef &target, Document *document, const proKeyObj &elementKey,
                                   const artKeyObj &article, const komData &given, int32_t forceDialog,
                                   ZTObjArr *created, const ZTRealRect *rectangle) {
    if (!document || !document->GetFactory())
        return 0;
    ZTUnknown *factory = document->GetFactory();
    Element *element = ClientElementMgr(factory).FindElement(elementKey, 0);
    if (!element)
        return 0;

    komData row;
    int32_t mode = 0, showDialog = 1;
    // Only an asset row is used from the caller. For other types the content of given is ignored,
    // and the dialog is always shown because showDialog keeps its starting value of 1.
    if (given.komtyps == mcc::kAssetComponent) {
        row = given;
        mode = DlgEditComponent::ModeCreateFromAsset;
        showDialog = (IxUtils::GetModifierKeys() & mcc::kShift) != 0 ? 1 : 0;
    } else {
        row.komtyps = mcc::kLayoutComponent;
        row.komprokeyi = element->GetData().prokeyi;
        if (IsDunkaEdition())
            row.komkavkeyi = elementKey.prokavkeyi;
        mode = DlgEditComponent::ModeNewFromTemplate;
    }
    // Also replaces the element key that an asset row brought along, so the component belongs to
    // the element found above.
    row.komprokeyi = element->GetData().prokeyi;

    int32_t local = 0, createAll = 0, placeAll = 0;
    IModuleApp *app = GetApp();
    // Takes the remembered choices without asking. Without a configuration, or when the loaded
    // settings are not valid, showDialog is set to 1 and the dialog block below takes over.
    if (!showDialog && !forceDialog) {
        CompPropertySetting remembered(mode);
        remembered.SetKey(mcc::kAssetComponent);
        if (app && app->GetConfig())
            remembered.Load(*app->GetConfig());
        else
            remembered.valid = 0;
        if (remembered.valid) {
            ModCompPtr components;
            if (components)
                components->ApplyComponentKindDefaults(target, row);
            local = remembered.local;
            // Each choice depends on the one before it. Remembered values of local 0, create 1 and
            // place 1 become 0, 0 and 0, because a component that is not local has no separate
            // variants to create.
            createAll = local ? remembered.createInAllVariants : 0;
            placeAll = createAll ? remembered.placeInAllVariants : 0;
        } else {
            showDialog = 1;
        }
    }

    ZTKeyArr articles;
    if (showDialog || forceDialog) {
        EditComponentHelperPtr helper;
        if (!helper)
            return 0;
        // Tells the dialog which input to lock, in this edition only: the name for an asset, the
        // local choice for a layout component.
        ZTKeyArr locked;
        if (IsDunkaEdition())
            if (const int32_t rc = locked.Add(row.komtyps == mcc::kAssetComponent ? CompGeneralRules::LockName
                                                                                  : CompGeneralRules::LockLocal))
                return rc;
        // The dialog edits a copy, and the row is replaced only once the dialog has ended without
        // cancel or error.
        komData edited = row;
        int32_t boxLocal = 0, boxCreate = 0, boxPlace = 0;
        local = row.komkavkeyi != 0 ? 1 : 0;
        const int32_t dialog = helper->EditComponent(mode, element, locked, edited, articles, local, createAll,
                                                     placeAll, boxLocal, boxCreate, boxPlace);
        if (dialog == ZTErr::CMDCANC)
            return 0;
        if (dialog != 0)
            return dialog;
        row = edited;
        // Applies the same dependency to the dialog's answers as to the remembered ones, since the
        // dialog may hand back values that do not fit together.
        createAll = local ? createAll : 0;
        placeAll = createAll ? placeAll : 0;
    }

    int32_t global = 0;
    // The command is offered only to those who may lay out: a refusal here makes nothing.
    if (!ComponentRightsMgr(factory).MayModifyCompLayout(document->GetDokKey(), &global))
        return 0;

    // Three cases: a global component gets the single key 0, creation everywhere gets all variants
    // of the element, and anything else gets the document's variant. Creation everywhere needs the
    // global right too: with local 1, createAll 1 and global 0, the list holds only the document's
    // variant.
    ZTObjArr variants;
    if (!local && global) {
        if (const int32_t rc = variants.Add(kavKeyObj(0)))
            return rc;
    } else if (createAll && global) {
        if (const int32_t rc = ClientElementMgr(factory).GetElementVariants(element->GetData().prokeyi, variants))
            return rc;
    } else {
        if (const int32_t rc = variants.Add(document->GetVariantKavKey()))
            return rc;
    }
    // A component without the global right is local to the document's variant.
    if (!(!local && global))
        row.komkavkeyi = document->GetVariantKavKeyValue();
    else
        row.komkavkeyi = 0;

    ClientCompTemplateMgr templates(factory);
    kypKeyObj tmpl;
    if (row.komkypkeyi != 0) {
        // A template made for the document's own type wins over the one stored with type 0. If
        // neither is found, tmpl keeps its default key and the component is created without
        // stopping.
        const kypKeyObj withType(row.komkypkeyi, document->GetKvtKey().kvtkeyi), without(row.komkypkeyi, 0);
        if (templates.GetCompTemplate(withType, 0, 0))
            tmpl = withType;
        else if (templates.GetCompTemplate(without, 0, 0))
            tmpl = without;
    }

    auto *command = new (std::nothrow) CmdCreateComp(app);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(document);
    command->SetRow(row);
    command->SetTemplateKey(tmpl);
    command->SetElementKey(elementKey);
    command->SetArticleKey(article);
    command->SetPlaceInAllVariants(placeAll);
    // The template's placeholders take the chosen article, else the one the palettes show.
    const TemplateContext *context = GetTemplateContext();
    // The command receives the address of this object, which is why it is declared at method level
    // and lives until the method returns, beyond the call that runs the command.
    PlaceholderKeySet selection;
    selection.articleKey = article.artkeyi != 0 ? article.artkeyi : (context ? context->article : 0);
    selection.priceNumber = context ? context->price : 0;
    command->SetPlaceholderSelection(&selection);
    int32_t rc = command->SetVariants(variants);
    if (rc == 0)
        rc = command->SetFurtherKeys(articles);
    // The command has not been handed on yet, so it has to be deleted here.
    if (rc != 0) {
        delete command;
        return rc;
    }
    // Only the top left corner is passed on; the size of the rectangle is not used.
    if (rectangle)
        command->SetPosition(ZTRealPoint(rectangle->left, rectangle->top));
    return RunMakingCommand(target, command, created, false);
}

// Prepares a row for the image and lets CreateComponent do the rest. Since forceDialog is 0, the
// row's type and the modifier key decide there whether the dialog appears.
int32_t ModCompUI::CreateImageComponent(const IxUIDRef &target, Document *document, const proKeyObj &elementKey,
                                        const artKeyObj &article, int32_t image) {
    if (!document || !document->GetFactory())
        return 0;
    Element *element = ClientElementMgr(document->GetFactory()).FindElement(elementKey, 0);
    if (!element)
        return 0;
    // The names the element already has go into MakeComponentRow together with the image's name.
    LBArray2 names;
    if (const int32_t rc = element->ListComponentNames(names))
        return rc;
    ZTWString imageName;
    int32_t opened = 0;
    ModPictPtr pictures;
    if (pictures) {
        ZTPict2 *picture = nullptr;
        opened = pictures->OpenImage(image, picture);
        // Takes ownership at once, so the picture is deleted even when opening it reported an
        // error.
        std::unique_ptr<ZTPict2> held(picture);
        if (opened == 0 && held)
            held->GetName(imageName);
    }
    komData row;
    CmdPutImageIntoDoc::MakeComponentRow(image, proKeyObj(element->GetData().prokeyi, elementKey.prokavkeyi), imageName,
                                         names, 0, row);
    // An image that could not be opened stops here, before anything is created. Without the
    // pictures module opened stays 0, and the component is made with an empty image name.
    if (opened != 0)
        return opened;
    return CreateComponent(target, document, elementKey, article, row, 0, nullptr, nullptr);
}
