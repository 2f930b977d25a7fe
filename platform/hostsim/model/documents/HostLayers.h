// Document layers by name: the lock, third flag and eligibility a layer keeps beside its name and
// visibility, and the layer commands: new layer 0x304 (last in the list, a spread layer for it on
// every spread and master), move 0x305 (the listed layer directly before the layer its 0x1004
// names, the spread layers with it), and the flag commands 0x307 lock, 0x308 show and 0x323 third
// flag with the value on 0x1003. Every command fails (global error kFailure) on an item that is no
// document layer and changes nothing then.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/IDataBase.h"

class IPMUnknown;

namespace hostsim {

class ImplementationTable;

enum LayerFlag { kLayerLocked, kLayerThirdFlag, kLayerEligible };
// The flag of the document layer behind the face (0 without one; eligible at first).
bool16 LayerFlagOf(const IPMUnknown *face, LayerFlag flag);

class HostLayers {
public:
    // A named document layer last in the list, as the new-layer command makes it, outside any command.
    static UID AddLayer(IDataBase *document, const std::u16string &name);
    static std::vector<std::u16string> GetNames(IDataBase *document);
    // The names of the shown layers, in layer order.
    static std::vector<std::u16string> GetShownNames(IDataBase *document);
    static bool SetFlag(IDataBase *document, UID layer, LayerFlag flag, bool value);
    // The values the last new-layer command was given (after the document).
    static std::array<int32_t, 8> &NewLayerValues();
    // The layer commands that ran, by class, in order (a failed one too).
    static std::vector<ClassID> &CommandRuns();
    static void Reset();
};

void RegisterLayerImplementations(ImplementationTable &table);

} // namespace hostsim
