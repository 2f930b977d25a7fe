// How every business object answers an interface query: its own class id gives the object
// itself with a reference added, any other id what its data-model context answers.
#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

inline ZTUnknown *BusinessObjectQuery(ZTUnknown &self, int32_t classId, ZTUnknown *context, int32_t id) {
    if (id == classId) {
        self.AddRef();
        return &self;
    }
    return context ? context->QueryInterface(id) : nullptr;
}

// The deletion rule of change-tracked objects: true keeps the state value and marks the object
// deleted (even a new one ends in 4); false brings the kept value back. Marking an object that
// is already deleted keeps the value of the first mark, so that undoing it restores the state
// from before the deletion, not 4.
inline void ApplyDeletion(ZTState &state, ZTState &saved, int32_t flag) {
    if (flag) {
        if (state.GetState() == 4)
            return;
        saved.SetState(state.GetState());
        state.Change(1);
        state.Change(4);
    } else if (state.GetState() == 4) {
        state.SetState(saved.GetState());
    }
}
