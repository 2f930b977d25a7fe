#pragma once

#include <cstdint>

// Gives an interface served under several ids the id of one implementation, so that the common
// manager frame (MgrImplBase, MgrImplCached) reports it:
//   class SaveObjectMgrImpl : public MgrImplCached<GivenIdInterface<ISaveObjectMgr, 4840>, ...>
template <class Interface, int32_t Id> class GivenIdInterface : public Interface {
public:
    static constexpr int32_t kInterfaceId = Id;
};
