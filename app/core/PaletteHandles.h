// The handle of each palette that code outside its module reaches: its window id base and its
// number in the palette set, the values the palette itself is made with.
#pragma once

#include "app/core/PalettePtr.h"

using PalMobilePtr = PaletteHandle<0xAD443, 77>;
using PalSectionDocumentPtr = PaletteHandle<0xAD446, 78>;
using PalElementListPtr = PaletteHandle<0xAD4C9, 1>;
using PalImageBrowserPtr = PaletteHandle<0xAD4CF, 5>;
using PalPlacePtr = PaletteHandle<0xAD4D2, 6>;
using PalPriceListPtr = PaletteHandle<0xAD4DB, 8>;
using PalAttributeListPtr = PaletteHandle<0xAD4DC, 9>;
using PalArticleListPtr = PaletteHandle<0xAD4DD, 10>;
using PalCompTemplatePtr = PaletteHandle<0xAD4DE, 11>;
using PalLogListPtr = PaletteHandle<0xAD4E1, 13>;
using PalDebugPtr = PaletteHandle<0xAD4E2, 76>;
using PalJobListPtr = PaletteHandle<0xAD4E4, 15>;
using PalElementBrowserPtr = PaletteHandle<0xAD4E5, 16>;
using PalLogoPtr = PaletteHandle<0xAD4E6, 17>;
using PalAssignImagesPtr = PaletteHandle<0xAD4E8, 19>;
using PalEleDetailsAssignThumbsPtr = PaletteHandle<0xAD4F6, 26>;
using PalArticleInfoPtr = PaletteHandle<0xAD528, 66>;
using PalAutomatLogPtr = PaletteHandle<0xAD4F8, 28>;
using PalElementInfoPtr = PaletteHandle<0xAD4FC, 32>;
using PalTablePtr = PaletteHandle<0xAD4FD, 33>;
using PalElementLayoutsPtr = PaletteHandle<0xAD503, 38>;
using PalRasterPagesPtr = PaletteHandle<0xAD505, 39>;
using PalGridListPtr = PaletteHandle<0xAD507, 41>;
using PalCorrectPtr = PaletteHandle<0xAD508, 42>;
using PalStrikePtr = PaletteHandle<0xAD50A, 44>;
using PalDocPageListPtr = PaletteHandle<0xAD50B, 45>;
using PalIndexPtr = PaletteHandle<0xAD51A, 53>;
using PalIndexListPtr = PaletteHandle<0xAD51B, 54>;
using PalBoxNamePtr = PaletteHandle<0xAD51C, 55>;
using PalJobListDunkaPtr = PaletteHandle<0xAD521, 59>;
using PalEditAutomatJobsPtr = PaletteHandle<0xAD52A, 67>;
using PalLimitTextPtr = PaletteHandle<0xAD52F, 69>;
using PalPropertyEditPtr = PaletteHandle<0xAD53B, 71>;
using PalCompArtAssignListPtr = PaletteHandle<0xAD53D, 73>;
using PalTextXmlContentPtr = PaletteHandle<0xAD53F, 75>;
using PalLinkListPtr = PaletteHandle<0xAD54A, 4>;
using PalDocumentPtr = PaletteHandle<0xAD550, 81>;
// The automation's job palette.
using PalAutomatJobsPtr = PaletteHandle<0xAD4F7, 27>;
