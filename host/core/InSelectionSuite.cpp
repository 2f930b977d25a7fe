#include "host/core/InSelectionSuite.h"

void InSelectionSuite::ExtSelectionChanged(SelectionBroadcast *data, PMIID protocol, int32_t) {
    PMIID message = 0;
    switch (protocol) {
    case 0x168:
    case 0x2C63:
        message = 0xAD01A;
        break;
    case 0x2B9:
        message = 0xAD01B;
        break;
    case 0xB658:
        message = 0xAD024;
        break;
    default:
        return;
    }
    if (data)
        data->Insert(message);
}
