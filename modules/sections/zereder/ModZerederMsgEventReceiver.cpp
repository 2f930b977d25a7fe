/*
 * Answers a message with 0 without looking into its data.
 */
#include "modules/sections/zereder/ModZerederMsgEventReceiver.h"

int32_t ModZerederMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    (void)id;
    (void)reader;
    return 0;
}
