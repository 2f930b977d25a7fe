/*
 * Stores, copies and compares placeholder marks, whose type character decides which members are
 * stored. A type is mapped to a layout, by one function for the stream and a narrower one for XML;
 * the layout gives an ordered member list, and one template walks that list with a functor for the
 * format and direction. The extension key stands outside the lists and is handled by the stream
 * methods alone. Turning a mark into its table variant changes only the type character.
 */
#include "host/values/records/PlhMark.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/io/xml/IXMLAttrReader.h"
#include "base/io/xml/IXMLAttrWriter.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"
#include "managers/sql/VeskNGErrors.h"

namespace {

// Which members follow the two characters, by placeholder type.
enum class PlhLayout {
    // A type that is not accepted. Callers must test for it themselves, since MembersOf gives it
    // the same empty list as None.
    Unknown,
    None,
    Group,
    Article,
    ArticlePrice,
    DocumentPage,
    Price,
    ArticleGroup,
    Attribute,
    AttributeArticle,
    TableFormat,
    IKey,
    Table
};

// The mapping is part of the stored format: moving a character to another case changes how many
// bytes are read for it, and whatever follows would be read from the wrong place. A fresh mark's
// type is the character of value 0, not '0', so it is Unknown and the mark cannot be written.
PlhLayout PlhStreamLayout(char type) {
    switch (type) {
    case '#':
    case '0':
    case '1':
    case '2':
    case '7':
    case ':':
    case ';':
    case '<':
    case '@':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'c':
    case 'd':
    case 'e':
    case 'f':
    case 'I':
    case 'L':
        return PlhLayout::None;
    case '+':
    case ',':
    case '-':
        return PlhLayout::Group;
    case '3':
    case '=':
    case 'l':
        return PlhLayout::Article;
    case '4':
    case '>':
        return PlhLayout::ArticlePrice;
    case '6':
        return PlhLayout::DocumentPage;
    case '8':
        return PlhLayout::Price;
    case '9':
        return PlhLayout::ArticleGroup;
    case 'A':
    case 'a':
    case 'g':
        return PlhLayout::Attribute;
    case 'B':
    case 'b':
    case 'h':
        return PlhLayout::AttributeArticle;
    case 'T':
        return PlhLayout::TableFormat;
    case 'i':
        return PlhLayout::IKey;
    case 't':
        return PlhLayout::Table;
    default:
        // Characters above 127 are negative here and land in this branch as well.
        return PlhLayout::Unknown;
    }
}

// The XML form knows neither the table variants nor I, L and i.
PlhLayout PlhXmlLayout(char type) {
    switch (type) {
    case ',':
    case ':':
    case ';':
    case '<':
    case '=':
    case '>':
    case '@':
    case 'I':
    case 'L':
    case 'i':
        return PlhLayout::Unknown;
    default:
        // Types not listed above fall through to the stream's mapping, so 'l' and 't' stay
        // accepted although they are lower case.
        return type >= 'a' && type <= 'h' ? PlhLayout::Unknown : PlhStreamLayout(type);
    }
}

// One member after the two characters: a 32-bit or a 16-bit number or a text, with its XML name.
struct PlhMember {
    const char *name;
    // One of the three pointers is set, and it fixes the value's width; TransferMembers takes a
    // member without a number pointer as text.
    int32_t PlhMark::*longValue = nullptr;
    int16_t PlhMark::*shortValue = nullptr;
    ZTWString PlhMark::*text = nullptr;
};

constexpr PlhMember Long(const char *name, int32_t PlhMark::*member) {
    return {name, member, nullptr, nullptr};
}
constexpr PlhMember Short(const char *name, int16_t PlhMark::*member) {
    return {name, nullptr, member, nullptr};
}
constexpr PlhMember Text(const char *name, ZTWString PlhMark::*member) {
    return {name, nullptr, nullptr, member};
}

// The members of a layout, in stream and XML order; what the stream, the XML form, the reads
// and the writes all go by.
struct PlhMembers {
    int32_t count = 0;
    PlhMember members[3] = {};
};

// The order within a list is the byte order of the stream. For type '4' artkeyi comes before
// prsnums, both 32-bit; swapping them would still round-trip, but marks already stored would read
// back with the two values exchanged.
PlhMembers MembersOf(PlhLayout layout) {
    switch (layout) {
    case PlhLayout::Unknown:
    case PlhLayout::None:
        return {};
    case PlhLayout::Group:
        return {1, {Short("progrp", &PlhMark::progrp)}};
    case PlhLayout::Article:
        return {1, {Long("artkeyi", &PlhMark::artkeyi)}};
    case PlhLayout::ArticlePrice:
        return {2, {Long("artkeyi", &PlhMark::artkeyi), Long("prsnums", &PlhMark::prsnums)}};
    case PlhLayout::DocumentPage:
        return {2, {Long("dokkeyi", &PlhMark::dokkeyi), Short("pagsnrs", &PlhMark::pagsnrs)}};
    case PlhLayout::Price:
        return {1, {Long("prsnums", &PlhMark::prsnums)}};
    case PlhLayout::ArticleGroup:
        return {2, {Long("artkeyi", &PlhMark::artkeyi), Short("prsgrp", &PlhMark::prsgrp)}};
    case PlhLayout::Attribute:
        return {1, {Long("ftykeyi", &PlhMark::ftykeyi)}};
    case PlhLayout::AttributeArticle:
        return {2, {Long("ftykeyi", &PlhMark::ftykeyi), Long("artkeyi", &PlhMark::artkeyi)}};
    case PlhLayout::TableFormat:
        return {1, {Long("tbfkeyi", &PlhMark::tbfkeyi)}};
    case PlhLayout::IKey:
        return {1, {Long("ikey", &PlhMark::ikey)}};
    case PlhLayout::Table:
        return {
            3,
            {Long("tbfkeyi", &PlhMark::tbfkeyi), Long("tblsel", &PlhMark::tblsel), Text("tblpar", &PlhMark::tblpar)}};
    }
    return {};
}

// Every member of the layout through io, in order, until the first failure: the one routine
// that the stream and the XML form read and write with (Mark is const for the writes).
template <class Mark, class IO> int32_t TransferMembers(Mark &mark, PlhLayout layout, IO &&io) {
    const PlhMembers list = MembersOf(layout);
    int32_t rc = 0;
    for (int32_t n = 0; rc == 0 && n < list.count; ++n) {
        const PlhMember &m = list.members[n];
        // The type of the selected member picks the functor's overload, so an int16_t takes the
        // 16-bit call and an int32_t the 32-bit one.
        rc = m.longValue    ? io(m.name, mark.*m.longValue)
             : m.shortValue ? io(m.name, mark.*m.shortValue)
                            : io(m.name, mark.*m.text);
    }
    return rc;
}

// The stream's and the XML form's reads and writes of one member, by its type.
struct StreamIn {
    IxReader &reader;
    int32_t operator()(const char *, int32_t &v) const { return reader.ReadInt(v); }
    int32_t operator()(const char *, int16_t &v) const { return reader.ReadShort(v); }
    int32_t operator()(const char *, ZTWString &v) const { return reader.ReadWString(v); }
};
struct StreamOut {
    IxWriter &writer;
    int32_t operator()(const char *, int32_t v) const { return writer.WriteInt(v); }
    int32_t operator()(const char *, int16_t v) const { return writer.WriteShort(v); }
    int32_t operator()(const char *, const ZTWString &v) const { return writer.WriteWString(v); }
};
// A member the source leaves out keeps its value.
struct XmlIn {
    IXMLAttrReader &source;
    // The reader's result is dropped and 0 returned, so a missing attribute does not end the loop
    // in TransferMembers and the later ones are still read.
    int32_t operator()(const char *name, int32_t &v) const { return (void)source.ReadLong(name, v), 0; }
    int32_t operator()(const char *name, int16_t &v) const { return (void)source.ReadShort(name, v), 0; }
    int32_t operator()(const char *name, ZTWString &v) const { return (void)source.ReadWString(name, v), 0; }
};
struct XmlOut {
    IXMLAttrWriter &target;
    int32_t operator()(const char *name, int32_t v) const { return target.WriteLong(name, v); }
    int32_t operator()(const char *name, int16_t v) const { return target.WriteShort(name, v); }
    int32_t operator()(const char *name, const ZTWString &v) const { return target.WriteWString(name, v); }
};

bool PlhFieldIn(char field, char first, char last) {
    return field >= first && field <= last;
}

} // namespace

PlhMark::PlhMark(char plhtype, char plhfield) : IxStorageData(kStorageType) {
    // Reset has to come first, as it would wipe the two characters given. The parameters hide the
    // members of the same name, hence this-> below.
    Reset();
    this->plhtype = plhtype;
    this->plhfield = plhfield;
}

PlhMark::PlhMark(const PlhMark &other) : IxStorageData(kStorageType) {
    Reset();
    *this = other;
}

PlhMark &PlhMark::operator=(const PlhMark &other) {
    if (this == &other)
        return *this;
    IxStorageData::operator=(other);
    // The members are listed by hand here, in operator== and in Reset; a new one belongs in all
    // three, and in MembersOf if it is to be stored.
    plhtype = other.plhtype;
    plhfield = other.plhfield;
    dokkeyi = other.dokkeyi;
    prokeyi = other.prokeyi;
    artkeyi = other.artkeyi;
    prsnums = other.prsnums;
    prsgrp = other.prsgrp;
    ikey = other.ikey;
    ftykeyi = other.ftykeyi;
    extkey = other.extkey;
    iextkey = other.iextkey;
    pagsnrs = other.pagsnrs;
    tbfkeyi = other.tbfkeyi;
    tblsel = other.tblsel;
    tblpar = other.tblpar;
    progrp = other.progrp;
    return *this;
}

PlhMark::~PlhMark() = default;

// Compares members the type does not store as well, and prokeyi, which no layout lists: a mark
// with prokeyi 7 differs from the one read back from its stream, where prokeyi is 0.
bool PlhMark::operator==(const PlhMark &other) const {
    return plhtype == other.plhtype && plhfield == other.plhfield && dokkeyi == other.dokkeyi &&
           prokeyi == other.prokeyi && artkeyi == other.artkeyi && prsnums == other.prsnums && prsgrp == other.prsgrp &&
           ikey == other.ikey && ftykeyi == other.ftykeyi && extkey == other.extkey && iextkey == other.iextkey &&
           pagsnrs == other.pagsnrs && tbfkeyi == other.tbfkeyi && tblsel == other.tblsel && tblpar == other.tblpar &&
           progrp == other.progrp;
}

void PlhMark::Reset() {
    plhtype = 0;
    plhfield = 0;
    dokkeyi = 0;
    prokeyi = 0;
    artkeyi = 0;
    prsnums = 0;
    prsgrp = 0;
    ikey = 0;
    ftykeyi = 0;
    extkey = 0;
    iextkey = 0;
    pagsnrs = 0;
    tbfkeyi = 0;
    tblsel = 0;
    tblpar.Empty();
    // The unset value is -1 here, so a mark that differs from a fresh one only by progrp 0 is not
    // default.
    progrp = -1;
}

bool PlhMark::IsDefault() const {
    return *this == PlhMark();
}

// Type 'B' with field '_' reads ftykeyi, artkeyi and then extkey; with another field it ends after
// artkeyi. After an error the mark keeps what was read up to then.
int32_t PlhMark::ReadMembers(IxReader &reader) {
    Reset();
    int32_t rc = 0;
    if ((rc = reader.ReadChar(plhtype)) != 0 || (rc = reader.ReadChar(plhfield)) != 0)
        return rc;
    const PlhLayout layout = PlhStreamLayout(plhtype);
    if (layout == PlhLayout::Unknown)
        return VESKNGERR_PLH_STRUCT;
    rc = TransferMembers(*this, layout, StreamIn{reader});
    if (rc != 0 || plhfield != kExtensionField)
        return rc;
    // Types 'i' and 'I' keep the extension key in iextkey, the others in extkey. WriteMembers and
    // GetFieldTypeKey choose the same way; the three must agree, or a key would be read into one
    // member and written from the other.
    return reader.ReadInt(plhtype == 'i' || plhtype == 'I' ? iextkey : extkey);
}

int32_t PlhMark::WriteMembers(IxWriter &writer) {
    int32_t rc = 0;
    if ((rc = writer.WriteChar(plhtype)) != 0 || (rc = writer.WriteChar(plhfield)) != 0)
        return rc;
    // Both characters are already in the output when a type is refused here.
    const PlhLayout layout = PlhStreamLayout(plhtype);
    if (layout == PlhLayout::Unknown)
        return VESKNGERR_PLH_STRUCT;
    rc = TransferMembers(*this, layout, StreamOut{writer});
    if (rc != 0 || plhfield != kExtensionField)
        return rc;
    return writer.WriteInt(plhtype == 'i' || plhtype == 'I' ? iextkey : extkey);
}

int32_t PlhMark::WriteAttributes(IXMLAttrWriter &target) const {
    int32_t rc = 0;
    if ((rc = target.WriteChar("plhtype", plhtype)) != 0 || (rc = target.WriteChar("plhfield", plhfield)) != 0)
        return rc;
    // A mark that WriteMembers accepts can fail here, as every variant made by MakeTableVariant
    // does.
    const PlhLayout layout = PlhXmlLayout(plhtype);
    if (layout == PlhLayout::Unknown || layout == PlhLayout::IKey)
        return VESKNGERR_PLH_STRUCT;
    return TransferMembers(*this, layout, XmlOut{target});
}

// Does not start from Reset as ReadMembers does: the extension keys and the members outside the
// layout keep what the mark held before.
int32_t PlhMark::ReadAttributes(IXMLAttrReader &source) {
    // The character reads give 0 for a missing value or one longer than a character, and 0
    // is no placeholder type.
    ZTDiscard(source.ReadChar("plhtype", plhtype), "a missing attribute leaves the member's default");
    ZTDiscard(source.ReadChar("plhfield", plhfield), "a missing attribute leaves the member's default");
    const PlhLayout layout = PlhXmlLayout(plhtype);
    if (layout == PlhLayout::Unknown || layout == PlhLayout::IKey)
        return VESKNGERR_PLH_STRUCT;
    return TransferMembers(*this, layout, XmlIn{source});
}

int32_t PlhMark::GetFieldTypeKey() const {
    switch (plhtype) {
    case 'A':
    case 'B':
    case 'a':
    case 'b':
    case 'g':
    case 'h':
        // Decided before the field is looked at: type 'A' with field '_' gives ftykeyi, although
        // its stream carries an extkey too.
        return ftykeyi;
    default:
        break;
    }
    if (plhfield != kExtensionField)
        return 0;
    return plhtype == 'i' || plhtype == 'I' ? iextkey : extkey;
}

// Each variant has the same stream layout as the type it replaces, '4' and '>' both ArticlePrice
// for example, so the keys stay valid untouched. A variant is no case of the switch itself, so a
// second call returns 0.
int32_t PlhMark::MakeTableVariant(int32_t flag) {
    const bool kt = PlhFieldIn(plhfield, 'K', 'T');
    const bool digit = PlhFieldIn(plhfield, '0', '9');
    char variant = 0;
    switch (plhtype) {
    case '0':
        variant = kt ? ':' : 0;
        break;
    case '1':
        variant = kt ? ';' : 0;
        break;
    case '2':
        // Field 'M' or '5' gives '<' here, field 'A' gives no variant.
        variant = kt || digit ? '<' : 0;
        break;
    case '3':
        variant = kt ? '=' : 0;
        break;
    case '4':
        variant = kt || digit ? '>' : 0;
        break;
    case '7':
        variant = kt ? '@' : 0;
        break;
    case '+':
        variant = kt ? ',' : 0;
        break;
    case 'A':
        // For 'A' and 'B' the field plays no part, so these two always have a variant.
        variant = flag ? 'g' : 'a';
        break;
    case 'B':
        variant = flag ? 'h' : 'b';
        break;
    case 'C':
        variant = kt ? 'c' : 0;
        break;
    case 'D':
        variant = kt ? 'd' : 0;
        break;
    case 'E':
        // The range is shorter than for the neighbours: field 'P' has a variant with type 'D' but
        // none with 'E'.
        variant = PlhFieldIn(plhfield, 'K', 'O') ? 'e' : 0;
        break;
    case 'F':
        variant = kt ? 'f' : 0;
        break;
    default:
        break;
    }
    if (variant == 0)
        return 0;
    plhtype = variant;
    return 1;
}
