// The story list of a table or layout object as its walker drives it: BeginStoryList, for each
// story a nested story walker between BeginStory and EndStory (the release follows the walk
// whatever it returned), EndStoryList. The first error ends it; a story whose driver is none is
// skipped.
#pragma once

#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/story/XpStoryReadDriver.h"

#include <cstdint>

template <class Walker>
int32_t XpWalkObjectStories(Walker &walker, const XpStoryArr &stories, XpStoryReadDriver *&nestedWalker) {
    if (int32_t rc = walker.BeginStoryList())
        return rc;
    for (int32_t i = 0; i < stories.GetCount(); ++i) {
        IXpStoryDriver *story = nullptr;
        if (int32_t rc = walker.GetStoryDriver(story))
            return rc;
        if (!story)
            continue;
        int32_t rc = walker.BeginStory();
        if (rc == 0)
            rc = nestedWalker->ReadStory(*stories.GetItem(i));
        const int32_t released = walker.ReleaseStoryDriver();
        if (rc == 0)
            rc = released;
        if (rc == 0)
            rc = walker.EndStory();
        if (rc)
            return rc;
    }
    return walker.EndStoryList();
}
