// The element classes that read the variant list and the element lists of a mobile publication
// back into its model: every start tag fills a new model object or list entry, children of
// names a class does not know are passed over (leaves refuse them).
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class VeskMobileArticle;
class VeskMobileElement;
class VeskMobileVariant;
class ZTObjArr;
class ZTXmlAttributes;
class ZTXmlEleParserHandler;

// "variants": its "variant" children go into the target list (the descriptor's variants).
class XmlVeskMobileVariantList : public IZTXmlElement {
public:
    XmlVeskMobileVariantList(ZTWString name, ZTXmlEleParserHandler *handler, ZTObjArr *target);
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    ZTObjArr *m_target;
};

// "variant": a VeskMobileVariant handed to the variant list; knows "properties".
class XmlVeskMobileVariant : public IZTXmlElement {
public:
    XmlVeskMobileVariant(ZTWString name, ZTXmlEleParserHandler *handler, ZTObjArr *target);
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    ZTObjArr *m_target;
    VeskMobileVariant *m_created = nullptr;
};

// "properties" of a variant: its "property" children go to the variant.
class XmlVeskMobileVariantPropertyList : public IZTXmlElement {
public:
    XmlVeskMobileVariantPropertyList(ZTWString name, ZTXmlEleParserHandler *handler, VeskMobileVariant *target);
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    VeskMobileVariant *m_target;
};

// "property" under "properties": a copy joins the variant's properties.
class XmlVeskMobileVariantProperty : public IZTXmlElement {
public:
    XmlVeskMobileVariantProperty(ZTWString name, ZTXmlEleParserHandler *handler, VeskMobileVariant *target);
    int32_t OnStart(ZTXmlAttributes &attributes) override;

private:
    VeskMobileVariant *m_target;
};

// "element_list": its "element" children go into the target list.
class XmlVeskMobileElementList : public IZTXmlElement {
public:
    XmlVeskMobileElementList(ZTWString name, ZTXmlEleParserHandler *handler, ZTObjArr *target);
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    ZTObjArr *m_target;
};

// "element": a VeskMobileElement handed to the element list; knows "asset", "article" and
// "property".
class XmlVeskMobileElement : public IZTXmlElement {
public:
    XmlVeskMobileElement(ZTWString name, ZTXmlEleParserHandler *handler, ZTObjArr *target);
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    ZTObjArr *m_target;
    VeskMobileElement *m_created = nullptr;
};

// "article": a VeskMobileArticle handed to the element's articles; knows "property".
class XmlVeskMobileArticle : public IZTXmlElement {
public:
    XmlVeskMobileArticle(ZTWString name, ZTXmlEleParserHandler *handler, VeskMobileElement *target);
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    VeskMobileElement *m_target;
    VeskMobileArticle *m_created = nullptr;
};

// "asset" under "element": a copy joins the element's assets.
class XmlVeskMobileElementAsset : public IZTXmlElement {
public:
    XmlVeskMobileElementAsset(ZTWString name, ZTXmlEleParserHandler *handler, VeskMobileElement *target);
    int32_t OnStart(ZTXmlAttributes &attributes) override;

private:
    VeskMobileElement *m_target;
};

// "property" under "element".
class XmlVeskMobileEleProperty : public IZTXmlElement {
public:
    XmlVeskMobileEleProperty(ZTWString name, ZTXmlEleParserHandler *handler, VeskMobileElement *target);
    int32_t OnStart(ZTXmlAttributes &attributes) override;

private:
    VeskMobileElement *m_target;
};

// "property" under "article".
class XmlVeskMobileArtProperty : public IZTXmlElement {
public:
    XmlVeskMobileArtProperty(ZTWString name, ZTXmlEleParserHandler *handler, VeskMobileArticle *target);
    int32_t OnStart(ZTXmlAttributes &attributes) override;

private:
    VeskMobileArticle *m_target;
};
