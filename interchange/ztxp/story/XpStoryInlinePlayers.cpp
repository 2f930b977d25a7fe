// The object side of the format is not part of this build yet: no player of an inline table or
// layout object can be made, so the story players report such an object as not makeable.
#include "interchange/ztxp/story/XpStoryInlinePlayers.h"

IXpTabObjDriver *XpNewTabObjWalker(IXpTabObjDriver *) {
    return nullptr;
}

int32_t XpWalkTabObj(IXpTabObjDriver &, IIxInlineObj &) {
    return 0;
}

IXpLayObjDriver *XpNewLayObjWalker(IXpLayObjDriver *) {
    return nullptr;
}

int32_t XpWalkLayObj(IXpLayObjDriver &, IIxInlineObj &) {
    return 0;
}

IXpTabObjDriver *XpNewTabObjXMLWriter(ZTXMLWriter *, IxStorageXMLAttrWriter *, IxStorageXMLAttrWriter *) {
    return nullptr;
}

IXpLayObjDriver *XpNewLayObjXMLWriter(ZTXMLWriter *, IxStorageXMLAttrWriter *, IxStorageXMLAttrWriter *) {
    return nullptr;
}

IXpTabObjDriver *XpNewTabObjBuilder(IxTabObjXpImpl &) {
    return nullptr;
}

IXpLayObjDriver *XpNewLayObjBuilder(IxLayObjXpImpl &) {
    return nullptr;
}

IXpTabObjDriver *XpNewTabObjXMLReader(IXpTabObjDriver *) {
    return nullptr;
}

IXpLayObjDriver *XpNewLayObjXMLReader(IXpLayObjDriver *) {
    return nullptr;
}

IZTXmlElement *XpNewInlineTabObjElement(const ZTWString &, ZTXmlEleParserHandler *, IXpStoryDriver *) {
    return nullptr;
}

IZTXmlElement *XpNewInlineLayObjElement(const ZTWString &, ZTXmlEleParserHandler *, IXpStoryDriver *) {
    return nullptr;
}

IZTXmlElement *XpNewTabObjElement(const ZTWString &, ZTXmlEleParserHandler *, IXpTabObjDriver *, int32_t) {
    return nullptr;
}

IZTXmlElement *XpNewLayObjElement(const ZTWString &, ZTXmlEleParserHandler *, IXpLayObjDriver *, int32_t) {
    return nullptr;
}
