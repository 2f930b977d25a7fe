/*
 * Runs the context menus of a palette and reads and writes the palette set stored with the current
 * perspective. BuildContextMenu offers the items and OnContextMenuItem carries out the chosen one,
 * showing any error code the action returns. Column changes pass from LoadViewConfig through a
 * dialog to SavePaletteSet, while EditPaletteSet edits the perspective's row directly. The dialogs
 * come from PalettePerspectiveDialogsSlot, and an action whose dialog is not set there ends
 * quietly with 0. The perspective is asked for anew at each step rather than kept.
 */
#include "app/ui/PalBasePalette.h"

#include "app/contracts/IModContext.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModVeskLayoutAppUI.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/PalettePerspectiveDialogs.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringWriter.h"
#include "datamodel/uicData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxContextMenu.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfigReadDriver.h"
#include "ix/core/IxPaletteSetConfigXMLHandler.h"
#include "ix/core/IxPaletteSetConfigXMLWriteDriver.h"
#include "ix/core/IxViewConfig.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/proxies/ClientUicMgr.h"
#include "managers/registry/DataModelFactory.h"

PalBasePalette::PalBasePalette(IModuleApp &app, int32_t windowId, int32_t resourceId, int32_t parentWindowId,
                               int32_t titleTextId, int32_t configId)
    : IxPallete(windowId, resourceId, parentWindowId, 2, titleTextId, configId), m_app(app) {}

PalBasePalette::~PalBasePalette() = default;

int32_t PalBasePalette::GetCurrentPerspective() {
    ModContextPtr context;
    if (!context)
        return 0;
    return context->GetPaletteSet().uickeyi;
}

ZTWString PalBasePalette::TextOf(int32_t textId) const {
    ZTWString text;
    // A failed lookup gives an empty text, whatever the call left behind.
    if (m_app.GetText(textId, text) != 0)
        text.Empty();
    return text;
}

MCDataBas2 *PalBasePalette::ListModelOf(int32_t widgetId) const {
    return ListModelOfControl(m_controls.FindControl(widgetId));
}

bool PalBasePalette::IsGrantedBySet(const IxControl &control) {
    const IxPaletteConfig *config = GetPaletteConfig();
    return !config || IxPalleteUtils::IsGranted(control, *config);
}

IxPaletteConfig *PalBasePalette::GetPaletteConfig() {
    const int32_t id = GetConfigId();
    if (id == -1)
        return nullptr;
    // The application's entry wins on every call, even after m_ownSet has been filled. m_ownSet is
    // filled only while it is still default, so later calls can reuse it.
    if (IxPaletteConfig *entry = m_app.GetPaletteSetConfig().FindPalette(id))
        return entry;
    if (m_ownSet.IsDefault())
        ZTDiscard(IxPalleteUtils::FillPaletteSetConfig(m_ownSet),
                  "a window that cannot be listed leaves the palette without entry");
    return m_ownSet.FindPalette(id);
}

void PalBasePalette::OnResize(int32_t width, int32_t height) {
    if (IxPaletteConfig *entry = GetPaletteConfig())
        ApplyPaletteConfig(width, height, *entry);
}

int32_t PalBasePalette::BuildContextMenu(int32_t widgetId, IxContextMenu &menu) {
    if (widgetId != 0) {
        MCDataBas2 *model = ListModelOf(widgetId);
        if (!model)
            return 0;
        const int32_t perspective = GetCurrentPerspective();
        // An item that cannot be made is left out; the others are still offered.
        if (menu.AddItem(TextOf(kColumnConfigText), kColumnConfigItem, 1) != 0)
            return 1;
        if (model->m_anyFilter && menu.AddItem(TextOf(kClearFiltersText), kClearFiltersItem, 1) != 0)
            return 1;
        // A list with id -1 passes 0 here, since LoadViewConfig answers no view for that id and
        // nothing could be saved.
        if (perspective != 0 &&
            menu.AddItemWithFeature(TextOf(kPerspectiveConfigText), kPerspectiveConfigItem,
                                    model->m_listId != -1 ? 1 : 0, kFeatureConfigurePaletteSets) != 0)
            return 1;
        return 1;
    }
    if (GetCurrentPerspective() == 0)
        return 0;
    // Only the application's set counts here, not m_ownSet. The entry's GetAvailable decides both
    // whether the item is added and what is returned.
    const IxPaletteConfig *entry = m_app.GetPaletteSetConfig().FindPalette(GetConfigId());
    if (!entry)
        return 0;
    const int16_t configurable = entry->GetAvailable();
    if (configurable)
        ZTDiscard(
            menu.AddItemWithFeature(TextOf(kPaletteConfigText), kPaletteConfigItem, 1, kFeatureConfigurePaletteSets),
            "an item that cannot be made is left out");
    return configurable;
}

void PalBasePalette::OnContextMenuItem(int32_t widgetId, int32_t itemId) {
    // Takes the code of whichever action runs, so a failure is shown once at the end; a dialog
    // left without ok gives 0 and shows nothing.
    int32_t rc = 0;
    if (itemId == kPaletteConfigItem) {
        rc = EditPaletteSet();
    } else if (itemId == kColumnConfigItem || itemId == kClearFiltersItem || itemId == kPerspectiveConfigItem) {
        MCDataBas2 *model = ListModelOf(widgetId);
        if (!model)
            return;
        if (itemId == kClearFiltersItem) {
            ClearFilters(*model);
            // The model was found through this same widget id, so the control is there.
            m_controls.FindControl(widgetId)->Invalidate();
        } else {
            rc = ConfigureColumns(widgetId, *model, itemId == kPerspectiveConfigItem ? 1 : 0);
        }
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

int32_t PalBasePalette::EditPaletteSet() {
    const int32_t perspective = GetCurrentPerspective();
    if (perspective == 0)
        return 0;
    const uicKeyObj key(perspective);
    ClientUicMgr uic(m_app.GetDataModelFactory());
    uicData row;
    int32_t rc = uic.LoadByKey(key, row);
    if (rc != 0)
        return rc;
    const PalettePerspectiveDialogs &dialogs = PalettePerspectiveDialogsSlot.Get();
    if (!dialogs.editPaletteSet)
        return 0;
    // The dialog edits a copy, so row keeps the loaded values until the dialog is confirmed
    // without error.
    uicData edited(row);
    int32_t ok = 0;
    rc = dialogs.editPaletteSet(m_app, key, GetConfigId(), edited, ok);
    if (rc != 0 || !ok)
        return rc;
    // The assignment itself answers a code; when it fails, the row is not written.
    if ((rc = (row = edited)) != 0)
        return rc;
    return uic.Update(0, row);
}

int32_t PalBasePalette::ConfigureColumns(int32_t widgetId, MCDataBas2 &model, int32_t mode) {
    const PalettePerspectiveDialogs &dialogs = PalettePerspectiveDialogsSlot.Get();
    if (!dialogs.configureColumns)
        return 0;
    IxPaletteSetConfig set;
    // view points into set, so set has to outlive the dialog and the save: what the dialog changes
    // through view is stored by saving set. With a null view the dialog still opens, but nothing
    // is saved.
    IxViewConfig *view = LoadViewConfig(model.m_listId, set);
    int32_t ok = 0;
    int32_t rc = dialogs.configureColumns(m_app, model, view, mode, ok);
    if (rc != 0 || !ok)
        return rc;
    // A failed save leaves the list with the edited columns and the stored perspective unchanged.
    if (mode == 1 && view)
        rc = SavePaletteSet(set);
    if (IxControl *control = m_controls.FindControl(widgetId))
        control->Invalidate();
    return rc;
}

// A null answer may leave config cleared or partly filled, so it must not be saved then;
// ConfigureColumns saves only with a view.
IxViewConfig *PalBasePalette::LoadViewConfig(int32_t viewId, IxPaletteSetConfig &config) {
    if (config.Clear() != 0 || viewId == -1)
        return nullptr;
    if (const int32_t perspective = GetCurrentPerspective(); perspective != 0) {
        uicData row;
        if (ClientUicMgr(m_app.GetDataModelFactory()).LoadByKey(uicKeyObj(perspective), row) != 0)
            return nullptr;
        if (row.uicuicb.GetSize() != 0) {
            ZTWString text;
            ZTWStringWR reader(&text);
            if (ReadObjectFromBlob(row.uicuicb, reader) != 0)
                return nullptr;
            // The set is filled from the open windows first, and the stored text is then parsed
            // into that same set.
            if (IxPalleteUtils::FillPaletteSetConfig(config) != 0)
                return nullptr;
            if (IxPaletteSetConfigXMLHandler(config).ParseText(text) != 0)
                return nullptr;
        }
    }
    if (config.IsDefault())
        config = m_app.GetPaletteSetConfig();
    const IxPaletteConfig *entry = config.FindPalette(GetConfigId());
    return entry ? entry->FindView(viewId) : nullptr;
}

int32_t PalBasePalette::SavePaletteSet(const IxPaletteSetConfig &config) {
    const int32_t perspective = GetCurrentPerspective();
    if (perspective == 0)
        return 0;
    // The row is loaded fresh and only its blob is replaced, so its other fields go back as they
    // were loaded.
    ClientUicMgr uic(m_app.GetDataModelFactory());
    uicData row;
    int32_t rc = uic.LoadByKey(uicKeyObj(perspective), row);
    if (rc != 0)
        return rc;
    // The read driver walks config and feeds the XML driver, which writes through writer into
    // output. Each holds a pointer to the one declared before it, so this order of declaration
    // matters.
    ZTXmlWStringWriter output;
    ZTXMLWriter writer(&output);
    IxPaletteSetConfigXMLWriteDriver xml(&writer);
    // The granted features belong to the login, not to the perspective.
    if ((rc = IxPaletteSetConfigReadDriver(&xml).Run(config, 0)) != 0)
        return rc;
    ZTWString text;
    // Taken only after the run has succeeded, when the XML is complete.
    output.GetText(text, true);
    if ((rc = WriteObjectToBlobMode(ZTWStringWR(&text), 0, row.uicuicb)) != 0)
        return rc;
    return uic.Update(0, row);
}
