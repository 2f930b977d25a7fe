#include "modules/templates/ModVgbMsgEventReceiver.h"

int32_t ModVgbMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    (void)id;
    (void)reader;
    return 0;
}
