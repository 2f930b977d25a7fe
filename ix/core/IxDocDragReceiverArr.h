/*
 * A named list type for drag receivers that adds nothing to IxReceiverArr.
 */
#pragma once

#include "ix/core/IxDocDragReceiver.h"
#include "ix/core/IxReceiverArr.h"

class IxDocDragReceiverArr : public IxReceiverArr<IxDocDragReceiver> {};
