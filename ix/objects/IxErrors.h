// Result codes of the framework's text block 10 ("RuRar errors"): (block << 16) | text id. They
// sit in the framework's lowest library so that every library above returns them by name; every
// code has its text in the text resources.
#pragma once

#include <cstdint>

namespace IxErr {

constexpr int32_t BLOCK = 10;

constexpr int32_t INVALID = 0xA0001;
constexpr int32_t STARTDIALOG = 0xA0002;
constexpr int32_t OPENDOC = 0xA0003;
constexpr int32_t MARKOVERLAP = 0xA0004;
constexpr int32_t NOMARKOVERLAP = 0xA0005;
constexpr int32_t PLACEIMAGE = 0xA0006;
constexpr int32_t COMMAND_SEQUENCE_PENDING = 0xA0007;
constexpr int32_t COMMAND_SEQUENCE_FAILED = 0xA0008;
constexpr int32_t ID_NULL = 0xA0009;
constexpr int32_t ID_TYPE_MISMATCH = 0xA000A;
constexpr int32_t LAYDONTMATCH = 0xA000B;
constexpr int32_t CANNOT_OPENXPRESSFILE4 = 0xA000C;
constexpr int32_t CANNOT_OPENXPRESSFILE5 = 0xA000D;
constexpr int32_t CANNOT_OPENXPRESSFILE6 = 0xA000E;
constexpr int32_t CANNOT_OPENXPRESSFILE7 = 0xA000F;
constexpr int32_t CANNOT_OPENXPRESSFILE8 = 0xA0010;
constexpr int32_t CANNOT_OPENXPRESSFILE9 = 0xA0011;
constexpr int32_t CANNOT_OPENXPRESSFILE10 = 0xA0012;
constexpr int32_t CANNOT_OPENINDESIGNFILE1 = 0xA0013;
constexpr int32_t CANNOT_OPENINDESIGNFILE2 = 0xA0014;
constexpr int32_t CANNOT_OPENINDESIGNFILE3 = 0xA0015;
constexpr int32_t CANNOT_OPENINDESIGNFILE4 = 0xA0016;
constexpr int32_t CANNOT_OPENINDESIGNFILE5 = 0xA0017;
constexpr int32_t CANNOT_OPENINDESIGNFILE55 = 0xA0018;
constexpr int32_t CANNOT_OPENINDESIGNFILE6 = 0xA0019;
constexpr int32_t CANNOT_OPENINDESIGNFILECC = 0xA001A;
constexpr int32_t CANNOT_OPENINDESIGNFILECC2014 = 0xA001B;
constexpr int32_t CANNOT_OPENINDESIGNFILECC2015 = 0xA001C;
constexpr int32_t PDF_SETTING_NOTEXIST = 0xA001D;
constexpr int32_t PDF_CREATE = 0xA001E;
constexpr int32_t PDF_CREATE_STYLE = 0xA001F;
constexpr int32_t POSTSCRIPT_SETTING_NOTEXIST = 0xA0020;
constexpr int32_t POSTSCRIPT_CREATE = 0xA0021;
constexpr int32_t POSTSCRIPT_PRESET_IMPORT = 0xA0022;
constexpr int32_t MISSING_FONT = 0xA0023;
constexpr int32_t MISSING_CHARSTYLE = 0xA0024;
constexpr int32_t MISSING_PARASTYLE = 0xA0025;
constexpr int32_t MISSING_COLOR = 0xA0026;
constexpr int32_t MISSING_TABLESTYLE = 0xA0027;
constexpr int32_t MISSING_OBJECTSTYLESTYLE = 0xA0028;
constexpr int32_t MISSING_HANDJ = 0xA0029;
constexpr int32_t MISSING_FRAMESTYLE = 0xA002A;
constexpr int32_t AUTO_RUNAROUND = 0xA002B;
constexpr int32_t PAGE_MOVE = 0xA002C;
constexpr int32_t LOCKED_LAYER = 0xA002D;
constexpr int32_t SWF_CREATE = 0xA002E;
constexpr int32_t PUTINTODOC_CONTINUE = 0xA002F;
// A step that needs the front layout found none, however often it waited.
constexpr int32_t NO_LAYOUT_CONTEXT = 0xA0030;

} // namespace IxErr
