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

// What every class here shares: character content is allowed and ignored, and the element
// fills a target (a list or the model object of its parent), not owned.
template <class Target> class _XmlVeskMobileTargeted : public IZTXmlElement {
public:
    _XmlVeskMobileTargeted(ZTWString name, ZTXmlEleParserHandler *handler, Target *target)
        : IZTXmlElement(name, handler, 1), m_target(target) {}

protected:
    Target *m_target;
};

// "variants": its "variant" children go into the target list (the descriptor's variants).
class XmlVeskMobileVariantList : public _XmlVeskMobileTargeted<ZTObjArr> {
public:
    using _XmlVeskMobileTargeted::_XmlVeskMobileTargeted;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
};

// "variant": a VeskMobileVariant handed to the variant list; knows "properties".
class XmlVeskMobileVariant : public _XmlVeskMobileTargeted<ZTObjArr> {
public:
    using _XmlVeskMobileTargeted::_XmlVeskMobileTargeted;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    VeskMobileVariant *m_created = nullptr;
};

// "properties" of a variant: its "property" children go to the variant.
class XmlVeskMobileVariantPropertyList : public _XmlVeskMobileTargeted<VeskMobileVariant> {
public:
    using _XmlVeskMobileTargeted::_XmlVeskMobileTargeted;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
};

// "property" under "properties": a copy joins the variant's properties.
class XmlVeskMobileVariantProperty : public _XmlVeskMobileTargeted<VeskMobileVariant> {
public:
    using _XmlVeskMobileTargeted::_XmlVeskMobileTargeted;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
};

// "element_list": its "element" children go into the target list.
class XmlVeskMobileElementList : public _XmlVeskMobileTargeted<ZTObjArr> {
public:
    using _XmlVeskMobileTargeted::_XmlVeskMobileTargeted;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
};

// "element": a VeskMobileElement handed to the element list; knows "asset", "article" and
// "property".
class XmlVeskMobileElement : public _XmlVeskMobileTargeted<ZTObjArr> {
public:
    using _XmlVeskMobileTargeted::_XmlVeskMobileTargeted;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    VeskMobileElement *m_created = nullptr;
};

// "article": a VeskMobileArticle handed to the element's articles; knows "property".
class XmlVeskMobileArticle : public _XmlVeskMobileTargeted<VeskMobileElement> {
public:
    using _XmlVeskMobileTargeted::_XmlVeskMobileTargeted;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    VeskMobileArticle *m_created = nullptr;
};

// "asset" under "element": a copy joins the element's assets.
class XmlVeskMobileElementAsset : public _XmlVeskMobileTargeted<VeskMobileElement> {
public:
    using _XmlVeskMobileTargeted::_XmlVeskMobileTargeted;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
};

// "property" under "element".
class XmlVeskMobileEleProperty : public _XmlVeskMobileTargeted<VeskMobileElement> {
public:
    using _XmlVeskMobileTargeted::_XmlVeskMobileTargeted;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
};

// "property" under "article".
class XmlVeskMobileArtProperty : public _XmlVeskMobileTargeted<VeskMobileArticle> {
public:
    using _XmlVeskMobileTargeted::_XmlVeskMobileTargeted;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
};
