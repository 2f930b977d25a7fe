/*
 * Hands out the host's story-reading function as a plain pointer.
 */
#include "host/document/documents/InStoryReaderRoutines.h"

#include "host/core/InStoryUtils.h"
#include "host/document/documents/InStoryDocUtils.h"

InStoryReader InStoryReaderRoutines() {
    return &InStoryDocUtils::ReadStory;
}
