#include "platform/hostsim/io/CompleteFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace hostsim {

std::string CompleteFile::TemporaryFor(const std::string &target) {
    static std::atomic<unsigned long> counter{0};
    const std::string::size_type slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + "." + name + "." + std::to_string(static_cast<unsigned long>(getpid())) + "-" +
           std::to_string(++counter) + ".part";
}

bool CompleteFile::Publish(const std::string &temporary, const std::string &target, std::string &error) {
    if (std::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    error = std::string("the finished file cannot take its name: ") + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
}

} // namespace hostsim
