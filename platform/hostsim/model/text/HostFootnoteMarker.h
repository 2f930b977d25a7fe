// A footnote's marker (0x23D on a footnote): a character the footnote's reference is written with in
// place of its number, 0 for a numbered footnote. The reference itself is the footnote's own
// character; the marker text is what the plug-in writes before it. New footnotes take the marker
// set for new footnotes (0 unless the builder sets one). Saved with the footnote.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class ImplementationTable;

class HostFootnoteMarker {
public:
    // The builder's setting, outside any command: the marker that footnotes made from now on get.
    static void SetNewFootnoteMarker(int32_t marker);
    static int32_t GetNewFootnoteMarker();
    // What the insert-footnote command does for the footnote it made.
    static void GiveNewMarker(IDataBase *db, UID footnote);
};

void RegisterFootnoteMarkerImplementations(ImplementationTable &table);

} // namespace hostsim
