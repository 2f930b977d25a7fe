/*
 * Builds the paths of the export tree from one root and pairs each folder with the XML file kept
 * in it. The read methods make the folder first and then load the file; a file that is not there
 * yet counts as success and leaves the caller's object as it was. The write methods make no folder
 * here, so the matching reads come before them in a run. Steps return 0 or a code, and the first
 * code other than 0 ends the method.
 */
#include "modules/mobile/export/MobileExportTree.h"

#include "base/core/object/ZTErrors.h"
#include "modules/mobile/MobileMediaWriters.h"
#include "modules/mobile/MobileNewsWriter.h"
#include "modules/mobile/MobileShopWriters.h"
#include "modules/mobile/ReadMobileFiles.h"

#include <climits>

namespace mobile_export_tree {

// A folder that already exists gives 0 without a create call, so repeated runs pass through
// unchanged.
int32_t MakeFolder(const ZTWPath &folder) {
    return folder.Exists() ? 0 : folder.CreateFolders();
}

// Works on a copy, so the caller's folder path stays usable; INT_MAX as position puts the name
// behind the last part.
ZTWPath FileIn(const ZTWPath &folder, const char16_t *name) {
    ZTWPath file(folder);
    file.InsertPart(name, INT_MAX);
    return file;
}

} // namespace mobile_export_tree

using namespace mobile_export_tree;

// The empty test comes first so that GetAt(0) is not called on an empty text. "/export" takes the
// slash type; "C:\export" and an empty text take the platform type.
ZTWPath MobileExportRoot(const ZTWString &text) {
    constexpr int32_t kSlashPathType = 4;
    return ZTWPath(text, !text.IsEmpty() && text.GetAt(0) == u'/' ? kSlashPathType : ZTWPath::PLATFORM_PATH_TYPE);
}

// Extends a copy of the root by one or two parts; a null second part stops after the first, so
// "Shop" with "Elements" gives root/Shop/Elements.
ZTWPath MobileExportTree::Below(const char16_t *first, const char16_t *second) const {
    ZTWPath path(m_root);
    path.InsertPart(first, INT_MAX);
    if (second)
        path.InsertPart(second, INT_MAX);
    return path;
}

ZTWPath MobileExportTree::NewsFolder() const {
    return Below(u"News");
}

// Takes the import name as it comes. ReadCatalog and MakeCatalogFolders pass it to
// GetMobileMediaPath first, and a new caller that makes folders from this path needs the same
// step.
ZTWPath MobileExportTree::CatalogFolder(const ZTWString &importName, const char16_t *below) const {
    ZTWPath path = Below(u"Medias");
    // Trailing blanks are dropped, as for every part of a path.
    path.InsertPart(importName, INT_MAX);
    if (below)
        path.InsertPart(below, INT_MAX);
    return path;
}

int32_t MobileExportTree::ReadNews(VeskMobileNews &news) const {
    const ZTWPath folder = NewsFolder();
    if (const int32_t rc = MakeFolder(folder); rc != 0)
        return rc;
    const ZTWPath file = FileIn(folder, u"news.xml");
    return file.Exists() ? ReadMobileNews(file, news) : 0;
}

int32_t MobileExportTree::ReadMediaList(VeskMobileMediaList &list) const {
    const ZTWPath folder = Below(u"Medias");
    if (const int32_t rc = MakeFolder(folder); rc != 0)
        return rc;
    const ZTWPath file = FileIn(folder, u"media_list.xml");
    return file.Exists() ? ReadMobileMediaList(file, list) : 0;
}

int32_t MobileExportTree::ReadCatalog(const ZTWString &importName, ZTObjArr &descriptors) const {
    ZTWPath file;
    // Must stay ahead of MakeFolder: a refused name returns here, before a folder could be made
    // from it.
    if (const int32_t rc = GetMobileMediaPath(m_root, importName, file); rc != 0)
        return rc;
    if (const int32_t rc = MakeFolder(CatalogFolder(importName)); rc != 0)
        return rc;
    return file.Exists() ? ReadMobileMedia(file, descriptors) : 0;
}

int32_t MobileExportTree::MakeCatalogFolders(const ZTWString &importName) const {
    // Only the return code of the check matters here; the path it fills is not used.
    ZTWPath checked;
    if (const int32_t rc = GetMobileMediaPath(m_root, importName, checked); rc != 0)
        return rc;
    if (const int32_t rc = MakeFolder(CatalogFolder(importName, u"Navigation")); rc != 0)
        return rc;
    return MakeFolder(CatalogFolder(importName, u"Elements"));
}

int32_t MobileExportTree::WriteNewsAndMediaList(const VeskMobileNews &news, const VeskMobileMediaList &list) const {
    if (const int32_t rc = WriteMobileNews(news, FileIn(NewsFolder(), u"news.xml")); rc != 0)
        return rc;
    // Reached only after the news were written; if this write fails, the new news.xml stays beside
    // the earlier media list.
    return WriteMobileMediaList(list, FileIn(Below(u"Medias"), u"media_list.xml"));
}

int32_t MobileExportTree::ReadShop(VeskMobileShop &shop) const {
    const ZTWPath folder = ShopFolder();
    if (const int32_t rc = MakeFolder(folder); rc != 0)
        return rc;
    const ZTWPath file = FileIn(folder, u"shop.xml");
    return file.Exists() ? ReadMobileShop(file, shop) : 0;
}

int32_t MobileExportTree::WriteNewsAndShop(const VeskMobileNews &news, const VeskMobileShop &shop) const {
    if (const int32_t rc = WriteMobileNews(news, FileIn(NewsFolder(), u"news.xml")); rc != 0)
        return rc;
    return WriteMobileShop(shop, FileIn(ShopFolder(), u"shop.xml"));
}

int32_t MobileExportTree::MakeShopElementsFolder() const {
    return MakeFolder(ShopFolder(u"Elements"));
}
