// The document database context behind the application core's selection context: the
// component, overlay link and component marks of selected page items and text.
#pragma once

#include "app/core/SelectionContextSeam.h"

SelectionContextRoutines CommonUiSelectionRoutines();
