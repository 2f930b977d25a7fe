#include "modules/elementdata/ModEleArtDataMsgEventReceiver.h"

#include "app/contracts/IPalElementList.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/PalElementListSeam.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"

int32_t ModEleArtDataMsgEventReceiver::SubscribeAll() {
    if (const int32_t rc = Subscribe(kElementsChanged))
        return rc;
    return Subscribe(kElementDataChanged);
}

int32_t ModEleArtDataMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    if (id != kElementsChanged && id != kElementDataChanged)
        return 0;
    IPalElementList *palette = FindPalElementList();
    if (!palette)
        return 0;
    if (id == kElementDataChanged) {
        palette->RefreshPalette(1, 0);
        return 0;
    }
    DataSetArrMessage message(kElementsChanged);
    if (const int32_t rc = reader.Read(message); rc != 0) {
        IxErrorAlert(rc);
        return 0;
    }
    palette->SelectElements(message.m_keys, 0);
    return 0;
}
