/*
 * Turns mobile catalogue data into two XML files: a list with one short entry per catalogue, and a
 * full file for a single catalogue. The file writers pass a lambda to WriteMobileXmlFile, and the
 * functions in the namespace walk the object tree from there, from descriptor to sections to
 * pages. They write to the MobileXmlOutput they are handed, which keeps the first error, so single
 * calls go unchecked and the loops stop once Ok() is false. Within a node, attributes have to be
 * written before the first child element. WriteMobileMediaInFolder checks the descriptor count and
 * the folder name before it creates folders and writes.
 */
#include "modules/mobile/MobileMediaWriters.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/mobile/VeskMobileArticle.h"
#include "datamodel/mobile/VeskMobileAsset.h"
#include "datamodel/mobile/VeskMobileDescriptor.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobileMedia.h"
#include "datamodel/mobile/VeskMobileMediaList.h"
#include "datamodel/mobile/VeskMobilePage.h"
#include "datamodel/mobile/VeskMobilePageCoords.h"
#include "datamodel/mobile/VeskMobileProperty.h"
#include "datamodel/mobile/VeskMobileSection.h"
#include "datamodel/mobile/VeskMobileVariant.h"
#include "modules/mobile/VeskMobilePageComparator.h"
#include "modules/mobile/VeskMobileSectionComparator.h"

#include <climits>

namespace mobile_media_writers {

// The cast is unchecked, so the caller must name the type that the list really holds. The
// reference is to the listed object itself, not to a copy.
template <class T> const T &At(const ZTObjArr &list, int32_t i) {
    return *static_cast<const T *>(list.GetAt(i));
}

void Properties(MobileXmlOutput &out, const ZTObjArr &properties) {
    for (int32_t i = 0; i < properties.GetCount() && out.Ok(); ++i)
        WriteMobilePropertyNode(out, At<VeskMobileProperty>(properties, i));
}

// Properties wrapped in an element of their own, as variants, pages and the media hold them.
void PropertyList(MobileXmlOutput &out, const ZTObjArr &properties) {
    out.Start("properties");
    Properties(out, properties);
    out.End("properties");
}

// Sections and media entries pass true for backgroundAllowed, elements and pages pass false.
void Assets(MobileXmlOutput &out, const ZTObjArr &assets, bool backgroundAllowed) {
    for (int32_t i = 0; i < assets.GetCount() && out.Ok(); ++i)
        WriteMobileAssetNode(out, At<VeskMobileAsset>(assets, i), backgroundAllowed);
}

// A local calendar date, written as it stands: converting it to UTC first would move a local
// midnight east of UTC to the day before.
void ValidityDate(MobileXmlOutput &out, const char *name, const ZTDatum &date) {
    // A null date leaves the attribute out altogether: an article without an end date has no
    // valid_to, rather than an empty one.
    if (!date.IsNull())
        out.Date(name, date);
}

void Article(MobileXmlOutput &out, const VeskMobileArticle &article) {
    out.Start("article");
    out.Text("id", article.FormatId());
    out.Text("title", article.artbezc);
    out.Text("rp", article.artprsc);
    out.Text("rrp", article.artrecprsc);
    ValidityDate(out, "valid_from", article.artvfrd);
    ValidityDate(out, "valid_to", article.artvtod);
    // The property nodes stand directly inside the article, without the wrapper that PropertyList
    // adds.
    Properties(out, article.properties);
    out.End("article");
}

// Serves the media file through Descriptor and the shop file through WriteMobileElement, so a
// change to this node changes both files.
void Element(MobileXmlOutput &out, const VeskMobileElement &element) {
    out.Start("element");
    out.Text("id", element.FormatId());
    out.Text("title", element.protitc);
    out.Text("subtitle", element.prosutc);
    out.Text("details-string", element.protxtc);
    out.Text("flasharticle", element.proartc);
    out.Text("department_ids", element.prodepc);
    Properties(out, element.properties);
    for (int32_t i = 0; i < element.articles.GetCount() && out.Ok(); ++i)
        Article(out, At<VeskMobileArticle>(element.articles, i));
    Assets(out, element.assets, false);
    out.End("element");
}

// The short entry of the media list. Descriptor uses the same node name for the full catalogue,
// with other attributes, so the two are not interchangeable.
void MediaEntry(MobileXmlOutput &out, const VeskMobileMedia &media) {
    out.Start("media");
    out.Number("id", media.katkeyi);
    out.UtcDateTime("date", media.katexpd);
    out.Text("display_name", media.katbezc);
    out.Text("source", media.katinac);
    ValidityDate(out, "valid_from", media.katvfrd);
    ValidityDate(out, "valid_to", media.katvtod);
    // Element writes details-string even when it is empty; here an empty text leaves it out. As an
    // attribute it has to precede the asset nodes.
    if (!media.kattxtc.IsEmpty())
        out.Text("details-string", media.kattxtc);
    Assets(out, media.assets, true);
    out.End("media");
}

void Variant(MobileXmlOutput &out, const VeskMobileVariant &variant) {
    out.Start("variant");
    out.Text("name", variant.kvtbezc);
    out.Number("id", variant.kvtkeyi);
    out.Text("import_name", variant.kvtinac);
    out.Text("stores", variant.stolist);
    PropertyList(out, variant.properties);
    out.End("variant");
}

void Page(MobileXmlOutput &out, const VeskMobilePage &page) {
    out.Start("page");
    out.Text("id", page.FormatId());
    out.Number("layout_order", page.doksnei);
    out.Text("display_name", page.dokbezc);
    out.Number("working_page", page.doksnei);
    out.Text("folio", page.dokpagc);
    out.Text("variant_ids", page.dokkvtlistc);
    PropertyList(out, page.properties);
    Assets(out, page.assets, false);
    for (int32_t i = 0; i < page.coords.GetCount() && out.Ok(); ++i) {
        const VeskMobilePageCoords &coord = At<VeskMobilePageCoords>(page.coords, i);
        out.Start("coord");
        // Only the shop name is optional. The element id and the points are written for each
        // coord, and an empty point list gives an empty attribute.
        if (!coord._aShopName.IsEmpty())
            out.Text("shop", coord._aShopName);
        out.Text("element_id", coord.FormatId());
        out.Points("points", coord.points);
        out.End("coord");
    }
    out.End("page");
}

// The section is not const because its pages are sorted in the caller's own object, and they stay
// in that order after the call.
void Section(MobileXmlOutput &out, VeskMobileSection &section) {
    const VeskMobilePageComparator byPageOrder;
    section.pages.Sort(&byPageOrder);
    out.Start("section");
    out.Number("id", section.strkeyi);
    out.Text("display_name", section.strbezc);
    out.Number("layout_order", section.strnums);
    out.Text("source", section.strbezc);
    Assets(out, section.assets, true);
    for (int32_t i = 0; i < section.pages.GetCount() && out.Ok(); ++i)
        Page(out, At<VeskMobilePage>(section.pages, i));
    out.End("section");
}

void Descriptor(MobileXmlOutput &out, VeskMobileDescriptor &descriptor) {
    const VeskMobileSectionComparator bySectionOrder;
    // Only the sections are sorted here. Each Section call sorts its own pages, while variants and
    // elements keep the order of their lists.
    descriptor.sections.Sort(&bySectionOrder);
    out.Start("media");
    out.Number("id", descriptor.katkeyi);
    out.UtcDateTime("date", descriptor.katexpd);
    // Written with a time of day, without conversion to UTC, and for null dates too, unlike the
    // validity dates in MediaEntry.
    out.DateTime("valid_from", descriptor.katvfrd);
    out.DateTime("valid_to", descriptor.katvtod);
    out.Text("name", descriptor.katbezc);
    out.Text("import_name", descriptor.katinac);
    out.Text("media_type", descriptor.ktybezc);
    // The colour alone decides: when it is empty there is no background node, whatever the alpha.
    // The font node below depends on the font name in the same way.
    if (!descriptor.background._aColor.IsEmpty()) {
        out.Start("background");
        out.Text("color", descriptor.background._aColor);
        out.Number("alpha", descriptor.background._nAlpha);
        out.End("background");
    }
    if (!descriptor.font._aName.IsEmpty()) {
        out.Start("font");
        out.Text("name", descriptor.font._aName);
        out.Number("size", descriptor.font._nSize);
        out.Text("color", descriptor.font._aColor);
        out.Number("alpha", descriptor.font._nAlpha);
        out.End("font");
    }
    PropertyList(out, descriptor.properties);
    // The variants wrapper is written even when there are none, and so is element_list below.
    // Sections have no wrapper and stand directly in the media node.
    out.Start("variants");
    for (int32_t i = 0; i < descriptor.variants.GetCount() && out.Ok(); ++i)
        Variant(out, At<VeskMobileVariant>(descriptor.variants, i));
    out.End("variants");
    // Section needs a mutable object for its sort, so the entry is cast here instead of going
    // through At, which gives a const reference.
    for (int32_t i = 0; i < descriptor.sections.GetCount() && out.Ok(); ++i)
        Section(out, *static_cast<VeskMobileSection *>(descriptor.sections.GetAt(i)));
    out.Start("element_list");
    for (int32_t i = 0; i < descriptor.elements.GetCount() && out.Ok(); ++i)
        Element(out, At<VeskMobileElement>(descriptor.elements, i));
    out.End("element_list");
    out.End("media");
}

// Covers 0x00 to 0x1F and 0x7F: a tab (0x09) counts as a control character, a blank (0x20) does
// not.
bool IsControl(char16_t unit) {
    return unit < 0x20 || unit == 0x7F;
}

// Without a handler instance the detail text is dropped. It only adds to the error code, which the
// caller still has to return itself.
void SetDetail(const ZTWString &text, int32_t code) {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->SetErrorText(ZTWideToString(text, 0), code);
}

// The media file holds no enclosing element: one descriptor is the only well-formed content.
int32_t CheckOneDescriptor(const ZTObjArr &descriptors) {
    if (descriptors.GetCount() == 1)
        return 0;
    SetDetail(u"A media file holds exactly one catalogue.", ZTErr::ERR_SUBSYS);
    return ZTErr::ERR_SUBSYS;
}

} // namespace mobile_media_writers

using namespace mobile_media_writers;

// The thumbnail flag wins: an asset with both flags set is written as a thumbnail, even where
// backgrounds are allowed. A background asset in a place that does not allow it keeps its node but
// gets no type.
void WriteMobileAssetNode(MobileXmlOutput &out, const VeskMobileAsset &asset, bool backgroundAllowed) {
    out.Start("asset");
    out.Number("id", asset.nUID);
    out.Text("url", asset.bldfilc);
    if (asset.bThumbnail != 0)
        out.Text("type", u"thumbnail");
    else if (asset.bBackground != 0 && backgroundAllowed)
        out.Text("type", u"background");
    out.End("asset");
}

void WriteMobilePropertyNode(MobileXmlOutput &out, const VeskMobileProperty &property) {
    out.Start("property");
    out.Text("name", property.name);
    out.Text("value", property.value);
    out.End("property");
}

// Uses its own MobileXmlOutput on the caller's writer, so an error here does not reach the
// caller's output by itself. The caller has to pass the returned code on, as the shop writer does
// with Step.
int32_t WriteMobileElement(const VeskMobileElement &element, ZTXMLWriter &writer) {
    MobileXmlOutput out(writer);
    Element(out, element);
    return out.Result();
}

int32_t WriteMobileMediaList(const VeskMobileMediaList &list, const ZTWPath &path) {
    // Capturing the list by reference is enough, since WriteMobileXmlFile runs the lambda before
    // it returns.
    return WriteMobileXmlFile(path, [&list](MobileXmlOutput &out) {
        out.Start("media_list");
        out.UtcDateTime("date", list._aExportDate);
        for (int32_t i = 0; i < list.medias.GetCount() && out.Ok(); ++i)
            MediaEntry(out, At<VeskMobileMedia>(list.medias, i));
        out.End("media_list");
    });
}

int32_t WriteMobileMedia(ZTObjArr &descriptors, const ZTWPath &path) {
    // Comes before WriteMobileXmlFile opens anything, so a refused list leaves an existing file as
    // it was. Past this check the loop below runs exactly once.
    if (const int32_t r = CheckOneDescriptor(descriptors))
        return r;
    return WriteMobileXmlFile(path, [&descriptors](MobileXmlOutput &out) {
        for (int32_t i = 0; i < descriptors.GetCount() && out.Ok(); ++i)
            Descriptor(out, *static_cast<VeskMobileDescriptor *>(descriptors.GetAt(i)));
    });
}

bool IsMobileFolderName(const ZTWString &importName) {
    ZTWString name(importName);
    // Trimmed first so that a dot followed by blanks is compared as the plain dot that the path
    // would make of it. The caller's string is not changed.
    name.TrimRight(u' ');
    // The two dots are refused anywhere in the name: a..b fails, while v1.2 passes this test.
    if (name.IsEmpty() || (name.GetLength() == 1 && name.GetText()[0] == u'.') || name.Find(u"..") >= 0)
        return false;
    for (int32_t i = 0; i < name.GetLength(); ++i) {
        const char16_t unit = name.GetText()[i];
        if (unit == u'/' || unit == u'\\' || unit == u':' || IsControl(unit))
            return false;
    }
    return true;
}

int32_t GetMobileMediaPath(const ZTWPath &exportFolder, const ZTWString &importName, ZTWPath &path) {
    if (!IsMobileFolderName(importName)) {
        SetDetail(importName, ZTErr::FILE_INVALID);
        return ZTErr::FILE_INVALID;
    }
    path.Assign(exportFolder);
    // INT_MAX as the position puts each part at the end, so the order of the calls is the order in
    // the path: the import name spring gives Medias, spring, media.xml below the export folder.
    path.InsertPart(u"Medias", INT_MAX);
    path.InsertPart(importName, INT_MAX);
    path.InsertPart(u"media.xml", INT_MAX);
    return 0;
}

int32_t WriteMobileMediaInFolder(ZTObjArr &descriptors, const ZTWPath &exportFolder) {
    // Has to precede GetAt(0), which needs an entry to read. WriteMobileMedia repeats the check
    // because it can also be called on its own.
    if (const int32_t r = CheckOneDescriptor(descriptors))
        return r;
    const auto &descriptor = *static_cast<const VeskMobileDescriptor *>(descriptors.GetAt(0));
    ZTWPath path;
    // Building the path also checks the import name, so this has to stay ahead of CreateFolders
    // for a refused name to leave no folder behind.
    if (const int32_t r = GetMobileMediaPath(exportFolder, descriptor.katinac, path))
        return r;
    ZTWPath folder;
    // The parent of media.xml is the folder named by the catalogue. If it can't be created, that
    // code is returned and no file is started.
    path.CopyParentTo(folder, INT_MAX);
    if (!folder.Exists()) {
        if (const int32_t r = folder.CreateFolders())
            return r;
    }
    return WriteMobileMedia(descriptors, path);
}
