/*
 * Names InDragPayload's flavour as the one this handler serves; the spare operations do nothing
 * and the spare answer is 0.
 */
#include "host/ui/dragdrop/InCustomDataExchange.h"

#include "host/ui/dialogs/InDragPayload.h"

InCustomDataExchange::~InCustomDataExchange() = default;

void InCustomDataExchange::SpareOperation1() {}

void InCustomDataExchange::SpareOperation2() {}

bool16 InCustomDataExchange::SpareAnswer() const {
    return 0;
}

uint16_t InCustomDataExchange::GetFlavor() const {
    return InDragPayload::kFlavor;
}
