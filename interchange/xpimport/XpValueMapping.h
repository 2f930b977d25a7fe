// The fixed translations of XPress-style values that have no one-to-one counterpart in the
// host: colour names, frame styles, arrowheads, corner shapes, languages and special
// characters. Free functions without state; the host ids they give are passed unchanged to the
// page-item, story and table drivers.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

// A colour definition of a document: its name and its value text ("QRGB..." or "QCMK...").
struct XpColorDefinition {
    ZTWString name;
    ZTWString valueText;
};

// The model (5 RGB, 6 CMYK) and component values of a parsed colour definition.
struct XpColorRecord {
    int32_t model = 0;
    std::vector<double> values;
};

// Host ids of the implementations the mapping names.
enum : int32_t {
    XpStrokeSolid = 0,
    XpStrokeDashed = 0x5A37,
    XpStrokeDotted = 0x5A38,
    XpStrokeDashDot = 0x5A3F,
    XpStrokeThinThin = 0xB007,
    XpStrokeThickThin = 0xB005,
    XpStrokeThinThick = 0xB006,
    XpStrokeThickThick = 0xB008,
    XpStrokeThinThickThin = 0xB009,
    XpStrokeThickThinThick = 0xB01A,
    XpLineEndArrow = 0x5A07,
    XpCornerRounded = 0x5A15,
    XpCornerInverseRounded = 0x5A16,
    XpCornerInset = 0x5A18,
};

// Renames an XPress colour name to the host swatch name (compared as 8-bit text in code page
// 1000, never through the locale). With definitions and a record, the definition of the name as
// given is parsed first: true when it gives RGB with three or CMYK with four values.
bool XpMapColorName(ZTWString &name, const std::vector<XpColorDefinition> *definitions = nullptr,
                    XpColorRecord *record = nullptr);

// Reads a "QRGB" (model 5) or "QCMK" (model 6) value text; false on any malformed value.
bool XpParseColorValues(const ZTWString &text, int32_t &model, std::vector<double> &values);

// Frame or rule style number to a host stroke type; false for an unsupported style.
bool XpMapFrameStyle(int32_t style, int32_t &strokeType);

// Arrowhead code (its low 8 bits) to the line-end ids of start and end; false when unsupported.
bool XpMapArrowEnds(int32_t code, int32_t &start, int32_t &end);

// Shapes 7 and 8 have a special corner effect; every other shape gives 0 and false.
bool XpMapCornerShape(uint8_t shape, int32_t &corner);

// Language number and name to the host language name (empty when nothing matches).
bool XpMapLanguage(int32_t number, const ZTWString &name, ZTWString &hostName);

// Special character code to the host character (0: dropped). A no-break flag is cleared when the
// character has a no-break form; the break kind and page-number kind start at 0.
char16_t XpMapSpecialChar(char16_t code, bool &noBreak, int32_t &breakKind, int32_t &pageNumberKind);
