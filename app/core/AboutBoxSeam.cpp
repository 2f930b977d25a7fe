/*
 * Reads the slot afresh at each call, so later filling counts.
 */
#include "app/core/AboutBoxSeam.h"

constinit ZTHookSlot<AboutBoxRunner> AboutBoxSlot("AboutBoxSlot");

int32_t RunAboutBox(IModuleApp &app) {
    const AboutBoxRunner runner = AboutBoxSlot.Get();
    return runner ? runner(app) : 0;
}
