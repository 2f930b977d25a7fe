/*
 * Answers 1 without looking at the document or the frames.
 */
#include "modules/textlimits/ModLimitLayoutEventReceiver.h"

int32_t ModLimitLayoutEventReceiver::CanSelectFrames(const IxUIDRef &, const IxUIDRefList &, const IxUIDRefList &) {
    return 1;
}
