// The document's layers by name: listing, creating, ordering, and reading and setting a layer's
// visible, locked and third flag. Only eligible layers (the layer's own test) are listed or
// touched. The setters and the ordering answer what the host commands answered.
#pragma once

#include <cstdint>

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

class IDocLayerRoster;

class InLayerUtils {
public:
    // Appends (layer index, name) for every eligible layer in layer order; 0 (also without layers).
    [[nodiscard]] static int32_t GetLayerNames(const IxUIDRef &document, LBArray2 &names);
    // The flag of the eligible layer of that name; 0 without one.
    static int32_t IsLayerVisible(const IxUIDRef &document, const ZTWString &name);
    static int32_t IsLayerLocked(const IxUIDRef &document, const ZTWString &name);
    // Runs the layer's flag command (0x308 visible, 0x307 locked, 0x323 third flag) when the flag
    // differs from value; 0 when nothing had to change or the layer is missing, else the runner's
    // result.
    [[nodiscard]] static int32_t SetLayerVisible(const IxUIDRef &document, const ZTWString &name, int16_t value);
    [[nodiscard]] static int32_t SetLayerLocked(const IxUIDRef &document, const ZTWString &name, int16_t value);
    [[nodiscard]] static int32_t SetLayerThirdFlag(const IxUIDRef &document, const ZTWString &name, int16_t value);
    // Makes the named layers follow one another in the list's order, the others keeping their
    // places (command 0x305); names without a layer are skipped. 0, or the first failing move's
    // result (the moves after it are not tried).
    [[nodiscard]] static int32_t OrderLayers(const IxUIDRef &document, const LBArray2 &names);
    // A new layer of that name unless one exists (command 0x304); the result of the name listing,
    // or the command's failure.
    [[nodiscard]] static int32_t CreateLayer(const IxUIDRef &document, const ZTWString &name);
    static ZTWString CopyLayerName(const IxUIDRef &document, const ZTWString &name, int32_t number);

    // The layer list of the document's interface 0xE02; empty without it.
    static InterfacePtr<IDocLayerRoster> QueryLayerList(const IxUIDRef &document);
};
