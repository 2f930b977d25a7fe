// The change state of the business objects of a document template, read and settled the same way
// for every kind: the tracked objects keep it as State(), the value objects as GetState(), the
// raster relations behind ChangeState. Used by the collection of a template's pending changes
// and by the settling of the caches after a save.
#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "managers/values/SelectableObject.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

namespace templatestates {

constexpr int32_t kUnchanged = 1;
constexpr int32_t kModified = 2;
constexpr int32_t kNew = 3;
constexpr int32_t kDeleted = 4;

// The object's change state; 0 for an object without one.
[[nodiscard]] inline int32_t StateOf(const ZTObject *object) {
    const auto *selectable = dynamic_cast<const SelectableObject *>(object);
    const ZTState *state = selectable ? selectable->SelectedState() : nullptr;
    return state ? state->GetState() : 0;
}

// The object's current row; null for an object without one.
inline const ZTDataSet2 *RowOf(const ZTObject *object) {
    const auto *selectable = dynamic_cast<const SelectableObject *>(object);
    return selectable ? selectable->SelectedRow() : nullptr;
}

// A selection that also takes the objects marked deleted; the selectors spell the switch two ways.
template <class Selector> Selector IncludingDeleted(Selector selector) {
    if constexpr (requires { selector.includeDeleted; })
        selector.includeDeleted = 1;
    else
        selector.SetIncludeDeleted(1);
    return selector;
}

// Saved: unchanged again, whatever the state was.
template <class T> void MarkUnchanged(T &object) {
    if constexpr (requires { object.State(); })
        object.State().Change(kUnchanged);
    else if constexpr (requires { object.ChangeState(kUnchanged); })
        object.ChangeState(kUnchanged);
    else
        object.GetState().Change(kUnchanged);
}

// Whether the kind can take a saved row: the tracked objects through SetData, the value objects
// through SetRow.
template <class T, class Row> constexpr bool kTakesRows = requires(T &object, const Row &row) {
    object.SetData(row);
}
|| requires(T &object, const Row &row) {
    object.SetRow(row);
};

template <class T, class Row> void GiveRow(T &object, const Row &row) {
    if constexpr (requires { object.SetData(row); })
        object.SetData(row);
    else
        object.SetRow(row);
}

} // namespace templatestates
