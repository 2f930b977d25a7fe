#include "modules/elementdata/ModEleArtDataIdleEventReceiver.h"

#include "app/contracts/IPalElementList.h"
#include "app/core/PalElementListSeam.h"
#include "app/contracts/IModuleApp.h"

void ModEleArtDataIdleEventReceiver::OnIdle() {
    // In automation mode there is no palette to lay out.
    if (m_app && m_app->GetAutomationMode())
        return;
    // The palette lays itself out only for a pending size above 0 and clears it then.
    if (IPalElementList *palette = FindPalElementList())
        palette->ApplyPendingLayout();
}
