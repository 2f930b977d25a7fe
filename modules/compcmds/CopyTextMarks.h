// The walk over the text components marked in the stories of placed text frames, shared by the
// commands that save components.
#pragma once

#include <cstdint>
#include <functional>

class ClientComponentMgr;
class IxUIDRef;
class IxUIDRefList;
class LComponent;
class komKeyObj;

class CopyTextMarks {
public:
    // The story of a text frame the first time one of its frames is met: it is added to seen. A
    // story met before, or a frame without one, gives a null story.
    [[nodiscard]] static int32_t StoryOnce(const IxUIDRef &frame, IxUIDRefList &seen, IxUIDRef &story);

    // Each component mark of the story that covers text, in text order, with the marked component
    // (ComponentLayoutStore::FindMarkedComponent) and its key, or null and the mark's own key when
    // it is not loaded; the first visit that fails ends the walk.
    using Visit =
        std::function<int32_t(const komKeyObj &key, LComponent *component, int32_t markStart, int32_t markEnd)>;
    [[nodiscard]] static int32_t ForEachMarkedComponent(ClientComponentMgr &components, const IxUIDRef &story,
                                                        int32_t fileVariant, int32_t ownVariant, const Visit &visit);
};
