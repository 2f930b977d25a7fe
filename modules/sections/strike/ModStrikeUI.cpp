/*
 * Runs the interactive side of the strike marks: CreatePalettes makes the one palette, and the
 * message receiver passes selection and language messages on to it. Later uses ask GetPalette each
 * time instead of keeping the pointer, because it turns null once the window manager no longer
 * lists the window.
 */
#include "modules/sections/strike/ModStrikeUI.h"

#include "app/core/MessageIds.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/window/IxWindowManager.h"
#include "modules/sections/strike/PalStrike.h"

#include <new>

int32_t ModStrikeMsgEventReceiver::SubscribeAll() {
    // The first id that fails ends the loop, and the ids before it stay subscribed.
    for (int32_t id : kIds)
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModStrikeMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    (void)reader;
    if (id == MessageIds::kFrontDocumentChanged || id == MessageIds::kLayoutSelectionChanged ||
        id == MessageIds::kTextSelectionChanged)
        if (PalStrike *palette = m_module.GetPalette())
            if (const int32_t rc = palette->UpdateFromSelection())
                IxErrorAlert(rc);
    if (id == MessageIds::kCurrentLanguage)
        if (PalStrike *palette = m_module.GetPalette())
            if (const int32_t rc = palette->RefillLists())
                IxErrorAlert(rc);
    return 0;
}

ModStrikeUI::ModStrikeUI() : ModVeskLayoutBase(kModuleId) {}

ModStrikeUI::~ModStrikeUI() = default;

int32_t ModStrikeUI::Init() {
    // The receivers of the module's rows in its module.list, in their order.
    return CreateListedReceivers();
}

int32_t ModStrikeUI::CreatePalettes() {
    IModuleApp *app = GetApp();
    // A palette made earlier also ends the call, so a repeated call makes no second one.
    if (!app || app->GetAutomationMode() || m_palette)
        return 0;
    m_palette = new (std::nothrow) PalStrike(*app);
    if (!m_palette)
        return ZTErr::ALLOCERR;
    // Without an implementation behind the window the module takes ownership; otherwise
    // m_ownPalette stays empty and m_palette is a borrowed pointer.
    if (!m_palette->GetImpl())
        m_ownPalette.reset(m_palette);
    return 0;
}

PalStrike *ModStrikeUI::GetPalette() const {
    // A palette the module owns needs no look-up in the window manager.
    if (!m_palette || m_ownPalette)
        return m_palette;
    // Compared by address only: a palette the window manager deleted is not touched.
    return IxWindowManager::Lists(m_palette) ? m_palette : nullptr;
}

int32_t ModStrikeUI::RefreshPalette() {
    PalStrike *palette = GetPalette();
    return palette ? palette->Refresh() : 0;
}

ModVeskLayoutBase *MakeModStrikeUI() {
    return new (std::nothrow) ModStrikeUI;
}
