/*
 * Carries out the mobile publishing work on a document: overlay frames are put, stored, removed
 * and selected by commands, while links and components are changed through the data managers. The
 * commands go through Run. A completed change of links or components posts a message, on which the
 * module's message receiver refreshes the palette. The switch showOverlayLinks decides whether
 * showing, hiding, selecting and deleting touch the frames in the document. New overlay links come
 * from MakeLink, for a drawn frame as well as for items already there, with GetLinkTargets
 * supplying the choices of its dialog.
 */
#include "modules/mobileui/ModMobileUI.h"

#include "app/core/MessageIds.h"
#include "managers/sql/VeskNGErrors.h"

#include "app/contracts/DocComponent.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModConfigPtr.h"
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/proData.h"
#include "datamodel/shoData.h"
#include "host/values/records/OverlaySlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxToolEventManager.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/objects/MultyMediaLinkSelector.h"
#include "managers/objects/OverlayLink.h"
#include "managers/objects/OverlayLinkSelector.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientShoMgr.h"
#include "managers/proxies/MultyMediaLinkMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/objects/RasterCategorySelector.h"
#include "datamodel/rakData.h"
#include "ix/core/IxAlert.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobileui/DlgEditOverlayLink.h"
#include "modules/mobileui/ModMobileMsgEventReceiverUI.h"
#include "modules/mobileui/ModMobileToolEventReceiver.h"
#include "modules/mobile/export/OverlayCommands.h"
#include "modules/mobile/export/MobileExporter.h"
#include "modules/mobileui/PalMobile.h"
#include "ix/window/IxWindowManager.h"
#include "modules/templates/UniqueName.h"

#include <algorithm>
#include <new>

namespace mod_mobile_ui {

constexpr int32_t kOverlayName = 0x1090004;
constexpr int32_t kElementText = 0x6004C, kProjectText = 0x6003F, kShopText = 0x60713;
constexpr int16_t kPinboardPicture = 3;
// The values behind the entries of the target popup. Shops count up from kFirstShop, so it must
// stay above the fixed values: the second shop has the value 4.
constexpr int32_t kTargetElement = 1, kTargetProject = 2, kFirstShop = 3;
constexpr int32_t kDeletedState = 4;
// kMainAsset is a media type, the same 1 as in the main asset's row of kCategories; kTextComponent
// is compared with a component's komtyps.
constexpr int16_t kMainAsset = 1, kTextComponent = 1;
constexpr int32_t kAllVariantsQuestion = 0x607D4;

// "Element", a blank and the name in double quotes.
ZTWString TargetText(int32_t textId, const ZTWString &name) {
    ZTWString text = GetTextById(textId);
    text += ZTWString(u" \"");
    text += name;
    text += ZTWString(u"\"");
    return text;
}

bool Contains(const ZTRealRect &outer, const ZTRealRect &inner) {
    // Touching edges count as inside. Top is taken as the smaller value, so y grows downwards.
    return outer.top <= inner.top && outer.bottom >= inner.bottom && outer.left <= inner.left &&
           outer.right >= inner.right;
}

// The items' common bounds on the pasteboard and the lowest page among them.
int32_t BoundsOf(const IxUIDRefList &items, ZTRealRect &bounds, int32_t &page) {
    page = 0;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        ZTRealRect one;
        int32_t onPage = 1;
        if (const int32_t rc = overlay_frames::ItemOnPage(*items.GetAt(i), one, onPage))
            return rc;
        // The first item sets the bounds, so the default rectangle never takes part in the union.
        if (i == 0)
            bounds = one;
        else
            bounds.Union(one);
        // Items on pages 3 and 2 give page 2, whatever their order in the list.
        page = i == 0 ? onPage : std::min(page, onPage);
    }
    // An empty list has no bounds and ends as an error, so a caller that gets 0 can rely on bounds
    // and page.
    return items.GetCount() > 0 ? 0 : ZTErr::ALLOCERR;
}

} // namespace mod_mobile_ui

using namespace mod_mobile_ui;

ModMobileUI::ModMobileUI(DataModelFactory *factory) : ModVeskLayoutBase(kModuleId), m_factory(factory) {}

ModMobileUI::~ModMobileUI() = default;

int32_t ModMobileUI::CreatePalettes() {
    IModuleApp *app = GetApp();
    // Nothing is created in automation mode, and a second call keeps the palette that exists.
    if (!app || app->GetAutomationMode() || m_palette)
        return 0;
    m_palette = new (std::nothrow) PalMobile(*app, this);
    if (!m_palette)
        return ZTErr::ALLOCERR;
    // A palette without an implementation object is owned by the module through m_ownPalette. One
    // that has it is not, and m_palette is then just a pointer to it.
    if (!m_palette->GetImpl())
        m_ownPalette.reset(m_palette);
    return 0;
}

PalMobile *ModMobileUI::GetPalette() const {
    // A palette owned here is valid as long as the module. Any other may have gone while m_palette
    // still points to it, so it is handed out only while the window manager lists it. Callers
    // should ask again each time instead of keeping the pointer.
    if (!m_palette || m_ownPalette)
        return m_palette;
    return IxWindowManager::Lists(m_palette) ? m_palette : nullptr;
}

int32_t ModMobileUI::ReadConfiguration() {
    ApplyPaletteSettings();
    return 0;
}

void ModMobileUI::ApplyPaletteSettings() {
    PalMobile *palette = GetPalette();
    if (!palette || !GetFactory())
        return;
    ModConfigPtr settings;
    // The thumbnail size is set before the refresh below; without settings the size stays and the
    // refresh still runs.
    if (const ConfigData *data = settings ? settings->GetConfigData() : nullptr)
        palette->SetThumbnailSize(static_cast<uint16_t>(data->ThumbSize));
    palette->Refresh(1);
}

DataModelFactory *ModMobileUI::GetFactory() const {
    // A factory given to the constructor takes precedence over the application's. The result is
    // null when there is neither, so callers that can run that early must test it.
    if (m_factory)
        return m_factory;
    return GetApp() ? GetApp()->GetDataModelFactory() : nullptr;
}

int32_t ModMobileUI::Init() {
    // The receivers of the module's rows in its module.list, in their order.
    return CreateListedReceivers();
}

void ModMobileUI::LoadState(ConfigW &ini) {
    // Section and key have to match those in SaveState, or the switch is not found again at the
    // next start.
    ini.m_section = "PalMobile";
    ZTDiscard(ini.GetBool("ShowOverlayLinks", showOverlayLinks, showOverlayLinks), "a missing key keeps the value");
}

void ModMobileUI::SaveState(ConfigW &ini) {
    ini.m_section = "PalMobile";
    ZTDiscard(ini.SetBool("ShowOverlayLinks", showOverlayLinks), "an unwritable INI keeps the old");
}

int32_t ModMobileUI::IsMobileEnabled() const {
    DataModelFactory *factory = GetFactory();
    ZTWConfig *central = nullptr;
    // Without a factory, or when the central section cannot be read, mobile publishing counts as
    // off. The setting is read afresh on each call, so a change needs no reset here.
    if (!factory || ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central)
        return 0;
    central->SetSectionA("VeskMobile", 0);
    int32_t enabled = 0;
    ZTDiscard(central->GetBool("Enabled", enabled, 0), "a missing key leaves mobile publishing off");
    return enabled ? 1 : 0;
}

int32_t ModMobileUI::Run(const IxUIDRef &document, IxCommand *command, int16_t undo) {
    // Callers may pass the result of a nothrow new unchecked, as a failed allocation becomes an
    // error here. They delete a command only when it fails before this call; once passed to Run
    // they do not touch it again.
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetTarget(document);
    return IxCmdUtils::ProcessCommand(document, command, undo);
}

int32_t ModMobileUI::Changed(const IxUIDRef &document) {
    // The message goes first, and if it cannot be posted the modified flag stays as it was.
    if (const int32_t rc = IxMsgUtils::PostMessage(MessageIds::kMobileDataChanged, 1, ZTWString()))
        return rc;
    if (!IxDocUtils::IsModified(document))
        IxDocUtils::SetModified(document, 1);
    return 0;
}

int32_t ModMobileUI::PutAllOverlayBoxes(const IxUIDRef &document, int32_t afterSave) {
    DataModelFactory *factory = GetFactory();
    // A document without a context has no elements to look up and is left alone without an error.
    Document *context = overlay_frames::DocumentContext(factory, document);
    if (!context)
        return 0;
    ZTObjArr elements;
    if (const int32_t rc = context->LoadElements(elements))
        return rc;
    ZTObjArr keys;
    // One query covers the overlay links of all the document's elements, and a single command then
    // puts them all, so they make up one step.
    if (const int32_t rc = MultyMediaLinkMgr(factory).SelectOverlayLinks(OverlayLinkSelector(elements), keys, 0))
        return rc;
    // Without links no command is run, so the document is not touched.
    if (keys.GetCount() == 0)
        return 0;
    auto *command = new (std::nothrow) CmdPutOverlayIntoDoc(factory);
    if (!command)
        return ZTErr::ALLOCERR;
    // Until Run gets it the command belongs to this method, so a failure to set the keys must
    // delete it.
    if (const int32_t rc = command->SetKeys(keys)) {
        delete command;
        return rc;
    }
    // The frames put back after a save are no change of the user's.
    if (afterSave)
        command->SetUndoable(0);
    return Run(document, command, 1);
}

int32_t ModMobileUI::RemoveAllOverlayBoxes(const IxUIDRef &document) {
    // The deletion needs no keys and does not look at the show switch.
    return Run(document, new (std::nothrow) CmdDeleteAllOverlayFromDoc, 1);
}

int32_t ModMobileUI::StoreOverlaysForSave(const IxUIDRef &document) {
    auto *save = new (std::nothrow) CmdSaveAllOverlay(GetFactory());
    // A failed allocation is not handled here but falls through to Run, which reports it.
    if (save)
        save->SetAutomaticOverlays(1);
    // The frames are stored before they are removed, since afterwards there is nothing left to
    // read from. If storing fails, they stay in the document.
    if (const int32_t rc = Run(document, save, 1))
        return rc;
    return RemoveAllOverlayBoxes(document);
}

int32_t ModMobileUI::ExportMobileContent(const IxUIDRef &document, const jseKeyObj &setting) {
    return MobileExporter(GetApp()).ExportMobileContent(document, setting);
}

int32_t ModMobileUI::ExportMobileNewsAndShop(const shoKeyObj &shop, const jseKeyObj &setting) {
    return MobileExporter(GetApp()).ExportMobileNewsAndShop(shop, setting);
}

int32_t ModMobileUI::ShowOverlayBoxes(const IxUIDRef &document) {
    // Already on means that nothing is done, so calling this again does not put the frames twice.
    if (showOverlayLinks)
        return 0;
    // The switch changes before the work and keeps its new value if the command fails.
    showOverlayLinks = 1;
    return PutAllOverlayBoxes(document, 0);
}

int32_t ModMobileUI::HideOverlayBoxes(const IxUIDRef &document) {
    if (!showOverlayLinks)
        return 0;
    showOverlayLinks = 0;
    // What the user did to the frames is stored first; an error here leaves them in the document
    // instead of dropping them unstored.
    if (const int32_t rc = Run(document, new (std::nothrow) CmdSaveAllOverlay(GetFactory()), 1))
        return rc;
    return RemoveAllOverlayBoxes(document);
}

int32_t ModMobileUI::SelectOverlayBoxes(const IxUIDRef &document, const ZTObjArr &keys) {
    // With the switch off there are no frames to select, which is no error.
    if (!showOverlayLinks)
        return 0;
    auto *command = new (std::nothrow) CmdSelectOverlay(GetFactory());
    if (command)
        if (const int32_t rc = command->SetKeys(keys)) {
            delete command;
            return rc;
        }
    return Run(document, command, 1);
}

int32_t ModMobileUI::DeleteOverlayLinks(const IxUIDRef &document, const ZTObjArr &keys) {
    // The frames go before the links are marked, so an error in the document leaves the links
    // undeleted. With the frames hidden only the links need work.
    if (showOverlayLinks) {
        auto *command = new (std::nothrow) CmdDeleteOverlayFromDoc(GetFactory());
        if (command)
            if (const int32_t rc = command->SetKeys(keys)) {
                delete command;
                return rc;
            }
        if (const int32_t rc = Run(document, command, 1))
            return rc;
    }
    if (const int32_t rc = MultyMediaLinkMgr(GetFactory()).MarkOverlayLinksDeleted(keys))
        return rc;
    return Changed(document);
}

int32_t ModMobileUI::AddMultimediaLinks(const IxUIDRef &document, const proKeyObj &elementKey, int16_t mediaType,
                                        const ZTKeyArr &images) {
    // Brings the element's links of one media type in line with the images wanted, then adds the
    // missing ones. Say the gallery has live links to images 11 and 12 and a deleted one to 13, in
    // that order, and 13 and 14 are added: 11 and 12 get the numbers 1 and 2, 13 is restored as 3,
    // and 14 gets a new link with number 4.
    DataModelFactory *factory = GetFactory();
    const Element *element = ClientElementMgr(factory).FindElement(elementKey, 0);
    if (!element)
        return 0;
    ZTObjArr elements, keys;
    if (const int32_t rc = elements.Add(elementKey))
        return rc;
    MultyMediaLinkSelector selector(elements, mediaType);
    // Deleted links are needed too, so that an image removed earlier gets its old link back and
    // not a second one.
    selector.includeDeleted = 1;
    MultyMediaLinkMgr links(factory);
    if (const int32_t rc = links.SelectLinks(selector, keys, 1))
        return rc;
    int16_t number = 1;
    ZTKeyArr present;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        MultyMediaLink *link = links.GetLink(*static_cast<const mlkKeyObj *>(keys.GetAt(i)));
        if (!link)
            continue;
        const int32_t image = link->GetData().mlkbldkeyi;
        const bool wanted = images.Find(image) >= 0;
        // Every linked image is noted, whatever the state of its link; the creation loop below
        // passes over the images found here.
        if (const int32_t rc = present.Add(image))
            return rc;
        if (link->GetState() != kDeletedState) {
            // An element keeps just the wanted main asset: with 21 in place and 22 chosen, 21 is
            // deleted and 22 becomes number 1. Other media types keep their unwanted live links
            // and only renumber them.
            if (mediaType == kMainAsset && !wanted) {
                link->SetDeleted(1);
                continue;
            }
            link->SetNumber(number++);
        } else if (wanted) {
            link->SetDeleted(0);
            link->SetNumber(number++);
        }
    }
    // One answer covers all the links made below; links that were already there keep their
    // mlkkavkeyi.
    const int32_t answer =
        IxModalAlert(GetTextById(kAllVariantsQuestion), static_cast<int16_t>(IxAlertYes | IxAlertNo), 2, IxAlertYes);
    for (int32_t i = 0; i < images.GetCount(); ++i) {
        if (present.Find(images.GetAt(i)) >= 0)
            continue;
        mlkData row;
        row.mlkprokeyi = elementKey.prokeyi;
        // 0 makes the link hold for all variants, otherwise it belongs to the element's own.
        row.mlkkavkeyi = answer == IxAlertYes ? 0 : element->GetData().prokavkeyi;
        row.mlkbldkeyi = images.GetAt(i);
        row.mlktyps = mediaType;
        row.mlknums = number++;
        mlkKeyObj made;
        if (const int32_t rc = links.CreateLink(row, &made))
            return rc;
    }
    return Changed(document);
}

int32_t ModMobileUI::RemoveMultimediaLinks(const IxUIDRef &document, const ZTObjArr &keys) {
    if (const int32_t rc = MultyMediaLinkMgr(GetFactory()).MarkLinksDeleted(keys))
        return rc;
    return Changed(document);
}

int32_t ModMobileUI::AssignMainTextComponent(const IxUIDRef &document, const proKeyObj &elementKey,
                                             const komKeyObj &componentKey) {
    (void)document;
    // The main text is the component whose raster category is the configured one, so assigning
    // means moving that category from the present components to the chosen one. All lookups and
    // checks come before the first change.
    DataModelFactory *factory = GetFactory();
    const Element *element = ClientElementMgr(factory).FindElement(elementKey, 0);
    // The catalog is needed for its katktykeyi, by which the category is looked up further down.
    const Catalog *catalog =
        element ? ClientCatalogMgr(factory).FindCatalog(katKeyObj(element->GetData().prokatkeyi)) : nullptr;
    if (!catalog)
        return 0;
    ZTWConfig *central = nullptr;
    ZTWString name;
    if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central) {
        central->SetSectionA("VeskMobile", 0);
        // The second key is read only when the first is missing or empty.
        ZTDiscard(central->GetString("MainTextCategory", name, u""), "a missing key reads as empty");
        if (name.IsEmpty())
            ZTDiscard(central->GetString("MultimediaMainTextCategory", name, u""), "a missing key reads as empty");
    }
    if (name.IsEmpty())
        return VESKNGERR_MAINTEXT_CATEGORY_MISSING;
    ZTObjArr categories;
    if (const int32_t rc =
            RasterMgr(factory).SelectRasterCategories(RasterCategorySelector(catalog->GetData().katktykeyi, name),
                                                      categories, 0))
        return rc;
    // No category of that name for the catalog's type ends the call without a change and without
    // an error.
    if (categories.GetCount() == 0)
        return 0;
    MultyMediaLinkMgr links(factory);
    ZTObjArr current;
    if (const int32_t rc = links.LoadMainTextComponents(elementKey, current))
        return rc;
    ClientComponentMgr components(factory);
    LComponent *chosen = components.FindComponent(componentKey, 0);
    // A component that is not found and one that is no text give the same error. The test comes
    // before the old ones are cleared, so a refused component leaves the present main text in
    // place.
    if (!chosen || chosen->GetData().komtyps != kTextComponent)
        return VESKNGERR_MAINTEXT_NOT_TEXT;
    // Clearing must come before setting: the chosen component may be among the current ones and
    // would otherwise lose the category it has just got.
    for (int32_t i = 0; i < current.GetCount(); ++i)
        if (LComponent *old = components.FindComponent(*static_cast<const komKeyObj *>(current.GetAt(i)), 0))
            old->SetRasterCategory(0);
    chosen->SetRasterCategory(static_cast<const rakKeyObj *>(categories.GetAt(0))->rakkeyi);
    return IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString());
}

int32_t ModMobileUI::RemoveMainTextComponents(const IxUIDRef &document, const ZTObjArr &keys) {
    ClientComponentMgr components(GetFactory());
    // Category 0 takes a component out of the main texts; the component itself stays. Keys of
    // another class and components not found are skipped.
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i)))
            if (LComponent *component = components.FindComponent(*key, 0))
                component->SetRasterCategory(0);
    if (const int32_t rc = IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString()))
        return rc;
    if (!IxDocUtils::IsModified(document))
        IxDocUtils::SetModified(document, 1);
    return 0;
}

int32_t ModMobileUI::CreateOverlayLinkFromFrame(const IxUIDRef &document, const proKeyObj &element, int16_t type,
                                                const IxUIDRef &item) {
    IxUIDRefList items;
    int32_t rc = items.Add(item);
    // The drawn item is passed twice, in the list for its bounds and as the pointer that makes
    // MakeLink tag this very frame instead of placing a new one.
    if (rc == 0 && (rc = MakeLink(document, element, type, items, &item)) == 0)
        return 0;
    // A drawn rectangle never stays without its link.
    if (const int32_t deleted = IxDocUtils::DeleteItem(item); deleted != 0 && rc <= 0)
        rc = deleted;
    // A cancelled dialog (-1) whose frame was deleted ends as 0. A failed deletion is reported in
    // its place, but it does not replace an earlier positive error: 7 from MakeLink stays 7.
    return rc < 0 ? 0 : rc;
}

int32_t ModMobileUI::CreateOverlayLink(const IxUIDRef &document, const proKeyObj &element, const IxUIDRefList &items) {
    // The items only lend their bounds here, and they stay in the document when the dialog is
    // cancelled.
    const int32_t rc = MakeLink(document, element, overlay_frames::kElementOverlay, items, nullptr);
    return rc < 0 ? 0 : rc;
}

// -1 for a link not made without an error (no context, no element, the dialog cancelled).
int32_t ModMobileUI::MakeLink(const IxUIDRef &document, const proKeyObj &elementKey, int16_t type,
                              const IxUIDRefList &items, const IxUIDRef *drawn) {
    DataModelFactory *factory = GetFactory();
    Document *context = overlay_frames::DocumentContext(factory, document);
    // The element is looked up only when the document has a context and the key is set; each of
    // the three misses ends as -1, without a message.
    Element *element = context && elementKey.prokeyi != 0 ? ClientElementMgr(factory).FindElement(elementKey, 0)
                                                           : nullptr;
    if (!element)
        return -1;
    ZTRealRect bounds;
    int32_t page = 1;
    if (const int32_t rc = BoundsOf(items, bounds, page))
        return rc;
    ZTRealPoint origin;
    if (const int32_t rc = overlay_frames::PageOrigin(document, page, origin))
        return rc;
    int32_t index = 0;
    // The page is stored relative to the element's: items whose lowest page is 5, with an element
    // page index of 4, give an offset of 1.
    const int32_t offset = page - context->GetElementPageIndex(element, index);
    MultyMediaLinkMgr links(factory);
    LBArray2 names;
    if (const int32_t rc = links.ListOverlayLinkNames(elementKey, names))
        return rc;
    // The row starts as a link to the element itself, placed relative to the page. The dialog and
    // the target chosen there may change this further down.
    lovData row;
    row.lovkeyi = 0;
    row.lovprokeyi = elementKey.prokeyi;
    row.lovkavkeyi = elementKey.prokavkeyi;
    row.lovkomkeyi = 0;
    row.lovtyps = type;
    row.lovobjkeyi = elementKey.prokeyi;
    // The default name is made unique among the names the element's links already have, within the
    // length the dialog accepts.
    MakeUniqueName(row.lovbezc, names, GetTextById(kOverlayName), DlgEditOverlayLink::kMaxName);
    // Positions are taken from the page's origin, not the pasteboard's: left 150 on a page whose
    // origin is at 100 is stored as 50, in fixed form.
    row.lovpoxi = overlay_frames::ToFixed(bounds.left - origin.x);
    row.lovpoyi = overlay_frames::ToFixed(bounds.top - origin.y);
    row.lovwidi = overlay_frames::ToFixed(bounds.right - bounds.left);
    row.lovheii = overlay_frames::ToFixed(bounds.bottom - bounds.top);
    row.lovsnrs = static_cast<int16_t>(offset);
    komKeyObj component;
    LBArray2 targets;
    ZTKeyArr shops;
    // With no suitable picture under the frame, component and targets come back empty and the
    // dialog still opens.
    if (const int32_t rc = GetLinkTargets(document, elementKey, bounds, component, targets, shops))
        return rc;
    DlgEditOverlayLink dialog;
    if (const int32_t rc = dialog.SetData(elementKey, row, component, targets))
        return rc;
    if (const int32_t rc = dialog.SetLinkNames(names))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // Nothing has been written up to this point, so a cancel has nothing to take back here.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return -1;
    dialog.GetData(row);
    const int32_t target = dialog.GetTarget();
    // Only a link that hangs on a picture component evaluates the target. Without one the row
    // keeps the type and object set above.
    if (row.lovkomkeyi != 0) {
        // The picture of every variant first, else the one of the link's variant.
        ClientComponentMgr components(factory);
        const LComponent *found = components.FindComponent(komKeyObj(row.lovkomkeyi, 0), 0);
        if (!found)
            found = components.FindComponent(komKeyObj(row.lovkomkeyi, row.lovkavkeyi), 0);
        if (!found && row.lovkavkeyi == 0)
            found = components.FindComponent(komKeyObj(row.lovkomkeyi, elementKey.prokavkeyi), 0);
        ZTRealRect anchor;
        // When the picture is found in the document, the position becomes relative to its corner:
        // a frame at 150 over a picture at 120 is stored as 30. The page offset is then the
        // component's own. Otherwise the values relative to the page remain; the size is the same
        // either way.
        if (found && found->GetData().komtyps == kPinboardPicture &&
            overlay_frames::ComponentBounds(document, row.lovkomkeyi, found->GetData().komkavkeyi, anchor)) {
            row.lovpoxi = overlay_frames::ToFixed(bounds.left - anchor.left);
            row.lovpoyi = overlay_frames::ToFixed(bounds.top - anchor.top);
            row.lovsnrs = found->GetData().komsnrs;
        }
        if (target == kTargetElement) {
            row.lovtyps = overlay_frames::kElementOverlay;
            row.lovobjkeyi = elementKey.prokeyi;
        } else if (target == kTargetProject) {
            row.lovtyps = overlay_frames::kProjectLink;
            // The object key changes its meaning with the type: an element, the element's catalog
            // or a shop. Type and object must therefore be set together.
            row.lovobjkeyi = element->GetData().prokatkeyi;
        } else if (target >= kFirstShop && target - kFirstShop < shops.GetCount()) {
            // The popup value leads back to the shop list: with kFirstShop at 3, target 4 is
            // shops[1]. The upper bound was tested along with the lower one, so the index is
            // valid.
            row.lovtyps = overlay_frames::kShopLink;
            row.lovobjkeyi = shops.GetAt(target - kFirstShop);
        }
    }
    lovKeyObj made;
    if (const int32_t rc = links.CreateOverlayLink(row, &made))
        return rc;
    if (drawn) {
        // The slug can be built only now, as the link's key comes from CreateOverlayLink; row
        // still holds 0 for it.
        OverlaySlug slug(made.lovkeyi, row.lovprokeyi, row.lovkavkeyi, row.lovtyps);
        if (const int32_t rc = IxSlugUtils::SetSlugOnItems(*drawn, slug))
            return rc;
    } else {
        // Items that were there before are not tagged. The command places a separate frame for the
        // new link.
        auto *command = new (std::nothrow) CmdPutOverlayIntoDoc(factory);
        if (!command)
            return ZTErr::ALLOCERR;
        ZTObjArr keys;
        int32_t rc = keys.Add(made);
        if (rc == 0)
            rc = command->SetKeys(keys);
        // SetKeys and the key array can both fail before Run, so the command is still this
        // method's to delete.
        if (rc != 0) {
            delete command;
            return rc;
        }
        if ((rc = Run(document, command, 1)) != 0)
            return rc;
    }
    return IxMsgUtils::PostMessage(MessageIds::kMobileDataChanged, 1, ZTWString());
}

int32_t ModMobileUI::GetLinkTargets(const IxUIDRef &document, const proKeyObj &elementKey, const ZTRealRect &bounds,
                                    komKeyObj &component, LBArray2 &targets, ZTKeyArr &shops) {
    // The outputs are emptied first, so each early return with 0 means that there is no picture
    // and no choice of target. They are filled only for a pinboard element with a placed picture
    // that encloses the whole frame.
    component = komKeyObj();
    targets.Clear();
    shops.FreeBlock();
    DataModelFactory *factory = GetFactory();
    Element *element = elementKey.prokeyi != 0 && overlay_frames::DocumentContext(factory, document)
                           ? ClientElementMgr(factory).FindElement(elementKey, 0)
                           : nullptr;
    if (!element || !ClientElementMgr(factory).IsPinboardElement(element->GetData()))
        return 0;
    // Empties the outputs again on an error, so that a caller never sees a half-filled target
    // list.
    const auto fail = [&](int32_t rc) {
        component = komKeyObj();
        targets.Clear();
        shops.FreeBlock();
        return rc;
    };
    // The pinboard pictures of pad and phone; "pad all" has no own place on the page.
    ZTObjArr elements;
    if (const int32_t rc = elements.Add(elementKey))
        return fail(rc);
    MultyMediaLinkMgr links(factory);
    ZTObjArr linkKeys;
    if (const int32_t rc = links.SelectLinks(MultyMediaLinkSelector(elements), linkKeys, 0))
        return fail(rc);
    ZTKeyArr images;
    for (int32_t i = 0; i < linkKeys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const mlkKeyObj *>(linkKeys.GetAt(i));
        const MultyMediaLink *link = key ? links.GetLink(*key) : nullptr;
        if (link && link->GetData().mlktyps >= 2 && link->GetData().mlktyps <= 5)
            if (const int32_t rc = images.Add(link->GetData().mlkbldkeyi))
                return fail(rc);
    }
    // Without such an image no component can match, and the search through the document is spared.
    if (images.GetCount() == 0)
        return 0;
    ClientComponentMgr components(factory);
    ZTObjArr componentKeys;
    if (const int32_t rc = components.SelectElementComponents(elementKey, componentKeys))
        return fail(rc);
    ModCompPtr placed;
    // The first match ends the search, because its key makes komkeyi non-zero. Without the
    // components module the loop does not run and no targets are offered.
    for (int32_t i = 0; placed && i < componentKeys.GetCount() && component.komkeyi == 0; ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(componentKeys.GetAt(i));
        const LComponent *found = key ? components.FindComponent(*key, 0) : nullptr;
        // The component must be a pinboard picture and show one of the images collected above.
        if (!found || found->GetData().komtyps != kPinboardPicture || images.Find(found->GetData().komlf1i) < 0)
            continue;
        DocComponent doc;
        ZTRealRect picture;
        // Only the component's first page item counts, and the frame must lie wholly within it: a
        // frame from 120 to 310 over a picture from 100 to 300 does not match.
        if (placed->FindDocComponent(document, *key, doc, 0) == 1 && doc.PageItems.GetCount() > 0 &&
            IxLayObjUtils::GetPasteboardBounds(*doc.PageItems.GetAt(0), picture) == 0 && Contains(picture, bounds))
            component = *key;
    }
    if (component.komkeyi == 0)
        return 0;
    int32_t rc = targets.Add(TargetText(kElementText, element->GetData().probezc), kTargetElement);
    const Catalog *catalog = rc == 0 ? ClientCatalogMgr(factory).FindCatalog(katKeyObj(element->GetData().prokatkeyi))
                                     : nullptr;
    // If the catalog is not found, the project entry is still offered, with empty quotes for its
    // name.
    if (rc == 0)
        rc = targets.Add(TargetText(kProjectText, catalog ? catalog->GetData().katbezc : ZTWString()), kTargetProject);
    ZTObjArr variants, rows;
    // Shops are asked for with the element's own variant only.
    if (rc == 0 && (rc = variants.Add(kavKeyObj(elementKey.prokavkeyi))) == 0)
        rc = ClientShoMgr(factory).LoadByPro(elementKey, variants, rows);
    // Targets and shops grow in step: each value is taken from the number of shops before the add,
    // so the first shop gets 3 and lands at index 0. MakeLink relies on this when it turns the
    // value back into a key.
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        if (const auto *shop = dynamic_cast<const shoData *>(rows.GetAt(i)))
            if ((rc = targets.Add(TargetText(kShopText, shop->shobezc), kFirstShop + shops.GetCount())) == 0)
                rc = shops.Add(shop->shokeyi);
    return rc != 0 ? fail(rc) : 0;
}

ModVeskLayoutBase *MakeModMobileUI() {
    // Made without a factory, so GetFactory falls back to the application's. The result is null
    // when the allocation fails.
    return new (std::nothrow) ModMobileUI;
}
