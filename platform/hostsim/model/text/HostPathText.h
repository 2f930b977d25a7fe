// Text on the path of a page item and the scripting requests that reach its brackets.
//
// A page item (0x6201) carries at most one text-on-path object (kPathTextClass), which its 0xB301
// names (operation 7) and hands out (operation 5). The object's first child is a text item (0x263)
// with a story of its own; its hierarchy names the page item as parent without being one of the
// item's children, so the item's own content stays its first child. Its script object (0x7703)
// holds the start and end brackets; the five options, which the host copies but does not
// interpret, live beside them (0x7F1173).
//
// Commands: 0xB328 gives each item of its list text on its path (it fails for an item that has
// one); 0xB32A sets the options of its items' text on path from 0xB310 operation 13; 0xB329 fills
// its 0xB310 with the options of its one item's text on path. Without text on path both fail.
//
// Scripting: the session's 0x120 gives, for (0x7701, 0x15F01), the script manager, which makes
// get and set requests; utility 0x7715 gives a runner that runs a request on a text-on-path
// object's script object: element 0xB314 is the start bracket (property 'sbkt'), 0xB316 the end
// bracket ('ebkt'). A request that changes a bracket is no command: it leaves no undo step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class ImplementationTable;

inline constexpr ClassID kPathTextClass = hostid::kClass_7F1170;

struct PathTextValues {
    double start = 0.0;
    double end = 0.0;
    int32_t first = 0;
    int32_t second = 0;
    int32_t third = 0;
    int16_t fourth = 0;
    int16_t fifth = 0;
};

// What a running request sees of the session, for the tests.
struct ScriptRunState {
    bool alertsShown = true;
    bool dialogsSuppressed = false;
    bool interactive = true;
    int32_t progressSuppressed = 0;
};

class HostPathText {
public:
    // The item's text-on-path object; kInvalidUID without one.
    static UID PathTextOf(IDataBase *db, UID item);
    // The values of a text-on-path object; the defaults for anything else.
    static PathTextValues GetValues(IDataBase *db, UID pathText);
    // The builder's edits, outside any command: text on the item's path (kInvalidUID when the item
    // cannot have it or has it), and the values of a text-on-path object.
    static UID Create(IDataBase *db, UID item);
    static bool SetValues(IDataBase *db, UID pathText, const PathTextValues &values);

    // Called as each request runs, with what the session looks like then; empty for none.
    static std::function<void(const ScriptRunState &)> &RunProbe();
    // The requests run so far and those begun but not ended.
    static int32_t CountRuns();
    static int32_t CountOpenRequests();
};

void RegisterPathTextImplementations(ImplementationTable &table);

} // namespace hostsim
