/*
 * Hands out the address of ReadStory as the story run reader.
 */
#include "host/document/documents/story/InStoryReaderRoutines.h"

#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"

InStoryReader InStoryReaderRoutines() {
    return &InStoryDocUtils::ReadStory;
}
