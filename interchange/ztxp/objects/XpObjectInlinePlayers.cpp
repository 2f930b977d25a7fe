// The table-object and layout-object players that the story players put around the nested
// drivers of inline objects; the story players release them with delete.
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/ztxp/objects/XpLayObjReadDriver.h"
#include "interchange/ztxp/objects/XpLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpTabObjReadDriver.h"
#include "interchange/ztxp/objects/XpTabObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObj.h"
#include "interchange/ztxp/objects/XpXMLLayObjReadDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObj.h"
#include "interchange/ztxp/objects/XpXMLTabObjReadDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObjWriteDriver.h"
#include "interchange/ztxp/story/XpStoryInlinePlayers.h"

#include <new>

// Returns null when memory runs out, as each factory here does, so the result must be tested
// before use.
IXpTabObjDriver *XpNewTabObjWalker(IXpTabObjDriver *target) {
    return new (std::nothrow) XpTabObjReadDriver(target, 0);
}

// The walker must be an XpTabObjReadDriver, as XpNewTabObjWalker makes it: the static_cast is not
// checked, and any other driver here is undefined behaviour. Only the object's type is tested at
// run time.
int32_t XpWalkTabObj(IXpTabObjDriver &walker, IIxInlineObj &object) {
    // An inline table of another implementation has nothing of this model to walk.
    auto *table = dynamic_cast<IxTabObjXpImpl *>(&object);
    return table ? static_cast<XpTabObjReadDriver &>(walker).ReadTabObj(*table) : 0;
}

// The 0 is the document flag, which ReadLayObj passes to BeginDocument and EndDocument of the
// target.
IXpLayObjDriver *XpNewLayObjWalker(IXpLayObjDriver *target) {
    return new (std::nothrow) XpLayObjReadDriver(target, 0);
}

// Needs a walker from XpNewLayObjWalker, for the same unchecked cast as in XpWalkTabObj.
int32_t XpWalkLayObj(IXpLayObjDriver &walker, IIxInlineObj &object) {
    // The pointer form of dynamic_cast gives null for another type instead of throwing, so a
    // foreign layout object is passed over with result 0.
    auto *layout = dynamic_cast<IxLayObjXpImpl *>(&object);
    return layout ? static_cast<XpLayObjReadDriver &>(walker).ReadLayObj(*layout) : 0;
}

// The slug writer comes before the mark writer. Both have the same type, so the compiler does not
// notice when they are swapped.
IXpTabObjDriver *XpNewTabObjXMLWriter(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter,
                                      IxStorageXMLAttrWriter *markWriter) {
    return new (std::nothrow) XpXMLTabObjWriteDriver(writer, slugWriter, markWriter);
}

// Keeps the argument order of XpNewTabObjXMLWriter, slug writer first.
IXpLayObjDriver *XpNewLayObjXMLWriter(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter,
                                      IxStorageXMLAttrWriter *markWriter) {
    return new (std::nothrow) XpXMLLayObjWriteDriver(writer, slugWriter, markWriter);
}

// The object is taken by reference, so a builder made here has a target from the start. It is
// filled in place and must live as long as the builder is in use.
IXpTabObjDriver *XpNewTabObjBuilder(IxTabObjXpImpl &target) {
    auto *builder = new (std::nothrow) XpTabObjWriteDriver();
    if (builder)
        builder->SetTarget(&target);
    return builder;
}

// BeginDocument on this builder clears the target, so whatever the object held before is lost once
// a run starts.
IXpLayObjDriver *XpNewLayObjBuilder(IxLayObjXpImpl &target) {
    auto *builder = new (std::nothrow) XpLayObjWriteDriver();
    if (builder)
        builder->SetTarget(&target);
    return builder;
}

IXpTabObjDriver *XpNewTabObjXMLReader(IXpTabObjDriver *target) {
    return new (std::nothrow) XpXMLTabObjReadDriver(target, nullptr, nullptr);
}

IXpLayObjDriver *XpNewLayObjXMLReader(IXpLayObjDriver *target) {
    return new (std::nothrow) XpXMLLayObjReadDriver(target, nullptr, nullptr);
}

// The story driver as third argument selects the form of XpXMLTabObj for a table inside a story;
// XpNewTabObjElement passes a table-object driver instead.
IZTXmlElement *XpNewInlineTabObjElement(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *story) {
    return new (std::nothrow) XpXMLTabObj(name, handler, story);
}

// The layout counterpart: the element is given the story driver, not a layout-object driver.
IZTXmlElement *XpNewInlineLayObjElement(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *story) {
    return new (std::nothrow) XpXMLLayObj(name, handler, story);
}

// The unnamed number is accepted for the signature but has no effect; the element is made directly
// for the given table-object driver.
IZTXmlElement *XpNewTabObjElement(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTabObjDriver *target,
                                  int32_t) {
    return new (std::nothrow) XpXMLTabObj(name, handler, target);
}

// Ignores the last argument, as XpNewTabObjElement does.
IZTXmlElement *XpNewLayObjElement(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpLayObjDriver *target,
                                  int32_t) {
    return new (std::nothrow) XpXMLLayObj(name, handler, target);
}
