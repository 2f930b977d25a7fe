// The table-object and layout-object players that the story players put around the nested
// drivers of inline objects. The object side of the format provides them; each maker answers null
// when the player cannot be made (no memory, or no player of that kind in this build).
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IIxInlineObj;
class IXpLayObjDriver;
class IXpStoryDriver;
class IXpTabObjDriver;
class IZTXmlElement;
class IxLayObjXpImpl;
class IxStorageXMLAttrWriter;
class IxTabObjXpImpl;
class ZTXMLWriter;
class ZTXmlEleParserHandler;

// The walkers (document flag 0) around a target's nested driver, and their walk of one object.
IXpTabObjDriver *XpNewTabObjWalker(IXpTabObjDriver *target);
[[nodiscard]] int32_t XpWalkTabObj(IXpTabObjDriver &walker, IIxInlineObj &object);
IXpLayObjDriver *XpNewLayObjWalker(IXpLayObjDriver *target);
[[nodiscard]] int32_t XpWalkLayObj(IXpLayObjDriver &walker, IIxInlineObj &object);

// The XML writers on a story writer's XML writer.
IXpTabObjDriver *XpNewTabObjXMLWriter(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter,
                                      IxStorageXMLAttrWriter *markWriter);
IXpLayObjDriver *XpNewLayObjXMLWriter(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter,
                                      IxStorageXMLAttrWriter *markWriter);

// The builders into an object the story builder owns.
IXpTabObjDriver *XpNewTabObjBuilder(IxTabObjXpImpl &target);
IXpLayObjDriver *XpNewLayObjBuilder(IxLayObjXpImpl &target);

// The XML readers (without translators) around a target's nested driver.
IXpTabObjDriver *XpNewTabObjXMLReader(IXpTabObjDriver *target);
IXpLayObjDriver *XpNewLayObjXMLReader(IXpLayObjDriver *target);

// The elements of "ztxp:tabobj" and "ztxp:layobj": inside a story (their driver comes from the
// story driver) and as the top-level element of a document.
IZTXmlElement *XpNewInlineTabObjElement(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *story);
IZTXmlElement *XpNewInlineLayObjElement(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *story);
IZTXmlElement *XpNewTabObjElement(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTabObjDriver *target,
                                  int32_t documentFlag);
IZTXmlElement *XpNewLayObjElement(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpLayObjDriver *target,
                                  int32_t documentFlag);
