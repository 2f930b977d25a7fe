// The document's swatches and stroke styles: the four built-in swatches, named colours with
// their tints, gradients, and the dash and stripe styles a document defines, with the utilities
// and commands that find, make and change them.
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class Swatches {
public:
    // A new process colour swatch at the end of the document's list; kInvalidUID without a document.
    static UID AddColor(IDataBase *document, const std::u16string &name, int32_t space,
                        const std::vector<double> &components);
    // A gradient swatch of the stops (location, midpoint, space, components) at the end of the list.
    struct Stop {
        double location = 0;
        double midpoint = 50;
        int32_t space = 5;
        std::vector<double> components;
    };
    static UID AddGradient(IDataBase *document, const std::u16string &name, int16_t type,
                           const std::vector<Stop> &stops);
    // The None, Paper, Black or Registration swatch (by its English name); kInvalidUID for others.
    static UID BuiltIn(IDataBase *document, const std::u16string &englishName);
    static bool Rename(IDataBase *document, UID swatch, const std::u16string &name);
};

void RegisterSwatchImplementations(ImplementationTable &table);

} // namespace hostsim
