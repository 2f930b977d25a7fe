/*
 * Builds the model of a mobile publication from XML start tags. A parent's OnChild picks the class
 * for a tag name, StartChild creates it and runs its OnStart, and OnStart copies the attributes
 * into a model object that joins a list. Variants, elements and articles join their list before
 * their children are read, and m_created keeps a pointer to them that becomes the children's
 * target. A nonzero code travels back through StartChild and OnChild to the caller.
 */
#include "managers/search/XmlVeskMobile.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/xml/ZTXmlParserHandler.h"
#include "datamodel/mobile/VeskMobileModel.h"

#include <climits>
#include <cstdlib>
#include <new>

namespace {

ZTWString Text(ZTXmlAttributes &attributes, const char *name) {
    ZTWString value;
    attributes.GetValue(name, value);
    return value;
}

ZTString Narrow(ZTXmlAttributes &attributes, const char *name) {
    ZTString value;
    attributes.GetValue(name, value);
    return value;
}

// The C library's decimal conversion, kept to 32 bits: leading blanks and a sign, then digits
// as far as they go; nothing numeric gives 0, and a value beyond the range its limit.
int32_t Decimal(const ZTString &text) {
    // strtoll itself stops at the limits of long long, so the two checks hold for digit strings of
    // any length: "3000000000" gives 2147483647.
    const long long v = std::strtoll(text.GetText(), nullptr, 10);
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Day, month and four-digit year joined by "/" (as the publication writer's "%d/%m/%Y" gives
// them), in universal time; the local time of that moment, or the null date for other text.
ZTDatum UtcDate(const ZTString &text) {
    ZTDatum date;
    int32_t parts[3] = {0, 0, 0};
    int32_t digits[3] = {0, 0, 0};
    int32_t part = 0;
    bool ok = text.GetLength() > 0;
    for (int32_t i = 0; ok && i < text.GetLength(); ++i) {
        const char c = text.GetText()[i];
        if (c == '/') {
            // An empty field or a third "/" clears ok, which ends the loop before part 3 could be
            // used as an index.
            ok = digits[part] > 0 && ++part < 3;
        } else if (c >= '0' && c <= '9') {
            ok = ++digits[part] <= (part == 2 ? 4 : 2);
            parts[part] = parts[part] * 10 + (c - '0');
        } else {
            ok = false;
        }
    }
    // Short years and missing fields fall out here: "1/2/99" has only 2 digits in its year. The
    // values of day and month are not checked, so "45/13/2023" goes on to SetFromTm.
    if (!ok || part != 2 || digits[2] != 4 || digits[0] == 0 || digits[1] == 0)
        return date;
    // The values follow struct tm, with years counted from 1900 and months from 0: "24/12/2023" is
    // passed as 123, 11, 24.
    if (date.SetFromTm(parts[2] - 1900, parts[1] - 1, parts[0], 0, 0, 0) != 0) {
        date.SetNull();
        return date;
    }
    // The value is midnight in universal time, so west of Greenwich the local result lies on the
    // previous day.
    if (!date.IsNull())
        date.UtcToLocal();
    return date;
}

// Makes the child element (which becomes the handler's current one) and runs its start.
template <class Child, class Target>
int32_t StartChild(ZTWString name, ZTXmlEleParserHandler *handler, Target *target, ZTXmlAttributes &attributes) {
    Child *child = new (std::nothrow) Child(name, handler, target);
    // A child that cannot be made would drop its data without a word: the parse stops instead.
    return child ? child->OnStart(attributes) : ZTErr::ALLOCERR;
}

// A new model object handed to its owning list; the list deletes it when it refuses it.
template <class Model> int32_t HandOver(ZTObjArr *target, Model *object, Model *&created) {
    // Without a list the object is deleted and 0 returned, so the parse goes on. The created
    // pointer is cleared in this case and after a refusal, because the object is gone; children
    // that are given the null pointer as target drop their data in the same way.
    if (!target) {
        delete object;
        created = nullptr;
        return 0;
    }
    const int32_t rc = target->AddOwned(object);
    if (rc != 0)
        created = nullptr;
    return rc;
}

} // namespace

// Variant list.

int32_t XmlVeskMobileVariantList::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (name == ZTWString(u"variant"))
        return StartChild<XmlVeskMobileVariant>(name, GetHandler(), m_target, attributes);
    return 0;
}

// Variant.

int32_t XmlVeskMobileVariant::OnStart(ZTXmlAttributes &attributes) {
    auto *variant = new VeskMobileVariant;
    if (!variant)
        return ZTErr::ALLOCERR;
    m_created = variant;
    variant->kvtkeyi = Decimal(Narrow(attributes, "id"));
    variant->kvtbezc = Text(attributes, "name");
    variant->kvtinac = Text(attributes, "import_name");
    variant->stolist = Text(attributes, "stores");
    return HandOver(m_target, variant, m_created);
}

int32_t XmlVeskMobileVariant::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (name == ZTWString(u"properties"))
        return StartChild<XmlVeskMobileVariantPropertyList>(name, GetHandler(), m_created, attributes);
    return 0;
}

// Variant properties.

int32_t XmlVeskMobileVariantPropertyList::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    // Variants wrap their properties in a "properties" tag, so this level only hands the variant
    // on; elements and articles take "property" directly.
    if (name == ZTWString(u"property"))
        return StartChild<XmlVeskMobileVariantProperty>(name, GetHandler(), m_target, attributes);
    return 0;
}

namespace {
// The property is a local and the list keeps a copy, so there is no ownership to pass on as in
// HandOver. A missing list is no error.
int32_t AddProperty(ZTXmlAttributes &attributes, ZTObjArr *list) {
    VeskMobileProperty property;
    property.name = Text(attributes, "name");
    property.value = Text(attributes, "value");
    return list ? list->Add(property) : 0;
}
} // namespace

int32_t XmlVeskMobileVariantProperty::OnStart(ZTXmlAttributes &attributes) {
    return AddProperty(attributes, m_target ? &m_target->properties : nullptr);
}

// Element list.

int32_t XmlVeskMobileElementList::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (name == ZTWString(u"element"))
        return StartChild<XmlVeskMobileElement>(name, GetHandler(), m_target, attributes);
    return 0;
}

// Element.

int32_t XmlVeskMobileElement::OnStart(ZTXmlAttributes &attributes) {
    auto *element = new VeskMobileElement;
    if (!element)
        return ZTErr::ALLOCERR;
    m_created = element;
    element->ParseId(Narrow(attributes, "id"));
    element->protitc = Text(attributes, "title");
    element->prosutc = Text(attributes, "subtitle");
    element->protxtc = Text(attributes, "details-string");
    element->proartc = Text(attributes, "flasharticle");
    element->prodepc = Text(attributes, "department_ids");
    return HandOver(m_target, element, m_created);
}

int32_t XmlVeskMobileElement::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    // The children get m_created, the element just filled, and not m_target, which is the list the
    // element went into.
    if (name == ZTWString(u"asset"))
        return StartChild<XmlVeskMobileElementAsset>(name, GetHandler(), m_created, attributes);
    if (name == ZTWString(u"article"))
        return StartChild<XmlVeskMobileArticle>(name, GetHandler(), m_created, attributes);
    if (name == ZTWString(u"property"))
        return StartChild<XmlVeskMobileEleProperty>(name, GetHandler(), m_created, attributes);
    return 0;
}

// Article.

int32_t XmlVeskMobileArticle::OnStart(ZTXmlAttributes &attributes) {
    auto *article = new VeskMobileArticle;
    if (!article)
        return ZTErr::ALLOCERR;
    m_created = article;
    article->ParseId(Narrow(attributes, "id"));
    article->artprsc = Text(attributes, "rp");
    article->artrecprsc = Text(attributes, "rrp");
    article->artbezc = Text(attributes, "title");
    // Text that is not a valid date gives the null date and does not stop the parse.
    article->artvfrd = UtcDate(Narrow(attributes, "valid_from"));
    article->artvtod = UtcDate(Narrow(attributes, "valid_to"));
    // The target is null when the parent element was not kept; HandOver then deletes the article.
    return HandOver(m_target ? &m_target->articles : nullptr, article, m_created);
}

int32_t XmlVeskMobileArticle::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (name == ZTWString(u"property"))
        return StartChild<XmlVeskMobileArtProperty>(name, GetHandler(), m_created, attributes);
    return 0;
}

// Leaves.

int32_t XmlVeskMobileElementAsset::OnStart(ZTXmlAttributes &attributes) {
    VeskMobileAsset asset;
    // One id fills both key fields: id "17" with type "thumbnail" gives nUID 17, bldkeyi 17 and
    // bThumbnail 1.
    const int32_t id = Decimal(Narrow(attributes, "id"));
    asset.nUID = id;
    asset.bldkeyi = id;
    asset.bldfilc = Text(attributes, "url");
    asset.bThumbnail = Text(attributes, "type") == ZTWString(u"thumbnail") ? 1 : 0;
    return m_target ? m_target->assets.Add(asset) : 0;
}

int32_t XmlVeskMobileEleProperty::OnStart(ZTXmlAttributes &attributes) {
    return AddProperty(attributes, m_target ? &m_target->properties : nullptr);
}

// Differs from the element's property class only in the target type, so the entry lands in the
// article's own list.
int32_t XmlVeskMobileArtProperty::OnStart(ZTXmlAttributes &attributes) {
    return AddProperty(attributes, m_target ? &m_target->properties : nullptr);
}
