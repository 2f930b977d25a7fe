// What the exchanges of a component's template share: walking the placeholder marks of a layout's
// stories, sizes in fixed point, and writing the new layout with the template's preview and images.
#pragma once

#include "host/values/records/PlhMark.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"

#include <cstdint>

class CompTemplate;
class LComponent;
class ZTBinary;
class ZTBitMapRef;

namespace template_exchange {

// Points in 16.16 fixed point, rounded half away from zero.
[[nodiscard]] int32_t ToFixed(double points);

// The component's new layout blob, the template's preview when there is one, and its image keys.
[[nodiscard]] int32_t WriteFromTemplate(LComponent &component, const ZTBinary &bytes, int32_t checksum,
                                        const ZTBitMapRef &preview, CompTemplate &found);

// Calls the step with every placeholder mark of every story; when writing, a mark the step
// changed (it returns true) is written back, and so is a story with a changed mark.
template <class Step> [[nodiscard]] int32_t ForEachPlaceholder(IxLayObj &layout, bool write, Step step) {
    for (int32_t i = 0; i < layout.GetStoryCount(); ++i) {
        IxStory story(layout.GetLibType());
        if (const int32_t rc = layout.GetStory(i, story); rc != 0)
            return rc;
        bool changed = false;
        int32_t position = 0, start = 0, length = 0;
        PlhMark mark;
        while (story.FindNextMark(position, start, length, mark) == 1) {
            if (step(mark) && write) {
                if (const int32_t rc = story.SetMark(start, length, mark); rc != 0)
                    return rc;
                changed = true;
            }
            position = start + (length > 0 ? length : 1);
            mark = PlhMark();
        }
        if (changed)
            if (const int32_t rc = layout.SetStory(i, story); rc != 0)
                return rc;
    }
    return 0;
}

} // namespace template_exchange
