// The view resources of the element list palette, as data beside the plug-in's other views.
#pragma once

const char *ElementListViewResources();
// The element and article information palettes.
const char *InfoPaletteViewResources();
// The palettes of the current elements' articles, attributes and prices.
const char *ListPaletteViewResources();
