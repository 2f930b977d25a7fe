// The files of the export tree below the job's root folder: what earlier runs wrote is read
// before a run merges into it, and written again afterwards. Folders are made when missing and
// never removed; a file that exists but cannot be read ends the run before anything is written.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

class VeskMobileMediaList;
class VeskMobileNews;
class VeskMobileShop;
class ZTObjArr;

// The root folder as the job setting writes it: a "/" path as it stands, else the host's form.
ZTWPath MobileExportRoot(const ZTWString &text);

class MobileExportTree {
public:
    explicit MobileExportTree(const ZTWPath &root) : m_root(root) {}

    // root/News made when missing; news.xml read into the news when it exists.
    [[nodiscard]] int32_t ReadNews(VeskMobileNews &news) const;
    // root/Medias made when missing; media_list.xml read into the list when it exists.
    [[nodiscard]] int32_t ReadMediaList(VeskMobileMediaList &list) const;
    // root/Medias/{import name} made when missing; its media.xml read into the descriptors when it
    // exists. An import name that would name another place than a folder of its own below Medias
    // is refused with 0x70016 (the name as detail): nothing is made or read.
    [[nodiscard]] int32_t ReadCatalog(const ZTWString &importName, ZTObjArr &descriptors) const;
    // The catalogue's Navigation and Elements folders, made when missing.
    [[nodiscard]] int32_t MakeCatalogFolders(const ZTWString &importName) const;
    // news.xml, then media_list.xml; each replaces its file only when complete.
    [[nodiscard]] int32_t WriteNewsAndMediaList(const VeskMobileNews &news, const VeskMobileMediaList &list) const;

    // root/Shop made when missing; shop.xml read into the shop when it exists.
    [[nodiscard]] int32_t ReadShop(VeskMobileShop &shop) const;
    // news.xml, then shop.xml; each replaces its file only when complete.
    [[nodiscard]] int32_t WriteNewsAndShop(const VeskMobileNews &news, const VeskMobileShop &shop) const;
    // root/Shop/Elements, made when missing.
    [[nodiscard]] int32_t MakeShopElementsFolder() const;
    ZTWPath ShopFolder(const char16_t *below = nullptr) const { return Below(u"Shop", below); }

    // root/News, root/Medias/{import name}/Navigation and .../Elements.
    ZTWPath NewsFolder() const;
    ZTWPath CatalogFolder(const ZTWString &importName, const char16_t *below = nullptr) const;

private:
    ZTWPath Below(const char16_t *first, const char16_t *second = nullptr) const;

    ZTWPath m_root;
};
