// The document's paragraph styles: a tree of named styles below the workspace's paragraph style table.
#pragma once

#include <string>

#include "platform/hostsim/runtime/HostDataBase.h"

namespace hostsim {

class ParagraphStyles {
public:
    // The root node, the root style "[No paragraph style]" and the basic paragraph style, made on
    // first use.
    static UID RootNode(IDataBase *document);
    static UID RootStyle(IDataBase *document);
    static UID BasicStyle(IDataBase *document);
    // A new style based on the root style, the last child of the parent (a group or the root node).
    // The character style tree: its root node and the root style "[No character style]".
    static UID CharacterRootNode(IDataBase *document);
    static UID CharacterRootStyle(IDataBase *document);
    static UID AddStyle(IDataBase *document, UID parent, const std::u16string &name);
    // Every paragraph and character style whose attributes name `from` (a swatch) names `to`
    // instead, each style made dirty first; the number of styles changed.
    static int32_t ReplaceUIDInStyles(IDataBase *document, UID from, UID to);
};

void RegisterParagraphStyleImplementations(ImplementationTable &table);

} // namespace hostsim
