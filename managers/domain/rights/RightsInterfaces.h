// The loader and creator interfaces under the ids of the rights loader and of the creator of the
// rights objects, so that the common manager frame reports them.
#pragma once

#include "managers/impl/ICreateObjectMgr.h"
#include "managers/impl/ILoadObjectMgr.h"

#include <cstdint>

class RightsLoaderInterface : public ILoadObjectMgr {
public:
    static constexpr int32_t kInterfaceId = 4821;
};

class RightsCreatorInterface : public ICreateObjectMgr {
public:
    static constexpr int32_t kInterfaceId = 4788;
};
