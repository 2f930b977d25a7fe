#pragma once

#include "ix/core/IxReceiverArr.h"
#include "ix/core/IxToolEventReceiver.h"

class IxToolEventReceiverArr : public IxReceiverArr<IxToolEventReceiver> {};
