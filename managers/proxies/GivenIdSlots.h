#pragma once

#include <cstdint>

class ZTUnknown;

// Where a proxy built with a given interface id keeps the id.
enum class GivenIdMembers { ImplIdContext, ImplContextId };

template <class Interface, GivenIdMembers Members> struct GivenIdSlots {
    Interface *impl = nullptr;
    int32_t id = 0;
    ZTUnknown *context = nullptr;
};
template <class Interface> struct GivenIdSlots<Interface, GivenIdMembers::ImplContextId> {
    Interface *impl = nullptr;
    ZTUnknown *context = nullptr;
    int32_t id = 0;
};
