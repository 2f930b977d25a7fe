// The document's object styles: a tree of named groups and styles below the workspace's style table.
#pragma once

#include <string>

#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

class ObjectStyles {
public:
    // The root group and the none style; made on first use with the two basic frame styles.
    static UID RootGroup(IDataBase *document);
    static UID NoneStyle(IDataBase *document);
    // A new group or style as the last child of the parent (a group or the root); kInvalidUID when the
    // parent is no group of the document.
    static UID AddGroup(IDataBase *document, UID parent, const std::u16string &name);
    static UID AddStyle(IDataBase *document, UID parent, const std::u16string &name);
    static bool Rename(IDataBase *document, UID item, const std::u16string &name);
    // The style trees of other kinds use the same groups and names: a new object of the class below
    // a group, and the item whose names from the group down, joined by U+E00B, equal the path.
    static UID AddItem(IDataBase *document, UID parent, ClassID cls, const std::u16string &name);
    static UID FindByPath(IDataBase *document, UID root, const std::u16string &path);
    static ClassID GroupClass();
    // The parent group a style placement (0xCA0F of a create command) was given.
    static UIDRef PlacedParent(IStyleGroupPlacement *place);
};

void RegisterObjectStyleImplementations(ImplementationTable &table);

} // namespace hostsim
