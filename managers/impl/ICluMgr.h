// The cluster manager's interface. Only the cluster key lists are declared so far; the table
// operations come before them when the manager is completed.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class ZTObjArr;
class bnuKeyObj;
class ktyKeyObj;

class ICluMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4890;

    // The clusters (cltKeyObj) of every project type, each once; the project-type load's result.
    virtual int32_t KeysOfAllTypes(ZTObjArr &keys) = 0;
    // The clusters of the project types the user may see, each once.
    virtual int32_t KeysForUser(const bnuKeyObj &user, ZTObjArr &keys) = 0;
    // The number of clusters of the project type (all with key 0) as the result; 0 on error.
    virtual int32_t CountByKty(const ktyKeyObj &kty) = 0;
};
