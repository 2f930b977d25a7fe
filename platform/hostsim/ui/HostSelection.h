// What the concrete selections hold: the page items of a layout selection, the text focus of a
// text selection and the cells of a table selection; tests set them and the suites read them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UIDRef.h"

namespace hostsim::ui {

void SetLayoutItems(IPMUnknown *layoutSelection, const UIDList &items);
// A focus from start to end in the story (start equal to end: a caret); an invalid story clears it.
void SetTextFocus(IPMUnknown *textSelection, const UIDRef &story, int32_t start, int32_t end);
// The cells of the table from the first row and column to the exclusive ends; an invalid table
// clears the selection.
void SetTableCells(IPMUnknown *tableSelection, const UIDRef &table, int32_t firstRow, int32_t firstColumn,
                   int32_t endRow, int32_t endColumn);

// The session's active selection (the selection object), not counted; made at the first call.
IPMUnknown *ActiveSelection();
// The user puts the text focus into the story, or selects cells of a table: the active selection
// becomes that one concrete part (a text focus already there moves) and its observers are told.
void SelectText(const UIDRef &story, int32_t start, int32_t end);
// The user types the keys at the text focus of the active selection, one text command per key as
// the keyboard does: a selected range is deleted first, each key goes in at the caret and the caret
// moves after it. False without a text focus, or when the story refuses a key (the keys before it
// stay).
bool TypeAtTextFocus(const std::u16string &keys);
// The text focus of the active selection ends (no story, no caret); nothing without one.
void EndTextFocus();
void SelectTableCells(const UIDRef &table, int32_t firstRow, int32_t firstColumn, int32_t endRow, int32_t endColumn);

} // namespace hostsim::ui

namespace hostsim {

class ImplementationTable;
void RegisterSelectionImplementations(ImplementationTable &table);

} // namespace hostsim
