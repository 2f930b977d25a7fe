#include "interchange/ztxp/objects/XpObjectStoryBuild.h"

#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/ztxp/story/XpStoryWriteDriver.h"

#include <new>

int32_t XpGetObjectStoryBuilder(XpStoryWriteDriver *&builder, XpStory *&story, IXpStoryDriver *&driver) {
    driver = nullptr;
    if (!builder) {
        builder = new (std::nothrow) XpStoryWriteDriver();
        if (!builder)
            return 0x70019;
    }
    if (!story) {
        story = new (std::nothrow) XpStory();
        if (!story)
            return 0x70019;
        builder->SetStory(story);
    }
    driver = builder;
    return 0;
}

int32_t XpReleaseObjectStoryBuilder(XpStoryWriteDriver *&builder, XpStory *&story, XpStoryArr *stories) {
    delete builder;
    builder = nullptr;
    XpStory *built = story;
    story = nullptr;
    if (!built)
        return 0;
    int32_t rc = 0;
    if (stories && !built->IsEmpty())
        rc = stories->AddCopy(*built);
    delete built;
    return rc;
}
