/*
 * Gives the list of selection receivers a class name of its own.
 */
#pragma once

#include "ix/core/IxReceiverArr.h"
#include "ix/core/IxSelectEventReceiver.h"

class IxSelectEventReceiverArr : public IxReceiverArr<IxSelectEventReceiver> {};
