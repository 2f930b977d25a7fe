/*
 * Gives the list of limit event receivers its own class name.
 */
#pragma once

#include "ix/core/IxLimitEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

class IxLimitEventReceiverArr : public IxReceiverArr<IxLimitEventReceiver> {};
