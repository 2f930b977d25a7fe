// Output files that are whole whenever they exist under their name: the writer writes a
// temporary file in the target's folder and then gives it the target's name in one step. A
// reader that finds the name (a wait for the file, a merge) therefore never sees half a file,
// which the system's open for appending could not tell.
#pragma once

#include <string>

namespace hostsim {

class CompleteFile {
public:
    // A name in the target's folder that no other writer of this process uses: the target's
    // name behind a point, with the process id and a counter, ending in ".part".
    static std::string TemporaryFor(const std::string &target);
    // The finished temporary file takes the target's name (a file there is replaced at once);
    // false with the reason when it cannot, and the temporary file is removed.
    static bool Publish(const std::string &temporary, const std::string &target, std::string &error);
};

} // namespace hostsim
