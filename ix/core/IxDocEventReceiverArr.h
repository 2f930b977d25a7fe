/*
 * A named list type for event receivers that adds nothing to IxReceiverArr.
 */
#pragma once

#include "ix/core/IxDocEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

class IxDocEventReceiverArr : public IxReceiverArr<IxDocEventReceiver> {};
