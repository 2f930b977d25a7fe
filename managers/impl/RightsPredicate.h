// A right as the rights core asks it: one fixed test over the user's record and the record on
// the object's side (five words each: the kind word, then the four rights words). The third
// argument is the caller's extra int, handed through unchanged (null: not set); it is a pointer
// so that a predicate may read a flag the caller keeps. Non-zero grants.
#pragma once

#include <cstdint>

using RightsPredicate = int32_t (*)(const int32_t *user, const int32_t *object, const int32_t *x);
