// The raw-text placeholder of a template's stories: the placeholder mark of kind "#" whose text
// stands for the raw text of a component laid out by the template.
#pragma once

#include <cstdint>

class IxLayObj;
class IxStory;

namespace RawTextInsert {

constexpr char kRawTextKind = '#';

// The text of the story takes the place of the first raw-text placeholder among the stories of
// the layout object; found is 1 when there was one (the layout object is then changed), else 0.
// 0 or the first error.
[[nodiscard]] int32_t InsertRawText(const IxStory &text, IxLayObj &layout, int32_t &found);

} // namespace RawTextInsert
