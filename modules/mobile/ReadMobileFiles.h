// The readers of a mobile publication's files: each file of the previous export is read back
// into the model before the export merges into it and writes it again.
//
// A reader changes the caller's objects only when the whole file was read: a file that cannot
// be opened, is not well-formed or holds an element the format does not allow gives the
// parser's code (0x700B4, 0x700B8, 0x700BA ...) and leaves them as they were. Missing or
// malformed attribute values are no error: they read as the empty text, 0 or the null date.
#pragma once

#include <cstdint>

class VeskMobileMediaList;
class VeskMobileNews;
class VeskMobileShop;
class ZTObjArr;
class ZTWPath;
class ZTXmlEleParserHandler;

// "media_list.xml" into the list (its columns and, as copies, its media entries).
[[nodiscard]] int32_t ReadMobileMediaList(const ZTWPath &path, VeskMobileMediaList &list);
// A catalogue's "media.xml": the descriptors of the file replace those of the owning list.
[[nodiscard]] int32_t ReadMobileMedia(const ZTWPath &path, ZTObjArr &descriptors);
// "shop.xml" into the shop.
[[nodiscard]] int32_t ReadMobileShop(const ZTWPath &path, VeskMobileShop &shop);
// "news.xml" into the news.
[[nodiscard]] int32_t ReadMobileNews(const ZTWPath &path, VeskMobileNews &news);
// Parses the file at the path's full text with the handler; the parser's code.
[[nodiscard]] int32_t ParseMobileXmlFile(ZTXmlEleParserHandler &handler, const ZTWPath &path);
