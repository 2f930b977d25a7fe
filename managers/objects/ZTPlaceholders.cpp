#include "managers/objects/ZTPlaceholders.h"

namespace {

struct TokenEntry {
    int32_t textId;
    int32_t number;
    const char16_t *token;
};

// In token-number order: an entry's number is its position.
const TokenEntry kTokens[ZTPlaceholders::kTokenCount] = {
    {(5 << 16) | 20, 0, u"$(Catalog)"},
    {(5 << 16) | 21, 1, u"$(WPFrom)"},
    {(5 << 16) | 22, 2, u"$(WPTo)"},
    {(5 << 16) | 23, 3, u"$(PPFrom)"},
    {(5 << 16) | 24, 4, u"$(PPTo)"},
    {(5 << 16) | 25, 5, u"$(User)"},
    {(5 << 16) | 26, 6, u"$(Year)"},
    {(5 << 16) | 27, 7, u"$(Month)"},
    {(5 << 16) | 28, 8, u"$(Day)"},
    {(5 << 16) | 29, 9, u"$(Week)"},
    {(5 << 16) | 30, 10, u"$(Time)"},
    {(5 << 16) | 31, 11, u"$(TypeName)"},
    {(5 << 16) | 32, 12, u"$(TargetDir)"},
    {(5 << 16) | 33, 13, u"$(TargetFile)"},
    {(5 << 16) | 34, 14, u"$(TargetName)"},
    {(5 << 16) | 35, 15, u"$(CmpName)"},
    {(5 << 16) | 36, 16, u"$(PosNum)"},
    {(5 << 16) | 37, 17, u"$(PictName)"},
    {(5 << 16) | 38, 18, u"$(WP)"},
    {(5 << 16) | 39, 19, u"$(PP)"},
    {(5 << 16) | 40, 20, u"$(CatalogVarLevel1)"},
    {(5 << 16) | 41, 21, u"$(CatalogVarLevel2)"},
    {(5 << 16) | 42, 22, u"$(CatalogVarLevel3)"},
    {(5 << 16) | 43, 23, u"$(PrintingPlant)"},
    {(5 << 16) | 44, 24, u"$(LeftRightPage)"},
    {(5 << 16) | 57, 25, u"$(DocFld1)"},
    {(5 << 16) | 58, 26, u"$(DocFld2)"},
    {(5 << 16) | 59, 27, u"$(DocFld3)"},
    {(5 << 16) | 60, 28, u"$(DocFld4)"},
    {(5 << 16) | 61, 29, u"$(DocFld5)"},
    {(5 << 16) | 62, 30, u"$(DocFld6)"},
    {(5 << 16) | 63, 31, u"$(DocFld7)"},
    {(5 << 16) | 64, 32, u"$(DocFld8)"},
    {(5 << 16) | 65, 33, u"$(DocFld9)"},
    {(5 << 16) | 66, 34, u"$(DocFld10)"},
    {(5 << 16) | 68, 35, u"$(CatFld1)"},
    {(5 << 16) | 69, 36, u"$(CatFld2)"},
    {(5 << 16) | 70, 37, u"$(CatFld3)"},
    {(5 << 16) | 71, 38, u"$(CatFld4)"},
    {(5 << 16) | 72, 39, u"$(CatFld5)"},
    {(5 << 16) | 73, 40, u"$(CatFld6)"},
    {(5 << 16) | 74, 41, u"$(CatFld7)"},
    {(5 << 16) | 75, 42, u"$(CatFld8)"},
    {(5 << 16) | 76, 43, u"$(CatFld9)"},
    {(5 << 16) | 77, 44, u"$(CatFld10)"},
    {(5 << 16) | 78, 45, u"$(CatVarFld1)"},
    {(5 << 16) | 79, 46, u"$(CatVarFld2)"},
    {(5 << 16) | 80, 47, u"$(CatVarFld3)"},
    {(5 << 16) | 81, 48, u"$(CatVarFld4)"},
    {(5 << 16) | 82, 49, u"$(CatVarFld5)"},
    {(5 << 16) | 83, 50, u"$(CatVarFld6)"},
    {(5 << 16) | 84, 51, u"$(CatVarFld7)"},
    {(5 << 16) | 85, 52, u"$(CatVarFld8)"},
    {(5 << 16) | 86, 53, u"$(CatVarFld9)"},
    {(5 << 16) | 87, 54, u"$(CatVarFld10)"},
    {(5 << 16) | 101, 55, u"$(EleFld1)"},
    {(5 << 16) | 102, 56, u"$(EleFld2)"},
    {(5 << 16) | 103, 57, u"$(EleFld3)"},
    {(5 << 16) | 104, 58, u"$(EleFld4)"},
    {(5 << 16) | 105, 59, u"$(EleFld5)"},
    {(5 << 16) | 106, 60, u"$(EleFld6)"},
    {(5 << 16) | 107, 61, u"$(EleFld7)"},
    {(5 << 16) | 108, 62, u"$(EleFld8)"},
    {(5 << 16) | 109, 63, u"$(EleFld9)"},
    {(5 << 16) | 110, 64, u"$(EleFld10)"},
    {(5 << 16) | 95, 65, u"$(EleName)"},
    {(5 << 16) | 100, 66, u"$(ElePosNo)"},
    {(5 << 16) | 117, 67, u"$(ArtFld1)"},
    {(5 << 16) | 118, 68, u"$(ArtFld2)"},
    {(5 << 16) | 119, 69, u"$(ArtFld3)"},
    {(5 << 16) | 120, 70, u"$(ArtFld4)"},
    {(5 << 16) | 121, 71, u"$(ArtFld5)"},
    {(5 << 16) | 122, 72, u"$(ArtFld6)"},
    {(5 << 16) | 123, 73, u"$(ArtFld7)"},
    {(5 << 16) | 124, 74, u"$(ArtFld8)"},
    {(5 << 16) | 125, 75, u"$(ArtFld9)"},
    {(5 << 16) | 126, 76, u"$(ArtFld10)"},
    {(5 << 16) | 127, 77, u"$(ArtAtr%s)"},
    {(15 << 16) | 999999, 78, u"$(XXXXX1)"},
    {(5 << 16) | 115, 79, u"$(ArtPosNo)"},
    {(5 << 16) | 116, 80, u"$(ArtName)"},
    {(5 << 16) | 133, 81, u"$(PrsFld1)"},
    {(5 << 16) | 134, 82, u"$(PrsFld2)"},
    {(5 << 16) | 135, 83, u"$(PrsFld3)"},
    {(5 << 16) | 136, 84, u"$(PrsFld4)"},
    {(5 << 16) | 137, 85, u"$(PrsFld5)"},
    {(5 << 16) | 138, 86, u"$(PrsFld6)"},
    {(5 << 16) | 139, 87, u"$(PrsFld7)"},
    {(5 << 16) | 140, 88, u"$(PrsFld8)"},
    {(5 << 16) | 141, 89, u"$(PrsFld9)"},
    {(5 << 16) | 142, 90, u"$(PrsFld10)"},
    {(5 << 16) | 128, 91, u"$(PrsEntire)"},
    {(5 << 16) | 129, 92, u"$(PrsInt)"},
    {(5 << 16) | 130, 93, u"$(PrsFract)"},
    {(5 << 16) | 131, 94, u"$(PrsWithZero)"},
    {(5 << 16) | 132, 95, u"$(PrsNoZero)"},
    {(5 << 16) | 45, 96, u"$(DocFolio)"},
    {(5 << 16) | 46, 97, u"$(DocTitle)"},
    {(5 << 16) | 47, 98, u"$(DocCatVar)"},
    {(5 << 16) | 48, 99, u"$(DocTime)"},
    {(5 << 16) | 111, 100, u"$(ArtKey)"},
    {(5 << 16) | 112, 101, u"$(ArtType)"},
    {(5 << 16) | 114, 102, u"$(ArtNum)"},
    {(5 << 16) | 113, 103, u"$(OrderNum)"},
    {(5 << 16) | 50, 104, u"$(DocKey)"},
    {(5 << 16) | 51, 105, u"$(DocTemplate)"},
    {(5 << 16) | 52, 106, u"$(DocStatus)"},
    {(5 << 16) | 53, 107, u"$(DocVar)"},
    {(5 << 16) | 329, 108, u"$(DocSection)"},
    {(5 << 16) | 54, 109, u"$(DocWorkplan)"},
    {(5 << 16) | 55, 110, u"$(DocTimeplan)"},
    {(5 << 16) | 56, 111, u"$(Responsible)"},
    {(5 << 16) | 88, 112, u"$(EleKey)"},
    {(5 << 16) | 89, 113, u"$(EleType)"},
    {(5 << 16) | 90, 114, u"$(Layout)"},
    {(5 << 16) | 91, 115, u"$(EleArtKey)"},
    {(5 << 16) | 92, 116, u"$(ElePrice)"},
    {(5 << 16) | 93, 117, u"$(EleSize)"},
    {(5 << 16) | 96, 118, u"$(ElePosType)"},
    {(5 << 16) | 97, 119, u"$(EleNum)"},
    {(5 << 16) | 98, 120, u"$(EleKind)"},
    {(5 << 16) | 99, 121, u"$(EleDel)"},
    {(5 << 16) | 94, 122, u"$(Shop)"},
    {(5 << 16) | 49, 123, u"$(Version)"},
    {(5 << 16) | 303, 124, u"$(CatImportKey)"},
    {(5 << 16) | 304, 125, u"$(PageFolio)"},
    {(5 << 16) | 305, 126, u"$(PageName)"},
    {(5 << 16) | 314, 127, u"$(LastUser)"},
    {(5 << 16) | 318, 128, u"$(DocVarGroup)"},
};

} // namespace

ZTWString ZTPlaceholders::GetToken(int32_t number) {
    if (number < 0 || number >= kTokenCount)
        return ZTWString();
    return ZTWString(kTokens[number].token);
}

int32_t ZTPlaceholders::FindToken(const ZTWString &text) {
    // In the user's locale, case significant, as the user's own texts are compared.
    for (const TokenEntry &entry : kTokens)
        if (text.Compare(entry.token) == 0)
            return entry.number;
    return -1;
}

int32_t ZTPlaceholders::GetTextId(int32_t number) {
    return number >= 0 && number < kTokenCount ? kTokens[number].textId : 0;
}

void ZTPlaceholders::Split(const ZTWString &text, ZTWStrArr &parts, ZTKeyArr &numbers) {
    parts.SetSize(0);
    numbers.FreeBlock();
    enum class Scan { Literal, AfterDollar, InToken };
    Scan state = Scan::Literal;
    ZTWString part;
    const auto emit = [&](int32_t number) {
        parts.Add(part);
        numbers.Add(number);
        part.Empty();
    };
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        switch (state) {
        case Scan::Literal:
            part.AppendChar(unit);
            if (unit == u'$')
                state = Scan::AfterDollar;
            break;
        case Scan::AfterDollar:
            if (unit == u'(') {
                part.Delete(part.GetLength() - 1, 1);
                if (!part.IsEmpty())
                    emit(-1);
                part.AssignText(u"$(");
                state = Scan::InToken;
            } else {
                part.AppendChar(unit);
                state = Scan::Literal;
            }
            break;
        case Scan::InToken:
            part.AppendChar(unit);
            if (unit == u')') {
                emit(FindToken(part));
                state = Scan::Literal;
            }
            break;
        }
    }
    if (!part.IsEmpty())
        emit(-1);
}

void ZTPlaceholders::CollectTokens(const ZTWString &text, ZTKeyArr &numbers) {
    ZTWStrArr parts;
    ZTKeyArr found;
    Split(text, parts, found);
    for (int32_t i = 0; i < found.GetCount(); ++i)
        if (found.GetAt(i) != -1)
            numbers.Add(found.GetAt(i));
}
