// The merge of one export run into what the previous runs left in the export tree: the media
// entry into the media list, and the catalogue's new descriptor, section, page and elements into
// the stored descriptors of its media file. Nodes are found by their key columns.
#pragma once

#include <cstdint>

class VeskMobileDescriptor;
class VeskMobileMedia;
class VeskMobileMediaList;
class VeskMobileNews;
class VeskMobilePage;
class VeskMobilePinboardPage;
class VeskMobileShop;
class VeskMobileShopLevel;
class VeskMobileSection;
class ZTKeyArr;
class ZTObjArr;

// A media entry not in the list goes to its front; an entry that differs takes the new values in
// its place; an equal one stays. 0 or 0x70019.
[[nodiscard]] int32_t MergeMobileMedia(VeskMobileMediaList &list, const VeskMobileMedia &media);

// The new descriptor with its section and page into the stored descriptors. A catalogue not
// stored yet is added whole; a stored one takes the new header only and keeps the rest, gains
// the section or refreshes it (its new assets added by their file name, the page replaced or
// added, and the pages at the document's first page whose variant type is in `dropVariantTypes`
// removed), and its elements are replaced or added. 0 or 0x70019.
[[nodiscard]] int32_t MergeMobileDescriptor(ZTObjArr &stored, VeskMobileDescriptor &descriptor,
                                            VeskMobileSection &section, VeskMobilePage &page,
                                            const ZTKeyArr &dropVariantTypes, int32_t firstPage);

// Element nodes into a stored element list: one of the same element (key and variant type) takes
// the new values in its place, another is appended. 0 or 0x70019.
[[nodiscard]] int32_t MergeMobileElements(ZTObjArr &stored, const ZTObjArr &elements);

// A shop's new level among the stored levels: appended when its key is new, taking all the new
// values when it differs, else left alone. 0 or 0x70019.
[[nodiscard]] int32_t MergeMobileShopLevel(VeskMobileShop &shop, const VeskMobileShopLevel &level);

// A pinboard page into the news' pinboard of its type (made when missing): the stored page with
// the same image (the asset's image key) takes the new page's values when it differs, another
// image's page is appended. 0 or 0x70019.
[[nodiscard]] int32_t MergeMobilePinboardPage(VeskMobileNews &news, int32_t type, const VeskMobilePinboardPage &page);

// The multimedia links (mlk rows) of a pinboard element that give pinboard pages: with a link of
// type 6 (pad, all) present, the links of types 2 and 3 (pad portrait and landscape) go.
void DropSuppressedPinboardLinks(ZTObjArr &links);
