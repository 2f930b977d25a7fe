// Output files that are whole whenever they exist under their name: the writer writes a
// temporary file in the target's folder and then gives it the target's name in one step. A
// reader that finds the name (a wait for the file, a merge) therefore never sees half a file,
// which the system's open for appending could not tell.
//
// Output that a host finishes in the background (a background PDF export, a spooled print to
// file) is drawn at once and takes its name later on the host's clock, or never.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace hostsim {

class CompleteFile {
public:
    // A name in the target's folder that no other writer of this process uses: the target's
    // name behind a point, with the process id and a counter, ending in ".part"; a name too long
    // for that gives up its end, so the temporary name is never longer than the file system takes.
    static std::string TemporaryFor(const std::string &target);
    // The finished temporary file takes the target's name (a file there is replaced at once);
    // false with the reason when it cannot, and the temporary file is removed.
    static bool Publish(const std::string &temporary, const std::string &target, std::string &error);
    // The drawn temporary file takes the target's name milliseconds from now on the idle pump's
    // clock (an idle pass or a sleep that reaches the time); done hears whether it did and why
    // not. A session that ends first removes the temporary file and calls nothing.
    static void PublishLater(const std::string &temporary, const std::string &target, uint32_t milliseconds,
                             std::function<void(bool published, const std::string &error)> done);
};

// A host's background mode for one kind of output, which a test switches: each file takes its
// name afterMilliseconds after the output answered, or never (nothing is written). Off: the file
// is there when the output answers.
struct BackgroundOutput {
    bool on = false;
    uint32_t afterMilliseconds = 0;
    bool never = false;
};

} // namespace hostsim
