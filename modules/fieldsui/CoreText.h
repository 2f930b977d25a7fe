// Core text: a run of text under an internet mark. The layout artist marks and unmarks it from
// the palettes; whether the text selection is core text and may become core text is kept by the
// context module, which tells the palettes (1075).
#pragma once

#include <cstdint>

class IModContext;
class IxUIDRef;

// True when the first internet mark from the position on overlaps [position, position + length).
[[nodiscard]] bool IsCoreTextAt(const IxUIDRef &story, int32_t position, int32_t length);
// Whether the text tool's selection is core text (the result) and may become core text; both 0
// without the text tool or a selection.
[[nodiscard]] int32_t GetCoreTextState(int32_t &markable);
// The range made core text; an edge inside a table's text goes to the nearer table edge (its start
// at equal distance). context: the module told (null: the registered one). 0 or the host's error.
[[nodiscard]] int32_t MarkCoreText(const IxUIDRef &frame, const IxUIDRef &story, int32_t position, int32_t length,
                                   IModContext *context = nullptr);
// Every core text overlapping the range becomes plain text. 0 or the first error.
[[nodiscard]] int32_t UnmarkCoreText(const IxUIDRef &frame, const IxUIDRef &story, int32_t position, int32_t length,
                                     IModContext *context = nullptr);
// The same on the text tool's selection: marking needs a non-empty one; nothing (0) without.
[[nodiscard]] int32_t MarkCoreTextAtSelection(IModContext *context = nullptr);
[[nodiscard]] int32_t UnmarkCoreTextAtSelection(IModContext *context = nullptr);
// The selection's state stored in the context module (null: the registered one), which posts
// 1075 when it changed.
void NoteCoreTextState(IModContext *context = nullptr);
// The core-text button: a selection that is core text is unmarked, any other marked.
[[nodiscard]] int32_t ToggleCoreText(IModContext *context = nullptr);
