#include "modules/fieldsui/ModFieldMsgEventReceiverUI.h"

#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "modules/fieldsui/ModFieldUI.h"
#include "modules/fieldsui/PalPlace.h"

namespace field_ui_messages {

// Document, selection, context and core-text changes refresh the palette; selection changes
// that need no refilter only its enabling.
constexpr int32_t kRefreshing[] = {2, 8, 9, 1000, 1009, 1075};
constexpr int32_t kReenabling[] = {10, 11, 1025, 1032};

} // namespace field_ui_messages

int32_t ModFieldMsgEventReceiverUI::SubscribeAll() {
    for (int32_t id : field_ui_messages::kRefreshing)
        if (const int32_t rc = Subscribe(id))
            return rc;
    for (int32_t id : field_ui_messages::kReenabling)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return Subscribe(ModFieldUI::kDeferredUpdateMessage);
}

int32_t ModFieldMsgEventReceiverUI::OnMessage(int32_t id, IxStorageReader &) {
    int32_t rc = 0;
    if (id == ModFieldUI::kDeferredUpdateMessage) {
        rc = m_module.RunDeferredUpdate();
    } else if (PalPlace *palette = m_module.GetPalette()) {
        bool refresh = false;
        for (int32_t refreshing : field_ui_messages::kRefreshing)
            refresh = refresh || refreshing == id;
        if (refresh)
            rc = palette->Refresh(0);
        else
            palette->UpdateControls();
    }
    if (rc)
        IxErrorAlert(rc);
    return 0;
}
