/*
 * Classifies one-letter kinds by fixed switches and a fixed letter list, and turns a mark into
 * keys and readable text. The code kind is the context kind with one exception, and a mark's
 * identity is built from its kind, its field and the extra key. Nothing here keeps state, so the
 * functions can be called in any order.
 */
#include "modules/fields/FieldKinds.h"

#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "managers/objects/plhData.h"

#include <cstring>

char ToContextKind(char kind) {
    switch (kind) {
    case '+':
        return '0';
    case ',':
        return ':';
    case '3':
        return '1';
    case '4':
    case '9':
        return '2';
    case '=':
        return ';';
    case '>':
        return '<';
    case 'B':
        return 'A';
    case 'b':
        return 'a';
    case 'h':
        return 'g';
    case 'l':
        return 'L';
    default:
        return kind;
    }
}

char ToCodeKind(char kind, char field) {
    // '+' with field 'A' stays '+', while '+' with any other field goes through ToContextKind and
    // becomes '0'.
    return kind == '+' && field == 'A' ? kind : ToContextKind(kind);
}

bool IsFieldKind(char kind) {
    static const char kKinds[] = "#0+:,13;=24-89<>67@ABabghCcDdEeFfIiLlTt";
    // strchr also finds the terminating zero of the list, so without the first test a kind of 0
    // would count as valid.
    return kind != 0 && std::strchr(kKinds, kind) != nullptr;
}

int32_t GetMarkExtraKey(const PlhMark &mark) {
    return mark.GetFieldTypeKey();
}

uint64_t GetMarkFieldIdentity(const PlhMark &mark) {
    return MakePlhFieldId(mark.plhtype, mark.plhfield, GetMarkExtraKey(mark));
}

namespace {

void Line(ZTWString &out, const char16_t *label, int32_t value) {
    out += label;
    out += u"=";
    out += ZTWStringFromInt(value);
    out += u"\n";
}

void Letter(ZTWString &out, const char16_t *label, char value) {
    out += label;
    out += u"=";
    // The step through unsigned char keeps a letter above 0x7F from being sign-extended: 0xE4
    // becomes U+00E4, not U+FFE4.
    const char16_t letter[2] = {static_cast<char16_t>(static_cast<unsigned char>(value)), 0};
    out += letter;
    out += u"\n";
}

} // namespace

ZTWString DumpPlhMark(const PlhMark &mark) {
    ZTWString out;
    Letter(out, u"_nType", mark.plhtype);
    Letter(out, u"_nField", mark.plhfield);
    Line(out, u"_nDocKey", mark.dokkeyi);
    Line(out, u"_nProKey", mark.prokeyi);
    Line(out, u"_nArtKey", mark.artkeyi);
    Line(out, u"_nPrsNum", mark.prsnums);
    Line(out, u"_nPrsGrp", mark.prsgrp);
    Line(out, u"_nBldKey", mark.ikey);
    Line(out, u"_nFtyKey", mark.ftykeyi);
    Line(out, u"_nPtyKey", mark.extkey);
    Line(out, u"_nBftKey", mark.iextkey);
    Line(out, u"_nPageOffset", mark.pagsnrs);
    Line(out, u"_nTblKey", mark.tbfkeyi);
    Line(out, u"_nTblSel", mark.tblsel);
    out += u"_nTblPar=";
    out += mark.tblpar;
    out += u"\n";
    Line(out, u"_nProGroupInx", mark.progrp);
    return out;
}
