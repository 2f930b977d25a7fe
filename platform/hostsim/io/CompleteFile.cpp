#include "platform/hostsim/io/CompleteFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <unistd.h>

#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/runtime/HostRuntime.h"

namespace hostsim {

namespace complete_file {

// The longest name the file system takes, in bytes.
constexpr std::size_t kMaxNameBytes = 255;

// The temporary files of this session still waiting for their names.
struct Pending {
    std::set<std::string> files;
    bool hooked = false;
};

Pending &ThePending() {
    static Pending pending;
    if (!pending.hooked) {
        pending.hooked = true;
        HostRuntime::Get().OnStop([] {
            for (const std::string &file : ThePending().files)
                std::remove(file.c_str());
            ThePending() = Pending{}; // the next session hooks again
        });
    }
    return pending;
}

} // namespace complete_file

std::string CompleteFile::TemporaryFor(const std::string &target) {
    static std::atomic<unsigned long> counter{0};
    const std::string::size_type slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string tail =
        "." + std::to_string(static_cast<unsigned long>(getpid())) + "-" + std::to_string(++counter) + ".part";
    // The temporary name fits wherever the target's name does: a long name gives up its end, cut
    // between two characters, never the process id and counter that keep it apart.
    const std::size_t room = complete_file::kMaxNameBytes - 1 - tail.size();
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return folder + "." + name + tail;
}

bool CompleteFile::Publish(const std::string &temporary, const std::string &target, std::string &error) {
    if (std::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    error = std::string("the finished file cannot take its name: ") + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
}

void CompleteFile::PublishLater(const std::string &temporary, const std::string &target, uint32_t milliseconds,
                                std::function<void(bool, const std::string &)> done) {
    complete_file::ThePending().files.insert(temporary);
    IdlePump::Get().RunLater(milliseconds, [temporary, target, done = std::move(done)] {
        if (complete_file::ThePending().files.erase(temporary) == 0)
            return; // the session that drew it is gone
        std::string error;
        const bool published = Publish(temporary, target, error);
        if (done)
            done(published, error);
    });
}

} // namespace hostsim
