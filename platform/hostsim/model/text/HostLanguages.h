// Languages: the session's fixed set and a document's own list (saved with it), and the command
// that copies one of the session's languages into a document.
#pragma once

#include <cstdint>
#include <string>

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class HostLanguages {
public:
    // A new language at the end of the document's list; kInvalidUID without a document.
    static UID AddLanguage(IDataBase *document, const std::u16string &name, int16_t id);
};

void RegisterLanguageImplementations(ImplementationTable &table);

} // namespace hostsim
