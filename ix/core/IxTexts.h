// Text ids of the framework's text blocks: (block << 16) | text id. Block 2 holds its messages
// (captions, command and unit names); its errors, block 10, are in ix/objects/IxErrors.h. Every
// code has its text in the text resources.
#pragma once

#include "ix/objects/IxErrors.h"

#include <cstdint>

namespace IxMsg {

// The upper 16 bits of each id below.
constexpr int32_t BLOCK = 2;

// Text id 1 of block 2: (2 << 16) | 1 = 0x20001. The numbers have to agree with the text
// resources, so an id keeps its value even when entries are regrouped here.
constexpr int32_t INVALID = 0x20001;
constexpr int32_t YES = 0x20002;
constexpr int32_t NO = 0x20003;
constexpr int32_t OK = 0x20004;
constexpr int32_t CANCEL = 0x20005;
// The constructors of the three clean-up commands look up their captions with this id and the next
// two.
constexpr int32_t CMD_REMOVEOBJECTS = 0x20006;
constexpr int32_t CMD_REMOVELEGACYOBJECTS = 0x20007;
constexpr int32_t CMD_REPAREOBJECTS = 0x20008;
// The ids run on without a gap from FILE1 to FILE6, so FILE1 + 5 is 0x2000E. One further is
// already ASK_OPENXQPFILE6, so this arithmetic must stop at 6.
constexpr int32_t ASK_OPENINDESIGNFILE1 = 0x20009;
constexpr int32_t ASK_OPENINDESIGNFILE2 = 0x2000A;
constexpr int32_t ASK_OPENINDESIGNFILE3 = 0x2000B;
constexpr int32_t ASK_OPENINDESIGNFILE4 = 0x2000C;
constexpr int32_t ASK_OPENINDESIGNFILE5 = 0x2000D;
constexpr int32_t ASK_OPENINDESIGNFILE6 = 0x2000E;
// Consecutive from 6 to 10: for 10, 0x2000F + (10 - 6) = 0x20013.
constexpr int32_t ASK_OPENXQPFILE6 = 0x2000F;
constexpr int32_t ASK_OPENXQPFILE7 = 0x20010;
constexpr int32_t ASK_OPENXQPFILE8 = 0x20011;
constexpr int32_t ASK_OPENXQPFILE9 = 0x20012;
constexpr int32_t ASK_OPENXQPFILE10 = 0x20013;
// Eight unit names, text ids 20 to 27 (0x14 to 0x1B).
constexpr int32_t UNIT_CENTIMETERS = 0x20014;
constexpr int32_t UNIT_CICEROS = 0x20015;
constexpr int32_t UNIT_CUBITS = 0x20016;
constexpr int32_t UNIT_INCHES = 0x20017;
constexpr int32_t UNIT_INCHES_DEC = 0x20018;
constexpr int32_t UNIT_MILLIMETERS = 0x20019;
constexpr int32_t UNIT_PICAS = 0x2001A;
constexpr int32_t UNIT_POINTS = 0x2001B;
constexpr int32_t CLOSE = 0x2001C;
constexpr int32_t PRINT = 0x2001D;
constexpr int32_t NEW = 0x2001E;
constexpr int32_t RENAME = 0x2001F;
// The Windows header winnt.h defines a macro DELETE, which would replace this name if it were
// included earlier.
constexpr int32_t DELETE = 0x20020;
constexpr int32_t EDIT = 0x20021;
constexpr int32_t VISIBLE = 0x20022;
constexpr int32_t MOVE_RIGHT = 0x20023;
constexpr int32_t MOVE_LEFT = 0x20024;
constexpr int32_t DUPLICATE = 0x20025;
constexpr int32_t DOTS = 0x20026;
constexpr int32_t FONTNAME = 0x20027;
constexpr int32_t FONTSIZE = 0x20028;
constexpr int32_t COLOR = 0x20029;
constexpr int32_t SHADE = 0x2002A;
constexpr int32_t HSCALE = 0x2002B;
constexpr int32_t VSCALE = 0x2002C;
constexpr int32_t TRACKING = 0x2002D;
constexpr int32_t BASELINE_OFFSET = 0x2002E;
constexpr int32_t CHAR_STYLENAME = 0x2002F;
constexpr int32_t PARA_STYLENAME = 0x20030;
constexpr int32_t FONTFACE = 0x20031;
constexpr int32_t LANGUAGE = 0x20032;
constexpr int32_t GLIGATUREN = 0x20033;
constexpr int32_t OTF_CONTEXTUAL = 0x20034;
constexpr int32_t OTF_PROPORTIONAL = 0x20035;
// The ATT_ names fill 0x20036 to 0x20042 without a gap, thirteen ids.
constexpr int32_t ATT_PLAIN = 0x20036;
constexpr int32_t ATT_BOLD = 0x20037;
constexpr int32_t ATT_ITALIC = 0x20038;
constexpr int32_t ATT_UNDERLINE = 0x20039;
constexpr int32_t ATT_WORDUNDERLINE = 0x2003A;
constexpr int32_t ATT_STRIKETHRU = 0x2003B;
constexpr int32_t ATT_OUTLINE = 0x2003C;
constexpr int32_t ATT_SHADOW = 0x2003D;
constexpr int32_t ATT_ALLCAPS = 0x2003E;
constexpr int32_t ATT_SMALLCAPS = 0x2003F;
constexpr int32_t ATT_SUPERSCRIPT = 0x20040;
constexpr int32_t ATT_SUBSCRIPT = 0x20041;
constexpr int32_t ATT_SUPERIOR = 0x20042;
// These four continue the ASK_OPENINDESIGNFILE names but not their numbers: they follow the last
// attribute, so they cannot be reached by counting on from FILE6.
constexpr int32_t ASK_OPENINDESIGNFILE55 = 0x20043;
constexpr int32_t ASK_OPENINDESIGNFILECC = 0x20044;
constexpr int32_t ASK_OPENINDESIGNFILECC2014 = 0x20045;
// The highest id in use here; the next unused one is 0x20047.
constexpr int32_t ASK_OPENINDESIGNFILECC2015 = 0x20046;

} // namespace IxMsg
