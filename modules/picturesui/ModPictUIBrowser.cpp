/*
 * Makes the three palettes, hands out pointers to them and forwards session events to the browser.
 * The hook slots defined here supply the makers and routines, so CreatePalettes can make only
 * those whose maker was registered before it runs. Each palette is kept as a plain pointer, with
 * an owning pointer beside it when the module must delete it. The getters check a palette the
 * module does not own against the window manager before handing it out, so other methods should go
 * through them and not through the members.
 */
#include "app/contracts/IModConfig.h"
#include "app/core/ModConfigPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "ix/window/IxWindowManager.h"
#include "modules/picturesui/ModPictUI.h"
#include "modules/picturesui/ModPictUIAssignHook.h"
#include "modules/picturesui/ModPictUIBrowserHook.h"
#include "modules/picturesui/ModPictUIImportHook.h"

// Constant initialisation makes the slots ready before any dynamic initialiser runs, so code that
// fills one at start-up cannot meet an unconstructed slot.
constinit ZTHookSlot<ModPictUIBrowser> ModPictUIBrowserSlot("ModPictUIBrowserSlot");
constinit ZTHookSlot<ModPictUIAssign> ModPictUIAssignSlot("ModPictUIAssignSlot");
constinit ZTHookSlot<ModPictUIImport> ModPictUIImportSlot("ModPictUIImportSlot");

int32_t ModPictUI::CreatePalettes() {
    IModuleApp *app = GetApp();
    if (!app || app->GetAutomationMode())
        return 0;
    // The import palette, the browser and the assigned assets palette, in this order; the first
    // that cannot be made ends the step.
    const struct {
        IxPallete *(*make)(IModuleApp &);
        // References to the module's members: what the loop assigns through an entry lands in the
        // module itself, although the table is const.
        IxPallete *&palette;
        std::unique_ptr<IxPallete> &owned;
    } palettes[] = {
        {ModPictUIImportSlot.Get().makeImageImport, m_imageImport, m_ownImageImport},
        {ModPictUIBrowserSlot.Get().makeImageBrowser, m_imageBrowser, m_ownImageBrowser},
        {ModPictUIAssignSlot.Get().makeAssignImages, m_assignImages, m_ownAssignImages},
    };
    for (const auto &entry : palettes) {
        // An absent maker is no error. A palette that already has a pointer is skipped, so a
        // repeated call after a failure goes on with the ones still lacking.
        if (!entry.make || entry.palette)
            continue;
        entry.palette = entry.make(*app);
        if (!entry.palette)
            return ZTErr::ALLOCERR;
        // A palette without an implementation object is owned by the module. For one that has it,
        // the owning pointer stays empty, and that emptiness tells the getters to ask the window
        // manager.
        if (!entry.palette->GetImpl())
            entry.owned.reset(entry.palette);
    }
    return 0;
}

// A null or module-owned pointer is returned directly. Otherwise the window manager must still
// list the address, and the window found under the palette's id must be this very one; if not, the
// caller gets null.
IxPallete *ModPictUI::GetAssignImages() const {
    if (!m_assignImages || m_ownAssignImages)
        return m_assignImages;
    if (!IxWindowManager::Lists(m_assignImages))
        return nullptr;
    IxWindowManager *windows = IxWindowManager::Get();
    return windows && windows->FindWindow(ModPictUIAssign::kWindowId) == m_assignImages ? m_assignImages : nullptr;
}

void ModPictUI::ShowImportPalette(int32_t flag) {
    IxPallete *palette = GetImageImport();
    if (!palette)
        return;
    if (flag)
        palette->ShowPanel();
    else
        palette->HidePanel();
}

IxPallete *ModPictUI::GetImageImport() const {
    if (!m_imageImport || m_ownImageImport)
        return m_imageImport;
    if (!IxWindowManager::Lists(m_imageImport))
        return nullptr;
    IxWindowManager *windows = IxWindowManager::Get();
    return windows && windows->FindWindow(ModPictUIImport::kWindowId) == m_imageImport ? m_imageImport : nullptr;
}

IxPallete *ModPictUI::GetImageBrowser() const {
    if (!m_imageBrowser || m_ownImageBrowser)
        return m_imageBrowser;
    // Compared by address first: a palette the window manager deleted is not touched.
    if (!IxWindowManager::Lists(m_imageBrowser))
        return nullptr;
    IxWindowManager *windows = IxWindowManager::Get();
    return windows && windows->FindWindow(ModPictUIBrowser::kWindowId) == m_imageBrowser ? m_imageBrowser : nullptr;
}

void ModPictUI::StartBrowserSession() {
    // The browser reads the display settings at login: without the settings module it waits.
    ModConfigPtr settings;
    IxPallete *browser = GetImageBrowser();
    // The settings handle is only tested here, not read: it acts as the condition for telling the
    // browser about the login.
    if (browser && settings && ModPictUIBrowserSlot.Get().onLogin)
        ModPictUIBrowserSlot.Get().onLogin(*browser);
}

void ModPictUI::RefreshImageBrowser() {
    if (IxPallete *browser = GetImageBrowser(); browser && ModPictUIBrowserSlot.Get().refresh)
        ModPictUIBrowserSlot.Get().refresh(*browser);
}

void ModPictUI::Logout() {
    if (IxPallete *browser = GetImageBrowser(); browser && ModPictUIBrowserSlot.Get().onLogout)
        ModPictUIBrowserSlot.Get().onLogout(*browser);
}
