// A file as the host names it: a local path.
#pragma once

#include <string>

class IDFile {
public:
    IDFile() = default;
    explicit IDFile(std::string path) : fPath(std::move(path)) {}
    const std::string &GetPath() const { return fPath; }
    void SetPath(std::string path) { fPath = std::move(path); }
    bool IsEmpty() const { return fPath.empty(); }

private:
    std::string fPath;
};
