// The nested values a builder fills through a builder of their own: the value's builder is made
// on the first Get and kept, a new value is opened when none is being built, and the release
// hands the value on unless it stayed empty.
#pragma once

#include "base/core/object/ZTErrors.h"

#include <cstdint>
#include <new>

// Makes the builder when there is none and opens a new Value when none is being built, pointing
// the builder at it with attach(builder, value); the builder goes out in driver. 0x70019 (and no
// driver) when either cannot be made.
template <class Builder, class Value, class Driver, class Attach>
int32_t XpOpenNestedBuild(Builder *&builder, Value *&value, Driver *&driver, Attach attach) {
    driver = nullptr;
    if (!builder) {
        builder = new (std::nothrow) Builder();
        if (!builder)
            return ZTErr::ALLOCERR;
    }
    if (!value) {
        value = new (std::nothrow) Value();
        if (!value)
            return ZTErr::ALLOCERR;
        attach(*builder, *value);
    }
    driver = builder;
    return 0;
}

// Deletes the builder; the value built goes to add(value) unless it is empty, then it is deleted.
// add's error (0 when nothing was being built).
template <class Builder, class Value, class Add> int32_t XpCloseNestedBuild(Builder *&builder, Value *&value, Add add) {
    delete builder;
    builder = nullptr;
    Value *built = value;
    value = nullptr;
    if (!built)
        return 0;
    const int32_t rc = built->IsEmpty() ? 0 : add(*built);
    delete built;
    return rc;
}
