// A file's place as the host's link and import services name it: a file URI whose path is the
// local path.
#pragma once

#include <string>

class URI {
public:
    URI() = default;
    explicit URI(std::string path) : fPath(std::move(path)) {}
    // The local path, UTF-8.
    const std::string &GetPath() const { return fPath; }
    bool IsEmpty() const { return fPath.empty(); }
    std::string GetText() const { return "file://" + fPath; }

private:
    std::string fPath;
};
