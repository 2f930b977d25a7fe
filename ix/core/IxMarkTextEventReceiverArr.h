/*
 * Names the receiver list type that IxMarkTextEventManager holds.
 */
#pragma once

#include "ix/core/IxMarkTextEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

class IxMarkTextEventReceiverArr : public IxReceiverArr<IxMarkTextEventReceiver> {};
