// The file server's access interface: one file per type and key, kept by the server.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTWPath;

// Get, Put, Del, Copy and Export are pure, so a derived class must supply them; the virtual
// destructor makes deletion through this base run the derived one.
class VfsHttpAccess {
public:
    virtual ~VfsHttpAccess() = default;
    virtual int32_t Get(int32_t key, int32_t type, const ZTWPath &target, int32_t version) = 0;
    virtual int32_t Put(int32_t key, int32_t type, const ZTWPath &source, int32_t version) = 0;
    virtual int32_t Del(int32_t key, int32_t type, int32_t version) = 0;
    virtual int32_t Copy(int32_t key, int32_t type, int32_t version, int32_t targetKey, int32_t targetType) = 0;
    // This and the other bodies below answer 0 for a class that does not override them, as
    // VeskVfsHttpAccess does not for IsCachedFile.
    virtual int32_t Lock(int32_t, int32_t, int32_t) { return 0; }
    virtual int32_t Master(int32_t, int32_t) { return 0; }
    virtual int32_t Exist(int32_t, int32_t, int32_t) { return 0; }
    virtual int32_t Export(int32_t key, int32_t type, const ZTWString &target) = 0;
    virtual int32_t IsCachedFile(const ZTWPath &) { return 0; }
};
