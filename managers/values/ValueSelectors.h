// Selectors over the object stores of the data model: each picks the objects of one kind by key
// criteria (0 means any unless a class says otherwise) and orders them, mostly by hash, that
// is by key. A selector lives on the stack for one call of ObjectMgrImpl::Select or AnyMatches.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/value/ZTDataSet2.h"

#include <cstdint>

class hirKeyObj;
class thrKeyObj;

// Order by hash: -1, 0 or 1 by the sign of hash(a) - hash(b).
int32_t CompareObjectsByHash(const ZTObject *a, const ZTObject *b);
// The difference of two 32-bit values where it fits in 32 bits, else its sign, so that a
// "raw difference" order never turns over.
int32_t ClampedDifference(int32_t a, int32_t b);
// The object's change state says it is deleted (4).
bool IsSelectedDeleted(const ZTObject *obj);
// The value of the object's change state; 0 for an object without one.
int32_t SelectedStateValue(const ZTObject *obj);
// Deleted objects (state 4) take part only when the selector includes them.
bool IsSelectedLive(const ZTObject *obj, int32_t includeDeleted);
// A key criterion of 0 takes no part; any other must equal the value.
bool AnyOrEqual(int32_t criterion, int32_t value);
// -1, 0 or 1 by the sign of a difference.
int32_t SignOf(int64_t difference);
// The object stored under the key in the store the object's own context gives for the id;
// null when there is no such store or object. The store keeps what it holds.
const ZTObject *FindInContextStore(const ZTObject *obj, int32_t storeId, const ZTObject &key);
// The first column of a key record as a 32-bit key value; 0 when it holds none.
int32_t FirstKeyValue(const ZTDataSet2 &key);
