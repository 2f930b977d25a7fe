// What the in-place editors and the list box share: the list box that is editing a cell among
// the children of a panel.
#pragma once

#include "platform/hostsim/sdk/IPMUnknown.h"

class IInListBoxDataProvider;

namespace in_inline_editing {

// The first child of the panel that is a list box (class 0xAD001) editing a cell; not counted,
// null when none.
IInListBoxDataProvider *FindEditingListBox(const IPMUnknown *panel);

} // namespace in_inline_editing
