#include "tables/document/StoryWithMarks.h"

#include "ix/objects/IxStory.h"

int32_t InsertStoryWithMarks(IxStory &story, int32_t position, const IxStory &inserted) {
    // The story models insert a story with its own mark records, which never merge with the
    // marks beside the insertion point.
    return story.InsertStory(position, inserted);
}

int32_t ReplaceStoryWithMarks(IxStory &story, int32_t start, int32_t length, const IxStory &replacement) {
    if (const int32_t rc = story.Delete(start, length))
        return rc;
    return InsertStoryWithMarks(story, start, replacement);
}
