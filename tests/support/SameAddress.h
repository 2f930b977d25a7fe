// Storage for one object at a time, each made at the same address: for tests of code that must
// not take an object made after another was destroyed for the one destroyed. The allocator
// hands a freed address out again only now and then, the sanitizer's allocator never soon; here
// it is certain. Objects made here must not be deleted by anyone else, so the storage goes
// before whoever might (declare it after the owner).
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace testsupport {

template <class Base, size_t Size> class SameAddress {
public:
    SameAddress() = default;
    ~SameAddress() { Destroy(); }
    SameAddress(const SameAddress &) = delete;
    SameAddress &operator=(const SameAddress &) = delete;

    // Destroys the object held, if any, and makes a T in its place.
    template <class T, class... Args> T *Make(Args &&...args) {
        static_assert(sizeof(T) <= Size, "the storage is too small for this class");
        static_assert(alignof(T) <= alignof(std::max_align_t));
        Destroy();
        T *made = new (m_storage) T(std::forward<Args>(args)...);
        m_object = made;
        return made;
    }

    // Runs the destructor of the object held; the storage stays for the next.
    void Destroy() {
        if (Base *object = std::exchange(m_object, nullptr))
            object->~Base();
    }

    Base *Get() const { return m_object; }
    const void *Address() const { return m_storage; }

private:
    alignas(std::max_align_t) unsigned char m_storage[Size];
    Base *m_object = nullptr;
};

} // namespace testsupport
