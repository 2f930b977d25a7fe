#include "modules/compui/MotherChildRows.h"

namespace motherchild {

komData ChildRowFromMother(const komData &mother, const komData &child) {
    komData row(mother);
    row.kombezc = child.kombezc;
    row.komkeyi = child.komkeyi;
    row.komkavkeyi = child.komkavkeyi;
    row.komdokkeyi = child.komdokkeyi;
    row.komprokeyi = child.komprokeyi;
    row.komvnrs = child.komvnrs;
    row.komkopi = child.komkopi;
    row.kompoli = child.kompoli;
    row.komkaci = child.komkaci;
    row.komkcki = mother.komchki;
    // The child's layout is written anew after this; its own checksum comes with it.
    row.komchki = 0;
    return row;
}

komData AcknowledgedChildRow(const komData &mother, const komData &child) {
    komData row(child);
    row.komkcki = mother.komchki;
    return row;
}

} // namespace motherchild
