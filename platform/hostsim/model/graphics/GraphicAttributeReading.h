// What reading graphic attributes back needs of the host: attribute objects made from a graphic
// state's values, the graphic attributes of object styles, the category mapper of a style's
// attribute lists, free attribute lists and the transparency lists of recolouring.
#pragma once

#include <vector>

#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/sdk/AttributeListEntry.h"

class IItemOpenAttrList;
class IStyleCategoryMapper;
class UIDList;

namespace hostsim {

// An attribute object of the class holding the value, as the interface asked for; counted, null
// when the class cannot be made or lacks the interface.
IPMUnknown *MakeAttributeObject(ClassID cls, const GraphicValue &value, PMIID iid);
// A new empty attribute list of no item, counted.
IItemOpenAttrList *CreateFreeAttributeList();
// The category mapper for one of the keys of a style's three attribute lists; null for others.
IStyleCategoryMapper *QueryAttributeCategoryMapper(ClassID key);
// The entries of a list (codes from the entry-code function), values from the list's item when it
// belongs to one; false for a null list.
bool ListAttributeEntries(const IItemOpenAttrList *list, int32_t (*code)(ClassID),
                          std::vector<AttributeListEntry> &entries);
// Which of the transparency utility's lists takes an attribute: 3 content, 4 fill, 5 stroke.
bool16 IsTransparencyAttributeOf(int32_t list, IPMUnknown *attribute);
void RegisterGraphicAttributeReading(ImplementationTable &table);

} // namespace hostsim
