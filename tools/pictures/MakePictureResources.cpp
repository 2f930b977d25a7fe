// Draws the module's small pictures with Magick++ and writes them as the C++ source of the
// module's picture table (platform/sys/ModuleImageResources.h): the PNG pictures 20000, 23135,
// those of the document palette's trees and lists (20025 to 20040, 23500 to 23510, 24003), the
// palette-set editor's tree (20050, 23585), the image browser's buttons, tree and markers, the
// element list palette's buttons and node kinds, the image-crop dialog's buttons, and
// of the common dialogs (29991, 29992, 29995 to 29998), and the bitmap 24000. The
// drawings are the system's own and free in content.
//
// Usage: vesk_make_pictures OUTPUT.cpp

#include <Magick++.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Picture {
    int id;
    int width;
    int height;
    const char *background;
    const char *ink;
};

// A framed square with a diagonal band: enough to tell the pictures apart by size and colour.
Magick::Image Draw(const Picture &p) {
    Magick::Image image(Magick::Geometry(p.width, p.height), Magick::Color(p.background));
    image.strokeColor(Magick::Color(p.ink));
    image.fillColor(Magick::Color("none"));
    image.strokeWidth(1);
    image.draw(Magick::DrawableRectangle(0, 0, p.width - 1, p.height - 1));
    image.strokeWidth(3);
    image.draw(Magick::DrawableLine(2, p.height - 3, p.width - 3, 2));
    return image;
}

void Bytes(std::ostringstream &out, const unsigned char *data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (i % 20 == 0)
            out << "\n   ";
        char hex[8];
        std::snprintf(hex, sizeof hex, " 0x%02x,", data[i]);
        out << hex;
    }
    out << "\n";
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    try {
        Magick::InitializeMagick(argv[0]);
        // The common dialogs' pictures: the login's logo, the "About" picture, and the error
        // dialog's icons for error, warning, question and information.
        // 20025 to 20040: the project trees' node icons; 23500, 23505, 23510: the document list's
        // correction pictures; 24003: the previews' default picture.
        const Picture pngs[] = {{20000, 32, 32, "#FFFFFF", "#1F4E79"},  {20025, 16, 16, "#FFFFFF", "#1F4E79"},
                                {20030, 16, 16, "#FFFFFF", "#2E7D32"},  {20035, 16, 16, "#FFFFFF", "#E69500"},
                                {20040, 16, 16, "#FFFFFF", "#00838F"},  {20050, 16, 16, "#FFFFFF", "#6A1B9A"},
                                {23135, 24, 16, "#F2F2F2", "#C00000"},
                                // The variant selection's variant types, the element list's attributes.
                                {20105, 16, 16, "#FFFFFF", "#AD1457"},  {23380, 16, 16, "#FFFFFF", "#455A64"},
                                {23500, 10, 10, "#FFFFFF", "#E2007A"},  {23505, 10, 10, "#F2F2F2", "#E2007A"},
                                {23510, 10, 10, "#FFFFFF", "#7A0042"},  {23585, 16, 16, "#FFFFFF", "#5D4037"},
                                {24003, 200, 150, "#F2F2F2", "#1F4E79"},
                                {29991, 200, 40, "#FFFFFF", "#1F4E79"}, {29992, 120, 60, "#FFFFFF", "#2E7D32"},
                                {29995, 32, 32, "#FFFFFF", "#C00000"},  {29996, 32, 32, "#FFFFFF", "#E69500"},
                                {29997, 32, 32, "#FFFFFF", "#1565C0"},  {29998, 32, 32, "#FFFFFF", "#00838F"},
                                // The image browser's bar and toggle buttons, its image tree's
                                // picture, and the thumbnails' two markers.
                                {20020, 20, 20, "#FFFFFF", "#1F4E79"},  {20080, 20, 20, "#FFFFFF", "#2E7D32"},
                                {20200, 20, 20, "#FFFFFF", "#C00000"},  {20305, 20, 20, "#FFFFFF", "#6A1B9A"},
                                {22905, 20, 20, "#FFFFFF", "#00838F"},  {22910, 20, 20, "#FFFFFF", "#E69500"},
                                {22920, 20, 20, "#FFFFFF", "#455A64"},  {22925, 20, 20, "#FFFFFF", "#AD1457"},
                                {22945, 20, 20, "#FFFFFF", "#1F4E79"},  {23000, 20, 20, "#FFFFFF", "#2E7D32"},
                                {23005, 20, 20, "#FFFFFF", "#C00000"},  {23010, 20, 20, "#FFFFFF", "#6A1B9A"},
                                {23020, 20, 20, "#FFFFFF", "#00838F"},  {23025, 20, 20, "#FFFFFF", "#E69500"},
                                {23030, 20, 20, "#FFFFFF", "#455A64"},  {23045, 20, 20, "#FFFFFF", "#AD1457"},
                                {23060, 20, 20, "#FFFFFF", "#1F4E79"},  {23065, 20, 20, "#FFFFFF", "#2E7D32"},
                                {23075, 20, 20, "#FFFFFF", "#C00000"},  {23085, 20, 20, "#FFFFFF", "#6A1B9A"},
                                {23090, 20, 20, "#FFFFFF", "#00838F"},  {23095, 20, 20, "#FFFFFF", "#E69500"},
                                {23100, 20, 20, "#FFFFFF", "#455A64"},  {23210, 20, 20, "#FFFFFF", "#AD1457"},
                                {23445, 20, 20, "#FFFFFF", "#1F4E79"},  {23540, 20, 20, "#FFFFFF", "#2E7D32"},
                                {23545, 20, 20, "#FFFFFF", "#C00000"},  {23575, 20, 20, "#FFFFFF", "#6A1B9A"},
                                {23815, 20, 20, "#FFFFFF", "#00838F"},  {23820, 20, 20, "#FFFFFF", "#E69500"},
                                {23975, 20, 20, "#FFFFFF", "#455A64"},  {30005, 20, 20, "#FFFFFF", "#AD1457"},
                                {20090, 16, 16, "#FFFFFF", "#2E7D32"},  {23115, 24, 24, "#FFFFFF", "#1565C0"},
                                {23185, 24, 24, "#FFFFFF", "#E69500"},
                                // The copy dialog's flat list: layout object, text with box, copy text, logo.
                                {20095, 16, 16, "#FFFFFF", "#1F4E79"},  {20110, 16, 16, "#FFFFFF", "#00838F"},
                                {20190, 16, 16, "#FFFFFF", "#E69500"},  {20100, 16, 16, "#FFFFFF", "#455A64"},
                                // The asset import palette's drive, file and spare node pictures, and
                                // its "Update tree" and "Deselect all" buttons.
                                {20065, 16, 16, "#FFFFFF", "#455A64"},  {20070, 16, 16, "#FFFFFF", "#1565C0"},
                                {20075, 16, 16, "#FFFFFF", "#AD1457"},  {23110, 20, 20, "#FFFFFF", "#1565C0"},
                                {23105, 20, 20, "#FFFFFF", "#2E7D32"},
                                // The placeholder tree's leaves.
                                {20195, 16, 16, "#FFFFFF", "#455A64"},
                                // The job dialogs: user, work group and attached document.
                                {23270, 16, 16, "#FFFFFF", "#1F4E79"},  {23275, 16, 16, "#FFFFFF", "#2E7D32"},
                                {23260, 16, 16, "#FFFFFF", "#6A1B9A"},  {23265, 16, 16, "#FFFFFF", "#00838F"},
                                // The debug palette's copy button (a green plus).
                                {23805, 16, 16, "#FFFFFF", "#2E7D32"},
                                // The copy-from-template dialog's page layouts.
                                {23520, 16, 16, "#FFFFFF", "#6A1B9A"},
                                // The mobile palette's content tree: main text, assets, gallery,
                                // overlays.
                                {23660, 16, 16, "#FFFFFF", "#1F4E79"},  {23665, 16, 16, "#FFFFFF", "#2E7D32"},
                                {23670, 16, 16, "#FFFFFF", "#E69500"},  {23675, 16, 16, "#FFFFFF", "#00838F"}};
        const Picture bitmap = {24000, 100, 70, "#FFFFFF", "#2E7D32"};
        // The element list palette's buttons in both states and its tree's node kinds, all 16 by 16.
        const int elementListIcons[] = {
            20005, 20010, 20015, 20020, 20200, 20205, 20215, 20220, 20225, 20230, 20235, 20240,
            20320, 20360, 20370, 20375, 20380, 20835, 20950, 22995, 23000, 23005, 23080, 23115,
            23120, 23140, 23150, 23180, 23185, 23280, 23285, 23290, 23385, 23390, 23395, 23400,
            23550, 23565, 23790, 23840, 29999, 30000, 30010, 30015, 30020, 30025};
        const char *const inks[] = {"#1F4E79", "#2E7D32", "#E69500", "#00838F", "#6A1B9A", "#C00000", "#455A64"};
        std::vector<Picture> all(std::begin(pngs), std::end(pngs));
        // A button the image browser shares keeps the browser's drawing: one picture per id.
        for (std::size_t i = 0; i < sizeof elementListIcons / sizeof elementListIcons[0]; ++i)
            if (std::none_of(all.begin(), all.end(), [&](const Picture &p) { return p.id == elementListIcons[i]; }))
                all.push_back({elementListIcons[i], 16, 16, "#FFFFFF", inks[i % (sizeof inks / sizeof inks[0])]});
        // The image-crop dialog's tool and frame buttons, 20 by 20 (23400 is shared).
        for (const int id : {23400, 23405, 23410, 23415, 23420, 23425, 23430, 23435, 23440})
            if (std::none_of(all.begin(), all.end(), [&](const Picture &p) { return p.id == id; }))
                all.push_back({id, 20, 20, "#FFFFFF", inks[(id / 5) % (sizeof inks / sizeof inks[0])]});
        // The element-layout editor's eight alignment buttons, for one line and several (+40), each
        // also as not selected (+145).
        for (int index = 0; index < 8; ++index)
            for (int lines : {0, 40})
                for (int unselected : {0, 145}) {
                    const int id = 23700 + index * 5 + lines + unselected;
                    if (std::none_of(all.begin(), all.end(), [&](const Picture &p) { return p.id == id; }))
                        all.push_back({id, 32, 32, unselected ? "#F2F2F2" : "#FFFFFF", inks[index % 7]});
                }

        std::ostringstream out;
        out << "// Generated at build time by tools/pictures/MakePictureResources.cpp; do not edit.\n"
               "#include \"platform/sys/ModuleImageResources.h\"\n\nnamespace psys {\nnamespace {\n";
        for (const Picture &p : all) {
            Magick::Image image = Draw(p);
            image.magick("PNG");
            // No time stamps: the same drawing gives the same bytes in every build.
            image.strip();
            image.defineValue("png", "exclude-chunk", "date,time");
            Magick::Blob blob;
            image.write(&blob);
            out << "\nconst unsigned char kPng" << p.id << "[] = {";
            Bytes(out, static_cast<const unsigned char *>(blob.data()), blob.length());
            out << "};\n";
        }
        {
            Magick::Image image = Draw(bitmap);
            std::vector<unsigned char> bgra(static_cast<std::size_t>(bitmap.width * bitmap.height * 4));
            image.write(0, 0, bitmap.width, bitmap.height, "BGRA", Magick::CharPixel, bgra.data());
            out << "\nconst unsigned char kBitmap" << bitmap.id << "[] = {";
            Bytes(out, bgra.data(), bgra.size());
            out << "};\n";
        }
        out << "\n} // namespace\n\nconst ModuleTypedResource kModuleTypedResources[] = {\n";
        for (const Picture &p : all)
            out << "    {kResourceTypePng, " << p.id << ", kPng" << p.id << ", sizeof kPng" << p.id << "},\n";
        out << "};\nconst std::size_t kModuleTypedResourceCount = " << all.size() << ";\n\n";
        out << "const ModuleBitmapResource kModuleBitmaps[] = {\n    {" << bitmap.id << ", " << bitmap.width << ", "
            << bitmap.height << ", 32, kBitmap" << bitmap.id << "},\n};\nconst std::size_t kModuleBitmapCount = 1;\n\n"
            << "} // namespace psys\n";

        const std::string text = out.str();
        {
            std::ifstream old(argv[1], std::ios::binary);
            std::stringstream had;
            had << old.rdbuf();
            if (old && had.str() == text)
                return 0;
        }
        std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
        file << text;
        return file ? 0 : 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
