/*
 * Names the receiver list type that IxMenuEventManager holds.
 */
#pragma once

#include "ix/core/IxMenuEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

class IxMenuEventReceiverArr : public IxReceiverArr<IxMenuEventReceiver> {};
