// The field-kind alphabet: context kinds of the fixed kinds, the identity and extra key a mark
// names, and the diagnostic dump's labels.
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "managers/objects/plhData.h"
#include "modules/fields/FieldKinds.h"

#include <gtest/gtest.h>

#include <string>

namespace field_kinds_test {

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetText()[i]);
    return out;
}

TEST(FieldKindsTest, FixedKindsMapToTheirContextKindAndEveryOtherLetterToItself) {
    const struct {
        char kind, context;
    } cases[] = {{'+', '0'},
                 {',', ':'},
                 {'3', '1'},
                 {'4', '2'},
                 {'9', '2'},
                 {'=', ';'},
                 {'>', '<'},
                 {'B', 'A'},
                 {'b', 'a'},
                 {'h', 'g'},
                 {'l', 'L'},
                 // Kinds that look fixed but have no context kind of their own.
                 {'-', '-'},
                 {'8', '8'},
                 {'i', 'i'},
                 {'t', 't'},
                 {'0', '0'},
                 {'7', '7'},
                 {'#', '#'}};
    for (const auto &c : cases)
        EXPECT_EQ(ToContextKind(c.kind), c.context) << c.kind;
}

TEST(FieldKindsTest, OnlyTheKindsOfTheAlphabetAreFieldKinds) {
    for (char kind : std::string("#0+:,13;=24-89<>67@ABabghCcDdEeFfIiLlTt"))
        EXPECT_TRUE(IsFieldKind(kind)) << kind;
    for (char kind : std::string("XxZ5G_?"))
        EXPECT_FALSE(IsFieldKind(kind)) << kind;
    EXPECT_FALSE(IsFieldKind(0));
}

TEST(FieldKindsTest, TheIdentityCarriesTheExtraKeyOnlyWhereTheKindTakesOne) {
    struct Case {
        char kind, field;
        int32_t fty, pty, bft;
        int32_t extra;
        uint64_t identity;
    };
    const auto low = [](char kind, char field) { return uint64_t(uint8_t(kind)) << 8 | uint8_t(field); };
    const Case cases[] = {
        // A property field carries its property-type key, an image property field its image one.
        {'0', '_', 0, 71, 72, 71, uint64_t(71) << 32 | low('0', '_')},
        {'I', '_', 0, 71, 72, 72, uint64_t(72) << 32 | low('I', '_')},
        {'i', '_', 0, 71, 72, 72, uint64_t(72) << 32 | low('i', '_')},
        // The dynamic article kinds always carry the feature type.
        {'A', 'K', 9, 71, 72, 9, uint64_t(9) << 32 | low('A', 'K')},
        {'h', 'A', 9, 0, 0, 9, uint64_t(9) << 32 | low('h', 'A')},
        // Other fields carry nothing, whatever keys the mark holds.
        {'0', 'K', 9, 71, 72, 0, low('0', 'K')},
        {'2', 'a', 0, 71, 0, 0, low('2', 'a')},
        // A pair without a field has identity 0.
        {'0', 'B', 0, 0, 0, 0, 0},
        {'E', 'P', 0, 0, 0, 0, 0},
        {'@', 'A', 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + c.field);
        PlhMark mark(c.kind, c.field);
        mark.ftykeyi = c.fty;
        mark.extkey = c.pty;
        mark.iextkey = c.bft;
        EXPECT_EQ(GetMarkExtraKey(mark), c.extra);
        EXPECT_EQ(GetMarkFieldIdentity(mark), c.identity);
    }
}

TEST(FieldKindsTest, TheDumpNamesEveryMemberWithItsLabel) {
    PlhMark mark('4', 'A');
    mark.artkeyi = 210;
    mark.prsnums = 3;
    const std::string dump = Narrow(DumpPlhMark(mark));
    EXPECT_NE(dump.find("_nType=4\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("_nField=A\n"), std::string::npos);
    EXPECT_NE(dump.find("_nArtKey=210\n"), std::string::npos);
    EXPECT_NE(dump.find("_nPrsNum=3\n"), std::string::npos);
    // A new mark's group index is unset.
    EXPECT_NE(dump.find("_nProGroupInx=-1\n"), std::string::npos);
}

} // namespace field_kinds_test
