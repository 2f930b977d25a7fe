// Assigns a value to itself, for the tests of an assignment's self-assignment guard; written
// through a second name so that the compiler takes it for the deliberate act it is.
#pragma once

namespace testsupport {

template <class T> void AssignToItself(T &value) {
    T &same = value;
    value = same;
}

} // namespace testsupport
