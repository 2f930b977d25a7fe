// Graphic attributes as objects: each of the class that names the attribute, with its value
// interfaces, and the attribute lists of object styles that hold them.
#pragma once

#include <vector>

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/IDataBase.h"

class AttributeBossList;
class IGraphicStyleState;
class IPMStream;
class IPMUnknown;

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
bool ReadGraphicState(const IGraphicStyleState *state, GraphicStateValues &out);
// Sets the fill swatch and tint (percent) of a page item; false when it has no graphic state.
bool SetItemFill(IDataBase *db, UID item, UID swatch, double tintPercent);
// Every graphic state of the database that names the swatch (as its fill or in any other of its
// values) names the replacement instead; the count of the states changed.
int32_t ReplaceSwatchInGraphicStates(IDataBase *db, UID swatch, UID replacement);
// What else names swatches (the text model's attributes and styles) re-points its uses when a
// swatch is deleted: each part registers once, and the swatch delete calls every one.
using SwatchUseReplacer = int32_t (*)(IDataBase *db, UID swatch, UID replacement);
void AddSwatchUseReplacer(SwatchUseReplacer replacer);
int32_t ReplaceSwatchUses(IDataBase *db, UID swatch, UID replacement);

// One value of any attribute class a graphic state holds, by the kind of the class: reals and
// tints in real, points in x and y, 16- and 32-bit values in number, swatches in uid, a stroke
// type in cls and uid, dash values (with their real and number) and stop values in list.
struct GraphicValue {
    double real = 0.0;
    double x = 0.0;
    double y = 0.0;
    int32_t number = 0;
    UID uid = kInvalidUID;
    ClassID cls = kInvalidClass;
    std::vector<double> list;
};
// The value of a class. Unset: a stroke weight of 1, tints of -1, the None swatch, else zeros.
bool ReadGraphicValue(const IGraphicStyleState *state, ClassID cls, GraphicValue &out);
bool ReadGraphicValue(IDataBase *db, UID item, ClassID cls, GraphicValue &out);
// Sets one value of a page item's graphic state; false without one.
bool SetGraphicValue(IDataBase *db, UID item, ClassID cls, const GraphicValue &value);
// The value an attribute object carries, read through the value interfaces it answers.
bool ReadAttributeValue(IPMUnknown *attribute, GraphicValue &out);
// Registers the graphic-attribute utility (0x16D9) and the transparency utility (0x10818).
void RegisterGraphicAttributeUtils(ImplementationTable &table);

} // namespace hostsim
