#include "modules/fieldsui/PalPlace.h"

namespace placeholder_palette_views {

// The button bar, the label/popup pairs of the filter below it (the price-assignment pair last,
// hidden outside the Dunka edition) and the tree filling the rest.
constexpr const char kViews[] = "view 30010\n"
                                "panel 709842 class 0xAD003 frame 0 0 260 420 text \"Placeholders\"\n"
                                "  imagebutton 709909 frame 2 2 24 24\n"
                                "  imagebutton 709910 frame 26 2 48 24\n"
                                "  imagebutton 709911 frame 50 2 72 24\n"
                                "  imagebutton 709912 frame 74 2 96 24\n"
                                "  imagebutton 709913 frame 98 2 120 24\n"
                                "  imagebutton 709914 frame 122 2 144 24\n"
                                "  imagebutton 709915 frame 146 2 168 24\n"
                                "  imagebutton 709916 frame 170 2 192 24\n"
                                "  imagebutton 709917 frame 194 2 216 24\n"
                                "  imagebutton 709918 frame 218 2 240 24\n"
                                "  imagebutton 709919 frame 2 26 24 48\n"
                                "  statictext 709920 frame 4 52 90 68 text \"Variant\"\n"
                                "  popup 709921 frame 92 52 255 68\n"
                                "  statictext 709922 frame 4 73 90 89 text \"Element type\"\n"
                                "  popup 709923 frame 92 73 255 89\n"
                                "  statictext 709924 frame 4 94 90 110 text \"Article type\"\n"
                                "  popup 709925 frame 92 94 255 110\n"
                                "  statictext 709929 frame 4 115 90 131 text \"Asset type\"\n"
                                "  popup 709930 frame 92 115 255 131\n"
                                "  statictext 709926 frame 4 136 90 152 text \"Price assignment\"\n"
                                "  popup 709927 frame 92 136 255 152\n"
                                "  panel 709928 class 0xAD0FA frame 2 141 258 418\n"
                                "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n";

} // namespace placeholder_palette_views

const char *PlaceholderPaletteViewResources() {
    return placeholder_palette_views::kViews;
}
