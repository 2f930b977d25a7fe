// A file kept both as the host's path text and as the host's file, with a flag for whether the
// user chose it.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/PMString.h"

class CSFileUtils {
public:
    CSFileUtils() = default;
    virtual ~CSFileUtils() = default;

    // Stores the file; the path becomes its path text.
    void SetFile(const IDFile &file);
    // Stores the path text; the file becomes the one it names.
    void SetPath(const PMString &path);
    void SetChosen(int32_t chosen) { m_chosen = chosen ? 1 : 0; }
    int32_t IsChosen() const { return m_chosen; }
    // The stored file's path text.
    void GetPath(PMString &path) const;
    const IDFile &GetFile() const { return m_file; }

protected:
    PMString m_path;
    IDFile m_file;
    int32_t m_chosen = 0;
};
