/*
 * Both the window lookup and the registered contractOf must be there; with either one absent the
 * answer is null, with no call made.
 */
#include "app/core/PalElementListSeam.h"

#include "app/core/PaletteHandles.h"

constinit ZTHookSlot<PalElementListMakers> PalElementListMakersSlot("PalElementListMakersSlot");

IPalElementList *FindPalElementList() {
    const PalElementListMakers &makers = PalElementListMakersSlot.Get();
    PalElementListPtr palette;
    return palette && makers.contractOf ? makers.contractOf(palette.Get()) : nullptr;
}
