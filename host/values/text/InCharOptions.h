// The option-text form of the character attributes of the host model: what a stored placeholder
// format carries instead of one column per attribute. The option text is a list of entries
// "name=value" separated by ';', in this order and each only when the text has it:
//   font     family, optionally '#' and the face
//   size     point size
//   style    type-style flags (the story handle's table), decimal, when not plain
//   color    the index (from 0) of the colour's name in the colour list
//   tint     colour tint
//   hscale   horizontal scale
//   vscale   vertical scale
//   track    tracking
//   shift    baseline shift
//   cstyle   character style name
// The colour list holds the colour names the option text refers to, separated by ';'. Numbers
// are written in the C locale as the shortest text that reads back to the same value; in names,
// '\', ';' and '=' are escaped by a '\' before them.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class InStoryThread;

namespace InCharOptions {

// The character attributes that apply at the position, as option text and colour list (both
// emptied first). Always 0.
[[nodiscard]] int32_t Write(const InStoryThread &thread, int32_t position, ZTWString &options, ZTWString &colors);

// Lays the attributes of an option text over the range. Names this form does not know are
// passed over (another host kind's options); a known entry whose value does not read, an entry
// without '=' or a colour index outside the list gives 0xA0001 before anything is changed.
// Otherwise the first failing setter's code, or 0.
[[nodiscard]] int32_t Apply(InStoryThread &thread, int32_t start, int32_t length, const ZTWString &options,
                            const ZTWString &colors);

} // namespace InCharOptions
