// Graphic attributes as objects: each of the class that names the attribute, with its value
// interfaces, and the attribute lists of object styles that hold them.
#pragma once

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/IDataBase.h"

class AttributeBossList;
class IHost6E02;
class IPMStream;

namespace hostsim {

void RegisterGraphicAttributeImplementations(ImplementationTable &table);
// A list of attribute objects as the saved form holds it: each one's class and value bytes.
void XferAttributeList(IPMStream &s, AttributeBossList &list);

// What a page item's graphic state holds. An unset fill is the document's None swatch; a tint of
// -1 is not set.
struct GraphicStateValues {
    double strokeWeight = 1.0;
    UID fill = kInvalidUID;
    double fillTint = -1.0;
};
// The state behind the face (the fill resolved); false for null or a face that is not the host's.
bool ReadGraphicState(const IHost6E02 *state, GraphicStateValues &out);
// Sets the fill swatch and tint (percent) of a page item; false when it has no graphic state.
bool SetItemFill(IDataBase *db, UID item, UID swatch, double tintPercent);

} // namespace hostsim
