// What fills the story reader slot (InStoryReaderSlot): the host's story run reader.
#pragma once

#include "host/core/InStoryReaderSlot.h"

InStoryReader InStoryReaderRoutines();
