/*
 * Binds the general nested-build helpers to stories: opening points the builder at the new story
 * through SetStory, and closing adds a copy to the list. The builder and story pointers belong to
 * the calling object builder and are passed by reference, so that both calls can change them.
 */
#include "interchange/ztxp/objects/XpObjectStoryBuild.h"

#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/ztxp/drivers/XpNestedBuild.h"
#include "interchange/ztxp/story/XpStoryWriteDriver.h"

int32_t XpGetObjectStoryBuilder(XpStoryWriteDriver *&builder, XpStory *&story, IXpStoryDriver *&driver) {
    return XpOpenNestedBuild(builder, story, driver,
                             [](XpStoryWriteDriver &opened, XpStory &value) { opened.SetStory(&value); });
}

int32_t XpReleaseObjectStoryBuilder(XpStoryWriteDriver *&builder, XpStory *&story, XpStoryArr *stories) {
    return XpCloseNestedBuild(builder, story, [&](XpStory &built) { return stories ? stories->AddCopy(built) : 0; });
}
