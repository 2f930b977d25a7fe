/*
 * Defines the story reader slot; constinit has it ready before any dynamic initializer runs.
 */
#include "host/core/InStoryReaderSlot.h"

constinit ZTHookSlot<InStoryReader> InStoryReaderSlot("InStoryReaderSlot");
