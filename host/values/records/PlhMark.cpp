#include "host/values/records/PlhMark.h"

#include "base/io/xml/IXMLAttrReader.h"
#include "base/io/xml/IXMLAttrWriter.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"
#include "managers/sql/VeskNGErrors.h"

namespace {

// Which members follow the two characters, by placeholder type.
enum class PlhLayout {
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
        return type >= 'a' && type <= 'h' ? PlhLayout::Unknown : PlhStreamLayout(type);
    }
}

bool PlhFieldIn(char field, char first, char last) {
    return field >= first && field <= last;
}

} // namespace

PlhMark::PlhMark(char plhtype, char plhfield) : IxStorageData(kStorageType) {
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
    plhtype = other.plhtype;
    plhfield = other.plhfield;
    dokkeyi = other.dokkeyi;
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

bool PlhMark::operator==(const PlhMark &other) const {
    return plhtype == other.plhtype && plhfield == other.plhfield && dokkeyi == other.dokkeyi &&
           artkeyi == other.artkeyi && prsnums == other.prsnums && prsgrp == other.prsgrp && ikey == other.ikey &&
           ftykeyi == other.ftykeyi && extkey == other.extkey && iextkey == other.iextkey && pagsnrs == other.pagsnrs &&
           tbfkeyi == other.tbfkeyi && tblsel == other.tblsel && tblpar == other.tblpar && progrp == other.progrp;
}

void PlhMark::Reset() {
    plhtype = 0;
    plhfield = 0;
    dokkeyi = 0;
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
    progrp = -1;
}

bool PlhMark::IsDefault() const {
    return *this == PlhMark();
}

int32_t PlhMark::ReadMembers(IxReader &reader) {
    Reset();
    int32_t rc = 0;
    if ((rc = reader.ReadChar(plhtype)) != 0 || (rc = reader.ReadChar(plhfield)) != 0)
        return rc;
    switch (PlhStreamLayout(plhtype)) {
    case PlhLayout::Unknown:
        return VESKNGERR_PLH_STRUCT;
    case PlhLayout::None:
        break;
    case PlhLayout::Group:
        rc = reader.ReadShort(progrp);
        break;
    case PlhLayout::Article:
        rc = reader.ReadInt(artkeyi);
        break;
    case PlhLayout::ArticlePrice:
        if ((rc = reader.ReadInt(artkeyi)) == 0)
            rc = reader.ReadInt(prsnums);
        break;
    case PlhLayout::DocumentPage:
        if ((rc = reader.ReadInt(dokkeyi)) == 0)
            rc = reader.ReadShort(pagsnrs);
        break;
    case PlhLayout::Price:
        rc = reader.ReadInt(prsnums);
        break;
    case PlhLayout::ArticleGroup:
        if ((rc = reader.ReadInt(artkeyi)) == 0)
            rc = reader.ReadShort(prsgrp);
        break;
    case PlhLayout::Attribute:
        rc = reader.ReadInt(ftykeyi);
        break;
    case PlhLayout::AttributeArticle:
        if ((rc = reader.ReadInt(ftykeyi)) == 0)
            rc = reader.ReadInt(artkeyi);
        break;
    case PlhLayout::TableFormat:
        rc = reader.ReadInt(tbfkeyi);
        break;
    case PlhLayout::IKey:
        rc = reader.ReadInt(ikey);
        break;
    case PlhLayout::Table:
        if ((rc = reader.ReadInt(tbfkeyi)) == 0 && (rc = reader.ReadInt(tblsel)) == 0)
            rc = reader.ReadWString(tblpar);
        break;
    }
    if (rc != 0 || plhfield != kExtensionField)
        return rc;
    return reader.ReadInt(plhtype == 'i' || plhtype == 'I' ? iextkey : extkey);
}

int32_t PlhMark::WriteMembers(IxWriter &writer) {
    int32_t rc = 0;
    if ((rc = writer.WriteChar(plhtype)) != 0 || (rc = writer.WriteChar(plhfield)) != 0)
        return rc;
    switch (PlhStreamLayout(plhtype)) {
    case PlhLayout::Unknown:
        return VESKNGERR_PLH_STRUCT;
    case PlhLayout::None:
        break;
    case PlhLayout::Group:
        rc = writer.WriteShort(progrp);
        break;
    case PlhLayout::Article:
        rc = writer.WriteInt(artkeyi);
        break;
    case PlhLayout::ArticlePrice:
        if ((rc = writer.WriteInt(artkeyi)) == 0)
            rc = writer.WriteInt(prsnums);
        break;
    case PlhLayout::DocumentPage:
        if ((rc = writer.WriteInt(dokkeyi)) == 0)
            rc = writer.WriteShort(pagsnrs);
        break;
    case PlhLayout::Price:
        rc = writer.WriteInt(prsnums);
        break;
    case PlhLayout::ArticleGroup:
        if ((rc = writer.WriteInt(artkeyi)) == 0)
            rc = writer.WriteShort(prsgrp);
        break;
    case PlhLayout::Attribute:
        rc = writer.WriteInt(ftykeyi);
        break;
    case PlhLayout::AttributeArticle:
        if ((rc = writer.WriteInt(ftykeyi)) == 0)
            rc = writer.WriteInt(artkeyi);
        break;
    case PlhLayout::TableFormat:
        rc = writer.WriteInt(tbfkeyi);
        break;
    case PlhLayout::IKey:
        rc = writer.WriteInt(ikey);
        break;
    case PlhLayout::Table:
        if ((rc = writer.WriteInt(tbfkeyi)) == 0 && (rc = writer.WriteInt(tblsel)) == 0)
            rc = writer.WriteWString(tblpar);
        break;
    }
    if (rc != 0 || plhfield != kExtensionField)
        return rc;
    return writer.WriteInt(plhtype == 'i' || plhtype == 'I' ? iextkey : extkey);
}

int32_t PlhMark::WriteAttributes(IXMLAttrWriter &target) const {
    int32_t rc = 0;
    if ((rc = target.WriteChar("plhtype", plhtype)) != 0 || (rc = target.WriteChar("plhfield", plhfield)) != 0)
        return rc;
    switch (PlhXmlLayout(plhtype)) {
    case PlhLayout::Unknown:
    case PlhLayout::IKey:
        return VESKNGERR_PLH_STRUCT;
    case PlhLayout::None:
        return 0;
    case PlhLayout::Group:
        return target.WriteShort("progrp", progrp);
    case PlhLayout::Article:
        return target.WriteLong("artkeyi", artkeyi);
    case PlhLayout::ArticlePrice:
        if ((rc = target.WriteLong("artkeyi", artkeyi)) != 0)
            return rc;
        return target.WriteLong("prsnums", prsnums);
    case PlhLayout::DocumentPage:
        if ((rc = target.WriteLong("dokkeyi", dokkeyi)) != 0)
            return rc;
        return target.WriteShort("pagsnrs", pagsnrs);
    case PlhLayout::Price:
        return target.WriteLong("prsnums", prsnums);
    case PlhLayout::ArticleGroup:
        if ((rc = target.WriteLong("artkeyi", artkeyi)) != 0)
            return rc;
        return target.WriteShort("prsgrp", prsgrp);
    case PlhLayout::Attribute:
        return target.WriteLong("ftykeyi", ftykeyi);
    case PlhLayout::AttributeArticle:
        if ((rc = target.WriteLong("ftykeyi", ftykeyi)) != 0)
            return rc;
        return target.WriteLong("artkeyi", artkeyi);
    case PlhLayout::TableFormat:
        return target.WriteLong("tbfkeyi", tbfkeyi);
    case PlhLayout::Table:
        if ((rc = target.WriteLong("tbfkeyi", tbfkeyi)) != 0 || (rc = target.WriteLong("tblsel", tblsel)) != 0)
            return rc;
        return target.WriteWString("tblpar", tblpar);
    }
    return 0;
}

int32_t PlhMark::ReadAttributes(IXMLAttrReader &source) {
    // The character reads give 0 for a missing value or one longer than a character, and 0
    // is no placeholder type.
    (void)source.ReadChar("plhtype", plhtype);
    (void)source.ReadChar("plhfield", plhfield);
    switch (PlhXmlLayout(plhtype)) {
    case PlhLayout::Unknown:
    case PlhLayout::IKey:
        return VESKNGERR_PLH_STRUCT;
    case PlhLayout::None:
        break;
    case PlhLayout::Group:
        (void)source.ReadShort("progrp", progrp);
        break;
    case PlhLayout::Article:
        (void)source.ReadLong("artkeyi", artkeyi);
        break;
    case PlhLayout::ArticlePrice:
        (void)source.ReadLong("artkeyi", artkeyi);
        (void)source.ReadLong("prsnums", prsnums);
        break;
    case PlhLayout::DocumentPage:
        (void)source.ReadLong("dokkeyi", dokkeyi);
        (void)source.ReadShort("pagsnrs", pagsnrs);
        break;
    case PlhLayout::Price:
        (void)source.ReadLong("prsnums", prsnums);
        break;
    case PlhLayout::ArticleGroup:
        (void)source.ReadLong("artkeyi", artkeyi);
        (void)source.ReadShort("prsgrp", prsgrp);
        break;
    case PlhLayout::Attribute:
        (void)source.ReadLong("ftykeyi", ftykeyi);
        break;
    case PlhLayout::AttributeArticle:
        (void)source.ReadLong("ftykeyi", ftykeyi);
        (void)source.ReadLong("artkeyi", artkeyi);
        break;
    case PlhLayout::TableFormat:
        (void)source.ReadLong("tbfkeyi", tbfkeyi);
        break;
    case PlhLayout::Table:
        (void)source.ReadLong("tbfkeyi", tbfkeyi);
        (void)source.ReadLong("tblsel", tblsel);
        (void)source.ReadWString("tblpar", tblpar);
        break;
    }
    return 0;
}

int32_t PlhMark::GetFieldTypeKey() const {
    switch (plhtype) {
    case 'A':
    case 'B':
    case 'a':
    case 'b':
    case 'g':
    case 'h':
        return ftykeyi;
    default:
        break;
    }
    if (plhfield != kExtensionField)
        return 0;
    return plhtype == 'i' || plhtype == 'I' ? iextkey : extkey;
}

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
