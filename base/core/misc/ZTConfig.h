// Section/key configuration with 8-bit keys and values: the abstract ZTConfig with its typed
// accessors (ConfigW is its form over an INI file).
#pragma once

#include "base/core/string/ZTString.h"

#include <cstddef>
#include <cstdint>
#include <new>

class ZTConfig {
public:
    ZTConfig() = default;
    ZTConfig(const ZTConfig &) = delete;
    ZTConfig &operator=(const ZTConfig &) = delete;

    // Slot 0.
    virtual ~ZTConfig();
    // Slot 1: the file path as 8-bit text; null here.
    virtual const char *GetFileName() const;
    // Slot 2: reads a value of the current section; the length of the out text.
    virtual int32_t GetString(const char *key, ZTString &out, const char *fallback) = 0;
    // Slot 3: writes a value of the current section; non-zero on success.
    virtual int32_t SetString(const char *key, const char *value) = 0;
    // Slot 4.
    virtual int32_t Save() = 0;
    // Slot 5: the saved flag.
    virtual int32_t IsSaved() const;
    // Slot 6: whether the file is there; 1 here.
    virtual int32_t Exists() const;
    // Slot 7: writes cached changes out; nothing here.
    virtual void Flush();

    // out = fallback, then the number in the value when the key has a non-empty one (32-bit,
    // out-of-range values clamped). Returns the value's length: non-zero when found.
    int32_t GetLong(const char *key, int32_t &out, int32_t fallback);
    // out = fallback; a value starting with 0 or N (any case) gives 0, with 1, J or Y gives 1.
    // A value starting with anything else keeps the fallback and returns 0.
    int32_t GetBool(const char *key, int32_t &out, int32_t fallback);
    int32_t SetLong(const char *key, int32_t value);
    // Stores "y" or "n".
    int32_t SetBool(const char *key, int32_t flag);

    // Configurations are allocated through the library's allocator; a failed allocation
    // makes `new` give null rather than throw.
    static void *operator new(std::size_t size) noexcept;
    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

    // The current section: callers assign it before a series of reads or writes.
    ZTString m_section;

protected:
    int32_t m_saved = 0;
};
