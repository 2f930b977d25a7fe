#pragma once

#include "ix/core/IxIdleEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

class IxIdleEventReceiverArr : public IxReceiverArr<IxIdleEventReceiver> {};
