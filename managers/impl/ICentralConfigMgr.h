// The manager of the central configuration held in the database (tables cnf and ccn): named
// configurations of sections with key/value texts, and per-cluster overrides of them.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTObjArr;
class ZTWConfig;
class ZTWStrArr;

class ICentralConfigMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4772;

    [[nodiscard]] virtual int32_t GetConfigNames(ZTWStrArr &out) = 0;
    [[nodiscard]] virtual int32_t GetSection(const char *name, ZTWConfig *&out, int32_t cluster) = 0;
    [[nodiscard]] virtual int32_t GetSection(const ZTWString &name, ZTWConfig *&out, int32_t cluster) = 0;
    virtual void Clear() = 0;
    virtual void SetCluster(int32_t cluster) = 0;
    [[nodiscard]] virtual int32_t SaveToRows(ZTObjArr &out) = 0;
    [[nodiscard]] virtual int32_t LoadFromRows(const ZTObjArr &rows) = 0;
};
