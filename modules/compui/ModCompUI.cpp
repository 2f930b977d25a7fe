/*
 * Places components in documents for the user interface and holds the settings that steer this.
 * ReadConfiguration fetches the central section and ApplyConfiguration turns it into members,
 * among them m_selectAfterPlacement, which PlaceComponents consults later. The three placing
 * methods share one course: refuse a locked layer, read the table flag, obtain the component
 * module, settle what happens in other variants, place, and refresh the document. Database access
 * goes through Factory, whose null result means that no session is available.
 */
#include "modules/compui/ModCompUI.h"
#include "modules/compui/EditComponentHelperUI.h"
#include "ix/core/IxModuleManager.h"

#include "app/core/ModCompPtr.h"
#include "app/core/ModTableUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTConfigSection.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/komData.h"
#include "datamodel/rakData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientRakMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/DlgCreateCopyText.h"

#include <memory>
#include <new>

namespace mod_comp_ui {

constexpr int16_t kDunkaEdition = 4;

// The copy-text keys of the dialog's INI section, in the order of the choices.
constexpr const char *kCopyTextSection = "DlgCreateCopyText";
// The position in this array is the index into choices, so the order must match the arguments
// PlaceTextComponents passes on, and there must be a name for each choice.
constexpr const char *kCopyTextKeys[IModCompUI::kCopyTextChoices] = {"CopyInAllVariants", "PlaceInAllVariants",
                                                                     "CopyTextBox_Local", "CopyTextBox_CopyAllVar",
                                                                     "CopyTextBox_PlaceAllVar"};

// The INI's section as it was, given back when the reader is done.
} // namespace mod_comp_ui

using namespace mod_comp_ui;

// Without a module manager the helper is not created, but the listed receivers still are.
int32_t ModCompUI::Init() {
    // The edit helper joins the session's modules, which own it from then on.
    if (IxModuleManager::Get() && !new (std::nothrow) EditComponentHelperUI(*this))
        return ZTErr::ALLOCERR;
    return CreateListedReceivers();
}

// A factory set in m_factory takes precedence; otherwise the application's is used, and then only
// while logged in. The result may be null, which callers have to check.
DataModelFactory *ModCompUI::Factory() const {
    if (m_factory)
        return m_factory;
    IModuleApp *app = GetApp();
    return app && app->IsLoggedIn() ? app->GetDataModelFactory() : nullptr;
}

// Without a session the settings keep the values they had, and 0 is returned.
int32_t ModCompUI::ReadConfiguration() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    // The manager's own code: a section that cannot be had is no shortage of memory.
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    return ApplyConfiguration(central);
}

// The defaults are set before anything is read, so a null section or a missing key leaves
// selection off and z-order checking on, even if an earlier call had set them otherwise.
int32_t ModCompUI::ApplyConfiguration(ZTWConfig *central) {
    m_selectAfterPlacement = 0;
    m_zOrderChecking = 1;
    ZTWString sticker;
    if (central) {
        // Flags: "Y", "J" or "1" switch on, "N" or "0" off; any other text keeps the default.
        central->SetSectionA("Components", 0);
        ZTDiscard(central->GetBool("SelectInDocumentAfterPlacement", m_selectAfterPlacement, 0),
                  "a missing key keeps the default");
        ZTDiscard(central->GetBool("EnableZOrderChecking", m_zOrderChecking, 1), "a missing key keeps the default");
        central->SetSectionA("Prelayout", 0);
        ZTDiscard(central->GetString("StickerCategory", sticker, u""), "a missing key reads as empty");
    }
    return ResolveStickerCategories(sticker);
}

// Fills m_stickerCategories with the keys found under the name. The old list is dropped first, so
// an empty name or a missing session leaves it empty.
int32_t ModCompUI::ResolveStickerCategories(const ZTWString &name) {
    m_stickerCategories.FreeBlock();
    DataModelFactory *factory = Factory();
    if (name.GetLength() == 0 || !factory)
        return 0;
    ZTObjArr keys;
    int32_t rc = ClientRakMgr(factory).LoadKeysByName(name, keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const rakKeyObj *>(keys.GetAt(i)))
            rc = m_stickerCategories.AddUnique(key->rakkeyi);
    // All or nothing: a failure halfway must not leave a partial list behind.
    if (rc != 0)
        m_stickerCategories.FreeBlock();
    return rc;
}

int32_t ModCompUI::IsActiveLayerLocked(const IxUIDRef &document) {
    ZTWString layer;
    IxDocUtils::GetActiveLayerName(layer, document);
    return IxDocUtils::IsLayerLocked(document, layer) ? 1 : 0;
}

int32_t ModCompUI::TableFlag() {
    ModTableUIPtr tables;
    return tables ? tables->GetUpdateOnPlace() : 0;
}

int32_t ModCompUI::IsDunkaEdition() const {
    DataModelFactory *factory = Factory();
    return factory && CentralConfig(factory).IsCustomer(kDunkaEdition) ? 1 : 0;
}

// Tells whether asking about other variants makes sense for at least one of the components; the
// first hit ends the search. It is 0 without a session and for the edition excluded here, which is
// therefore not asked.
int32_t ModCompUI::HasVariantCopies(const ZTObjArr &components) const {
    DataModelFactory *factory = Factory();
    if (!factory || IsDunkaEdition())
        return 0;
    ClientComponentMgr manager(factory);
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        // Key part 0 means the component is not tied to a variant, so it has no copies to look
        // for.
        if (!key || key->komkavkeyi == 0)
            continue;
        ZTObjArr copies;
        // A lookup that fails counts as one copy.
        if (manager.GetComponentVariants(key->komkeyi, copies) == 0 && copies.GetCount() > 1)
            return 1;
    }
    return 0;
}

int32_t ModCompUI::PlaceComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                   const ZTRealPoint *point) {
    // Checked before anything else, so the user is not asked a question about a placement that is
    // then refused.
    if (IsActiveLayerLocked(target))
        return IxErr::LOCKED_LAYER;
    const int32_t tables = TableFlag();
    ModCompPtr comp;
    if (!comp)
        return 0;
    int32_t allVariants = 0;
    // One answer covers the whole list, even if just one of the components has copies in other
    // variants.
    if (HasVariantCopies(components))
        allVariants =
            IxModalAlert(GetTextById(kTextPlaceInOtherVariants), IxAlertYes | IxAlertNo, 1, IxAlertNo) == IxAlertYes
                ? 1
                : 0;
    IxUIDRefList newItems;
    int32_t rc = comp->PutComponentsIntoDoc(target, document, components, allVariants, point, &newItems, tables);
    // Selection and refresh depend on rc still being 0, so the first error is the one returned and
    // later steps do not hide it.
    if (rc == 0 && m_selectAfterPlacement && newItems.GetCount() > 0)
        rc = IxLayoutUtils::SetSelection(newItems);
    if (rc == 0 && newItems.GetCount() > 0)
        rc = IxDocUtils::RefreshDocumentOfItems(newItems);
    return rc;
}

// allVariants goes in and out: -1 means not yet decided, 0 or 1 is an earlier answer. The answer
// is written back, so a caller that passes the same variable for the next component is not asked
// again.
int32_t ModCompUI::PlaceComponent(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                  int32_t &allVariants, const ZTRealPoint *position) {
    if (IsActiveLayerLocked(target))
        return IxErr::LOCKED_LAYER;
    const int32_t tables = TableFlag();
    ModCompPtr comp;
    if (!comp)
        return 0;
    // Stays 1 when there is no choice to make; allVariants is then neither read nor changed.
    int32_t flag = 1;
    DataModelFactory *factory = Factory();
    if (component.komkavkeyi != 0 && factory && !IsDunkaEdition()) {
        ZTObjArr variants, linked;
        ZTObjArr copies;
        // The document's own variants, or those that share its catalogue document.
        const bool documentVariants = (document.GetKavKeys(variants) == 0 && variants.GetCount() > 1) ||
                                      (document.GetSharedKavKeys(linked) == 0 && linked.GetCount() > 1);
        const bool componentCopies =
            ClientComponentMgr(factory).GetComponentVariants(component.komkeyi, copies) == 0 && copies.GetCount() > 1;
        // Both sides need more than one variant. A component with 3 variant copies in a document
        // with a single variant of its own and a single shared one is placed with flag 1 and no
        // question.
        if (componentCopies && documentVariants) {
            if (allVariants == -1)
                allVariants = IxModalAlert(GetTextById(kTextPlaceInOtherVariants), IxAlertYes | IxAlertNo, 1,
                                           IxAlertYes) == IxAlertYes
                                  ? 1
                                  : 0;
            flag = allVariants;
        }
    }
    IxUIDRefList newItems;
    int32_t rc = comp->PutComponentIntoDoc(target, document, component, flag, position, &newItems, tables);
    if (rc == 0 && newItems.GetCount() > 0)
        rc = IxDocUtils::RefreshDocumentOfItems(newItems);
    return rc;
}

// Places the components as text at textPosition and then refreshes the frames of the chain that
// textFrame belongs to. The choices may be filled in here from the stored settings, and the caller
// sees the result.
int32_t ModCompUI::PlaceTextComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                       const IxUIDRef &textFrame, int32_t (&choices)[kCopyTextChoices],
                                       int32_t textPosition) {
    if (IsActiveLayerLocked(target))
        return IxErr::LOCKED_LAYER;
    const int32_t tables = TableFlag();
    ModCompPtr comp;
    if (!comp)
        return 0;
    IModuleApp *app = GetApp();
    // -1 in the first entry marks choices nobody has made yet; the stored ones then step in for
    // entries 1 to 4. Entry 0 is not loaded and keeps its -1.
    if (choices[0] == -1 && HasVariantCopies(components) && app && app->GetConfig()) {
        ZTConfig &ini = *app->GetConfig();
        // Selects the section for this block and gives the previous one back at its end, since the
        // INI object is shared with other readers.
        ZTConfigSection scope(ini, kCopyTextSection);
        for (int32_t i = 1; i < kCopyTextChoices; ++i) {
            // The dialog keeps its boxes as flags.
            int32_t value = 0;
            // A key that is missing leaves the entry as it was passed in.
            if (ini.GetBool(kCopyTextKeys[i], value, 0))
                choices[i] = value != 0 ? 1 : 0;
        }
    }
    // A choice never made places in this variant alone.
    auto chosen = [&choices](int32_t i) { return choices[i] == 1 ? 1 : 0; };
    const int32_t rc = comp->PutTextComponentsIntoDoc(target, document, components, textFrame, chosen(1), chosen(2),
                                                      chosen(3), chosen(4), textPosition, tables);
    if (rc != 0)
        return rc;
    IxUIDRefList frames;
    IxUIDRef frame;
    IxTextUtils::GetFirstFrame(frame, textFrame);
    // Follows the links from the first frame on. The walk ends at a null frame, at a frame already
    // listed, which keeps a ring from looping forever, or when the list cannot grow.
    while (!frame.IsNull() && frames.Find(frame) < 0 && frames.Add(frame) == 0) {
        IxUIDRef next;
        IxTextUtils::GetNextFrame(next, frame);
        frame = next;
    }
    return frames.GetCount() > 0 ? IxDocUtils::RefreshDocumentOfItems(frames) : 0;
}

// Gives null when memory runs out, because the allocation does not throw.
ModVeskLayoutBase *MakeModCompUI() {
    return new (std::nothrow) ModCompUI;
}

// Shows the dialog and fetches its result from the INI section, not from the dialog object. If the
// dialog fails or there is no INI, choices stays untouched.
int32_t ModCompUI::AskCopyTextPlacement(ZTConfig *ini, int32_t mode, int32_t (&choices)[kCopyTextChoices]) {
    // The dialog keeps its boxes in the same section and reads and writes them itself; the INI's
    // section is given back afterwards, whatever the dialog left selected.
    std::unique_ptr<ZTConfigSection> scope;
    if (ini)
        scope = std::make_unique<ZTConfigSection>(*ini, mod_comp_ui::kCopyTextSection);
    DlgCreateCopyText dialog;
    dialog.showCopyTextBoxOptions = mode != 0 ? 1 : 0;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (!ini)
        return 0;
    // Selected anew because the dialog may have left another section active; the keys would
    // otherwise be looked up in the wrong place.
    ini->m_section = mod_comp_ui::kCopyTextSection;
    for (int32_t i = 0; i < kCopyTextChoices; ++i) {
        int32_t value = 0;
        if (ini->GetBool(mod_comp_ui::kCopyTextKeys[i], value, 0))
            choices[i] = value != 0 ? 1 : 0;
    }
    return 0;
}
