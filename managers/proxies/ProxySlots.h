#pragma once

class ZTUnknown;

// The order of a proxy's two pointers, or a proxy that keeps no context: a few proxies declare
// the context first, and a proxy without context keeps the implementation only and clones
// through it (the implementation passes the lookup on to the factory it was built with).
enum class ProxyMembers { ImplFirst, ContextFirst, NoContext };

template <class Interface, ProxyMembers Members> struct ProxySlots {
    Interface *impl = nullptr;
    ZTUnknown *context = nullptr;
};
template <class Interface> struct ProxySlots<Interface, ProxyMembers::ContextFirst> {
    ZTUnknown *context = nullptr;
    Interface *impl = nullptr;
};
template <class Interface> struct ProxySlots<Interface, ProxyMembers::NoContext> { Interface *impl = nullptr; };
