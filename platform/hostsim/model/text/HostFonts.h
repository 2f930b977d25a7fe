// A document's font families (its font list, saved with it) and its font service, which finds a
// font only for a family of the list; tests give families a status word
// (session fonts: hostsim::ui::HostDrawing).
#pragma once

#include <cstdint>
#include <string>

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class HostFonts {
public:
    // A new family at the end of the document's font list; kInvalidUID without a document.
    static UID AddFamily(IDataBase *document, const std::u16string &name, int32_t status = 0);
    // The status word the document's fonts of that family report; false for no family.
    static bool SetFamilyStatus(IDataBase *document, UID family, int32_t status);
};

void RegisterFontImplementations(ImplementationTable &table);

} // namespace hostsim
