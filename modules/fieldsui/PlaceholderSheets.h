// The insert-all sheet: a text frame that lists every field a template or project type offers,
// one line each with its name, a tab and the placeholder, for the formats to be set on.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IModField;
class IModFieldUI;
class IxUIDRef;

namespace placeholder_sheets {

// Sheet types and the frame's size in points.
constexpr int16_t kTemplateSheet = 1, kProjectTypeSheet = 2;
constexpr double kSheetWidth = 400.0, kSheetHeight = 700.0;

// The fields listed: the document, element, article, price, attribute and page groups; the Dunka
// edition lists its price groups instead of the context ones.
[[nodiscard]] uint32_t SheetListFlags(bool dunka);
// The first line of the sheet, carriage return included.
[[nodiscard]] ZTWString SheetHeading(int16_t sheetType);
// A field's name on the sheet: its display name without the ", ... Context" tail (the last comma
// from three characters before "Context" up to that word's end).
[[nodiscard]] ZTWString SheetFieldName(const ZTWString &displayName);

// Places the sheet of the type into the document and fills it: the fields the listing gives for
// the element type and article type (0: any), each put through putter at the caret, which the put
// leaves after the placeholder. sheet: the new frame. 0 or the first error; what was put stays.
[[nodiscard]] int32_t PutSheet(IModFieldUI &putter, IModField &fields, const IxUIDRef &document, int16_t sheetType,
                               int32_t elementType, int32_t articleType, bool dunka, IxUIDRef *sheet);

} // namespace placeholder_sheets
