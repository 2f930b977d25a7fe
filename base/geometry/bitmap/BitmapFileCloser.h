#pragma once

#include <cstdio>

// Closes a C file when the operation ends.
struct BitmapFileCloser {
    std::FILE *file;
    explicit BitmapFileCloser(std::FILE *f) : file(f) {}
    BitmapFileCloser(const BitmapFileCloser &) = delete;
    BitmapFileCloser &operator=(const BitmapFileCloser &) = delete;
    ~BitmapFileCloser() {
        if (file)
            std::fclose(file);
    }
};
