// The classes the host can make: each class's interfaces and the implementation behind each.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/hostsim/sdk/PMTypes.h"

namespace hostsim {

struct ClassDef {
    std::string name;
    std::vector<std::pair<PMIID, ImplementationID>> interfaces;
    PluginID owner = 0;
};

// One edit a class resource asks for: a new class, or interfaces added to an existing one.
struct ClassEdit {
    bool addIn = false;
    ClassID cls = kInvalidClass;
    std::string name;
    std::vector<std::pair<PMIID, ImplementationID>> interfaces;
};

// Reads a class resource: "class ID NAME" starts a new class, "addin ID" adds to an existing one,
// each followed by "interface IID implementation ID" lines; "#" starts a comment. False with a
// message naming the line when a line cannot be read or an interface is given twice in one class.
bool ParseClassResource(const std::string &text, std::vector<ClassEdit> &edits, std::string &error);

class ClassTable {
public:
    const ClassDef *Find(ClassID cls) const;
    bool Contains(ClassID cls) const { return Find(cls) != nullptr; }
    // Applies an edit checked before; an interface added again keeps its first implementation.
    void Apply(const ClassEdit &edit, PluginID owner);
    void Clear() { StartFrom(nullptr); }
    // Empties the table, then shares the classes of a table filled before: every start fills the
    // same host classes, and sharing them spares making them again. A class edited from here on
    // is copied into this table first, so the shared one never changes.
    void StartFrom(std::shared_ptr<const ClassTable> base);
    // Objects of the class made from now on lack the interface; false when the class lacks it.
    bool DropInterface(ClassID cls, PMIID iid);
    size_t Size() const { return fOrder.size(); }
    // The classes a plug-in's resource made (owner 0: every class some plug-in made), in class-id order.
    std::vector<ClassID> ClassesOf(PluginID owner) const;

    // Every class in the order it was first made: the host's, then each plug-in's in resource order.
    const std::vector<ClassID> &InOrder() const { return fOrder; }

private:
    // The class as this table's own, copied from the shared table or made empty.
    ClassDef &Own(ClassID cls);

    // Hashed, found on every object made and every interface asked of a class; fOrder keeps the order.
    std::unordered_map<ClassID, ClassDef> fClasses;
    std::shared_ptr<const ClassTable> fBase;
    std::vector<ClassID> fOrder;
    // ClassesOf's answers until the table changes: asked on every text edit and signal.
    mutable std::map<PluginID, std::vector<ClassID>> fClassesOf;
};

} // namespace hostsim
