// The module messages the current context posts, by what changed. Each carries the new value
// as its payload (a KeyMessage, a DataSetArrMessage or the context record itself), except
// 1024 and 1077, which carry none.
#pragma once

#include <cstdint>

namespace ContextMessage {
constexpr int32_t DocumentFile = 1000;
constexpr int32_t CatalogVariant = 1001;
constexpr int32_t TemplateDocument = 1009;
constexpr int32_t ComponentsFromSelection = 1022;
constexpr int32_t CorrectionsFromSelection = 1023;
constexpr int32_t SelectedPageItem = 1024;
constexpr int32_t Products = 1025;
constexpr int32_t Components = 1029;
constexpr int32_t Articles = 1032;
constexpr int32_t Attributes = 1035;
constexpr int32_t Images = 1037;
constexpr int32_t Catchwords = 1038;
constexpr int32_t Prices = 1040;
constexpr int32_t CompTemplates = 1043;
constexpr int32_t CompTemplateContext = 1047;
constexpr int32_t CatalogVariantType = 1053;
constexpr int32_t LogoContext = 1054;
constexpr int32_t Corrections = 1063;
constexpr int32_t ElementLayouts = 1065;
constexpr int32_t ElementLayoutContext = 1067;
constexpr int32_t PageLayouts = 1068;
constexpr int32_t RasterPageContext = 1071;
constexpr int32_t DocumentPage = 1072;
constexpr int32_t TableContext = 1074;
constexpr int32_t InternetTextContext = 1075;
constexpr int32_t PaletteSet = 1077;
constexpr int32_t OverlayLinks = 1079;
constexpr int32_t Language = 1109;
} // namespace ContextMessage
