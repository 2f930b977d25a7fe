#pragma once

#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

class IxLayoutEventReceiverArr : public IxReceiverArr<IxLayoutEventReceiver> {};
