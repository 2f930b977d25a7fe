// The document's table and cell styles: two trees of named styles below the workspace, each with
// its root style ("[No Table Style]" with "[Basic Table]" beside it, and "[None]"), made on first
// use, the commands that create styles and the utilities that change them.
#pragma once

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/IDataBase.h"

class AttributeBossList;

namespace hostsim {

class TableStyles {
public:
    // Table styles with cell clear, cell styles with it set.
    static UID RootNode(IDataBase *document, bool cell);
    static UID RootStyle(IDataBase *document, bool cell);
    static UID BasicTableStyle(IDataBase *document);
    // The style's own attributes; null for an object that is no table or cell style.
    static const AttributeBossList *OwnAttributes(IDataBase *document, UID style);
};

void RegisterTableStyleImplementations(ImplementationTable &table);

} // namespace hostsim
