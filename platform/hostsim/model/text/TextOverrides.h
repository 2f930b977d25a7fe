// The character attributes of a story that name a class (the plug-in's mark attributes), and the
// text-command utility whose command clears one of them from a range.
#pragma once

#include <tuple>
#include <vector>

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class TextOverrides {
public:
    // The builder's edit, outside any command: [start, start + length) gets the class.
    static bool Apply(IDataBase *db, UID story, ClassID cls, int32_t start, int32_t length);
    // The runs (class, start, end one past the last) in (start, class) order.
    static std::vector<std::tuple<ClassID, int32_t, int32_t>> Get(IDataBase *db, UID story);
};

void RegisterTextOverrideImplementations(ImplementationTable &table);

} // namespace hostsim
