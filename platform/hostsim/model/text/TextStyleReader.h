// What a story sets for its characters and paragraphs, as the real-font composer and the output
// read it: a character's own attributes, then its character style and the styles it is based on,
// then its paragraph's own attributes and paragraph styles.
//
// Character: the family (0x1B2B, a family of the document's font list) and style (0x1B02), size
// (0x1B03), horizontal scale (0x1B06, 1 is 100 %), tracking (0x1B0B, in ems), baseline shift
// (0x1B10, up), leading (0x1B1B, auto when not above 0), fill colour (0x1B01, a swatch) and tint
// (0x1B42, the swatch's own when below 0), underline (0x1B2A) and strike-through (0x1B3D).
// Paragraph: alignment (0x1B7E: 0 left, 1 centre, 2 right, 3 to 6 justified with the last line
// left, justified, centred or right), left, right and first-line indents (0x1B16, 0x1B17, 0x1B18).
#pragma once

#include <string>

#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

class IStoryStyleRuns;
class IPMUnknown;

namespace hostsim {

struct CharacterLook {
    std::string family; // empty when none is set
    std::string style;
    double size = kPointSize;
    double horizontalScale = 1.0;
    double tracking = 0;
    double baselineShift = 0;
    double leading = 0;
    UID color = kInvalidUID; // black when none is set
    double tint = -1;
    bool underline = false;
    bool strikeThrough = false;
    // The line height the character asks for: its leading, else 120 % of its size.
    double LineHeight() const { return leading > 0 ? leading : 1.2 * size; }
};

struct ParagraphLook {
    int32_t alignment = 0;
    double leftIndent = 0, rightIndent = 0, firstLineIndent = 0;
};

class TextStyleReader {
public:
    TextStyleReader(IDataBase *db, UID story);
    ~TextStyleReader();
    TextStyleReader(const TextStyleReader &) = delete;
    TextStyleReader &operator=(const TextStyleReader &) = delete;
    CharacterLook Character(int32_t position) const;
    ParagraphLook Paragraph(int32_t position) const;

private:
    // The first value of the class on the strands (characters first when asked), as the interface.
    IPMUnknown *Query(int32_t position, ClassID cls, PMIID iid, bool characters) const;
    double Real(int32_t position, ClassID cls, double fallback, bool characters) const;
    IDataBase *fDB;
    IStoryStyleRuns *fCharacters = nullptr;
    IStoryStyleRuns *fParagraphs = nullptr;
};

} // namespace hostsim
