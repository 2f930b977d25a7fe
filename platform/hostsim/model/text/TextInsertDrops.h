// A test hook of the insert command: characters it leaves out of every text it inserts, as a host
// does that cannot take them. Empty (the default) leaves inserts alone.
#pragma once

#include <string>

namespace hostsim {

class TextInsertDrops {
public:
    // The characters to leave out; a test sets them and empties them again.
    static std::u16string &Characters();
    // The text without those characters.
    static std::u16string Filter(const std::u16string &text);
};

} // namespace hostsim
