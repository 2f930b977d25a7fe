// A document layer's colour (one of the interface colours of utility 0x16106) and its fourth and
// fifth flags, kept with the layer; the new-layer command sets them.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IDataBase.h"

class IPMUnknown;

namespace hostsim {

class ImplementationTable;

class LayerColorFlags {
public:
    // False for anything but a document layer.
    static bool Set(IDataBase *document, UID layer, UID color, int16_t fourth, int16_t fifth);
    // Of the document layer behind the face; kInvalidUID and 0 without one.
    static UID ColorOf(const IPMUnknown *face);
    static int16_t FourthFlagOf(const IPMUnknown *face);
    static int16_t FifthFlagOf(const IPMUnknown *face);
    static void Register(ImplementationTable &table);
};

} // namespace hostsim
