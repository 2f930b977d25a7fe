#pragma once

#include "base/io/file/ZTFileScaner.h"

#include <cstdint>

class ZTWStrArr;

// Folder names and file names in two arrays.
class ZTDirFileNameScaner : public ZTFileScaner {
public:
    ZTDirFileNameScaner(ZTWStrArr &folders, ZTWStrArr &files, int32_t sort = 0)
        : m_folders(folders), m_files(files), m_sort(sort) {}

    int32_t OnEntry(const ZTWPath &folder, const ZTWString &name, int32_t kind) override;
    int32_t Begin() override;
    int32_t End(int32_t result) override;

private:
    ZTWStrArr &m_folders;
    ZTWStrArr &m_files;
    int32_t m_sort;
};
