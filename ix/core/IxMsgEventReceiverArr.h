/*
 * Gives the generic receiver list its message receiver element type.
 */
#pragma once

#include "ix/core/IxMsgEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

class IxMsgEventReceiverArr : public IxReceiverArr<IxMsgEventReceiver> {};
