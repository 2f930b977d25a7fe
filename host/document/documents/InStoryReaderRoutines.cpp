#include "host/document/documents/InStoryReaderRoutines.h"

#include "host/core/InStoryUtils.h"

InStoryReader InStoryReaderRoutines() {
    return &InStoryUtils::ReadStory;
}
