/*
 * Creates the palette for page-item names and feeds it the layout selection. Init makes the
 * receivers and CreatePalettes the window; OnMessage then looks the palette up through the window
 * manager instead of asking the module, so a message has no effect while no such window is found.
 */
#include "app/modules/ModBoxNameUI.h"

#include "app/core/MessageIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/modules/PalBoxName.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/window/IxWindowManager.h"

#include <new>

int32_t ModBoxNameMsgEventReceiver::SubscribeAll() {
    for (int32_t id : {MessageIds::kLayoutSelectionChanged, MessageIds::kFrontDocumentChanged})
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModBoxNameMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    (void)reader;
    if (id != MessageIds::kLayoutSelectionChanged && id != MessageIds::kFrontDocumentChanged)
        return 0;
    IxUIDRefList selection;
    if (IxLayoutUtils::GetSelection(&selection, 0) == 0 && id == MessageIds::kLayoutSelectionChanged)
        return 0;
    IxWindowManager *windows = IxWindowManager::Get();
    auto *palette = windows ? dynamic_cast<PalBoxName *>(windows->FindWindow(PalBoxName::kWindowId)) : nullptr;
    if (palette && palette->IsShown())
        palette->ShowItems(selection, 0);
    return 0;
}

ModBoxNameUI::ModBoxNameUI() : ModVeskLayoutBase(kModuleId) {}

ModBoxNameUI::~ModBoxNameUI() = default;

int32_t ModBoxNameUI::Init() {
    return CreateListedReceivers();
}

int32_t ModBoxNameUI::CreatePalettes() {
    VeskLayoutAppImpl *app = GetAppImpl();
    // Returning 0 counts as success: with no application, in automation mode or on a second call
    // nothing is made.
    if (!app || app->GetAutomationMode() || m_palette)
        return 0;
    m_palette = new (std::nothrow) PalBoxName(*app);
    if (!m_palette)
        return ZTErr::ALLOCERR;
    // With no window implementation behind it the palette belongs to the module, and m_ownPalette
    // deletes it. Otherwise m_palette is a plain pointer, which GetPalette checks against the
    // window manager's list before handing it out.
    if (!m_palette->GetImpl())
        m_ownPalette.reset(m_palette);
    return 0;
}

PalBoxName *ModBoxNameUI::GetPalette() const {
    if (!m_palette || m_ownPalette)
        return m_palette;
    // Compared by address only: a palette the window manager deleted is not touched.
    return IxWindowManager::Lists(m_palette) ? m_palette : nullptr;
}

ModVeskLayoutBase *MakeModBoxNameUI() {
    return new (std::nothrow) ModBoxNameUI;
}
