// A demo document as text: where the store keeps it, its spreads with the master of their pages,
// its masters, its frames and the slugs on the document and its frames. One statement a line,
// words separated by blanks, "#" to the end of a line a comment:
//
//   file <doc|templ> <file key> <version>           the store's file type folder, key and version
//   master <name> <pages>                          a master spread
//   spread <pages> [<master name>]                 the next spread, its pages showing that master
//   frame <page> <text|graphic> <left> <top> <right> <bottom>   in the page's own coordinates
//   document-slug <dok> <dva> <dvf> <kav> <version>
//   template-slug <vgb> <version> <generation>
//   component-slug <kom> <pro> <kav> <kyp> <type> <version>      on the frame just above
//   component-mark <kom> <pro> <kav> <version>     over the whole text of the text frame just above:
//                                                  the component of that element the text shows
//   image-slug <bld> <image type> <version>        on the graphic frame just above: the asset the
//                                                  pictures module loads into it
//   image-file <path>                              the file at that path inside the store (no
//                                                  ".." part) placed into the graphic frame just
//                                                  above, which carries an image slug, as the
//                                                  pictures module places an asset's file
//   text <size> <family> <words...>                a run of the text frame just above, set in that
//                                                  font family ("_" for a blank) and size in points;
//                                                  each run of a frame is a paragraph of its own
//   placeholder <kind> <field>                     the run just above marked as the placeholder of
//                                                  that field kind and field (one character each),
//                                                  its text what the document was saved with
//
// Pages are numbered from 1 through the spreads in their order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DemoDocumentDescription {
public:
    struct Master {
        std::string name;
        int32_t pages = 0;
    };
    struct Spread {
        int32_t pages = 0;
        std::string master; // empty: no master applied
    };
    struct ComponentSlug {
        int32_t kom = 0, pro = 0, kav = 0, kyp = 0;
        int16_t type = 0, version = 0;
    };
    struct ComponentMark {
        int32_t kom = 0, pro = 0, kav = 0;
        int16_t version = 0;
    };
    struct ImageSlug {
        int32_t bld = 0;
        int16_t type = 0, version = 0;
    };
    struct TextRun {
        double size = 0;
        std::string family;
        std::string text;
        char placeholderKind = 0, placeholderField = 0; // 0: plain text
    };
    struct Frame {
        int32_t page = 0;
        bool text = false;
        double left = 0, top = 0, right = 0, bottom = 0;
        bool hasComponent = false;
        ComponentSlug component;
        bool hasComponentMark = false;
        ComponentMark componentMark;
        bool hasImage = false;
        ImageSlug image;
        // Inside the store as read; the maker puts the store in front before the build.
        std::string imageFile;
        std::vector<TextRun> runs;
    };

    // False with the line number and what is wrong in error; nothing half read is kept.
    bool Read(const std::string &text, std::string &error);

    int32_t PageCount() const;

    std::string fileType; // "doc" (layout, file type 0) or "templ" (template, file type 1)
    int32_t fileKey = 0;
    int32_t fileVersion = 0;
    std::vector<Master> masters;
    std::vector<Spread> spreads;
    std::vector<Frame> frames;
    bool hasDocumentSlug = false;
    int32_t dok = 0, dva = 0, dvf = 0, kav = 0;
    int16_t documentVersion = 0;
    bool hasTemplateSlug = false;
    int32_t vgb = 0;
    int16_t templateVersion = 0, templateGeneration = 0;
};
