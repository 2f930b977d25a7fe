#include "app/core/AboutBoxSeam.h"

constinit ZTHookSlot<AboutBoxRunner> AboutBoxSlot("AboutBoxSlot");

int32_t RunAboutBox(VeskLayoutApp &app) {
    const AboutBoxRunner runner = AboutBoxSlot.Get();
    return runner ? runner(app) : 0;
}
