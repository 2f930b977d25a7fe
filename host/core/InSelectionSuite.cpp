/*
 * Translates a changed protocol into one of three suite messages and inserts it in the broadcast;
 * two protocols share the item message, and an unlisted one adds nothing.
 */
#include "host/core/InSelectionSuite.h"

#include "host/values/InPlugInIds.h"

void InSelectionSuite::ExtSelectionChanged(SelectionBroadcast *data, PMIID protocol, int32_t) {
    PMIID message = 0;
    switch (protocol) {
    case 0x168:
    case 0x2C63:
        message = inid::kInterfaceItemSelectionSuite;
        break;
    case 0x2B9:
        message = inid::kInterfaceTextSelectionSuite;
        break;
    case 0xB658:
        message = inid::kInterfaceTableSelectionSuite;
        break;
    default:
        return;
    }
    if (data)
        data->Insert(message);
}
