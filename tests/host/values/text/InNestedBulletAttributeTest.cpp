/*
 * Checks writing, reading and ordering of three attribute values: bullet characters, nested styles
 * and table gradients. Values go through hex text, which the tests also cut short to see what a
 * failed read leaves behind: a bullet keeps the numbers already read, nested styles lose both
 * lists. The ordering tests compare one fixed value with variants that differ in one or two
 * members, which shows the member that decides first.
 */
#include "host/values/graphics/InAttributeTableGradient.h"
#include "host/values/text/InAttributeBulletCharacter.h"
#include "host/values/text/InAttributeNestedStyles.h"
#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace InNestedBulletAttributeTest {

using namespace valuebytes;

// Returns void because the ASSERT macros need it. A failure in here leaves only this function, so
// the calling test goes on with a partly filled value. Texts are added with key 0, since only the
// style names carry keys in these tests.
void Fill(InAttributeNestedStyles &nested, std::initializer_list<std::pair<const char16_t *, int32_t>> styles,
          std::initializer_list<const char16_t *> texts) {
    LBArray2 list;
    for (const auto &[name, key] : styles)
        ASSERT_EQ(0, list.Add(ZTWString(name), key));
    ASSERT_EQ(0, nested.SetStyles(list));
    LBArray2 second;
    for (const char16_t *text : texts)
        ASSERT_EQ(0, second.Add(ZTWString(text), 0));
    ASSERT_EQ(0, nested.SetTexts(second));
}

TEST(InNestedBulletAttributeTest, BulletWritesOnlyWhatIsSetAndKeepsWhatWasReadBeforeAFailure) {
    // A named local lasts to the end of the test, so the writes and reads below run under one
    // mode.
    CompactMode full(0);
    InAttributeBulletCharacter bullet(0x1A406);
    EXPECT_TRUE(bullet.IsEmpty());
    bullet.SetSecond(0x2022);
    const std::string second = WriteHex(bullet);
    bullet.SetFirst(1);
    const std::string both = WriteHex(bullet);
    EXPECT_LT(second.size(), both.size());
    InAttributeBulletCharacter back;
    ASSERT_EQ(0, ReadHex(back, both));
    EXPECT_EQ(0x1A406, back.GetId());
    EXPECT_EQ(1, back.GetFirst());
    EXPECT_EQ(0x2022, back.GetSecond());
    EXPECT_EQ(0, bullet.Compare(back));

    // Cut inside the second number: the first one read stays.
    InAttributeBulletCharacter cut;
    // Twelve characters are four bytes with their separators, enough to pass the end marker and
    // reach into the number.
    EXPECT_NE(0, ReadHex(cut, both.substr(0, both.size() - 12)));
    EXPECT_EQ(1, cut.GetFirst());
    EXPECT_EQ(0, cut.GetSecond());

    struct Case {
        int32_t first, second;
        int32_t sign;
    } cases[] = {{1, 0x2022, 0}, {0, 0x2022, 1}, {2, 0, -1}, {1, 0x2023, -1}, {1, 0x2021, 1}};
    // The first number decides before the second: against {2, 0} the bullet {1, 0x2022} is smaller
    // although its second number is larger. Only the sign of the result is checked, so Compare may
    // return a difference of any size.
    for (const Case &c : cases) {
        InAttributeBulletCharacter other(0x1A406);
        other.SetFirst(c.first);
        other.SetSecond(c.second);
        const int32_t order = bullet.Compare(other);
        EXPECT_EQ(c.sign, order > 0 ? 1 : (order < 0 ? -1 : 0)) << c.first << " " << c.second;
    }
    std::unique_ptr<IxAttribute> clone(bullet.Clone());
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(0, bullet.Compare(*clone));
}

TEST(InNestedBulletAttributeTest, NestedStylesRoundTripWithKeysAndWithoutThemInAChecksumPass) {
    CompactMode full(0);
    InAttributeNestedStyles nested(0x1B75);
    EXPECT_TRUE(nested.IsEmpty());
    Fill(nested, {{u"Lead", 7}, {u"Marks\\Emphasis", 9}}, {u".", u"\t", u"x"});
    EXPECT_FALSE(nested.IsEmpty());

    InAttributeNestedStyles back;
    ASSERT_EQ(0, ReadHex(back, WriteHex(nested)));
    ASSERT_EQ(2, back.GetStyles().GetCount());
    EXPECT_EQ(ZTWString(u"Marks\\Emphasis"), *back.GetStyles().GetTextAt(1));
    EXPECT_EQ(7, back.GetStyles().GetKeyAt(0));
    EXPECT_EQ(9, back.GetStyles().GetKeyAt(1));
    ASSERT_EQ(3, back.GetTexts().GetCount());
    EXPECT_EQ(ZTWString(u"\t"), *back.GetTexts().GetTextAt(1));
    EXPECT_EQ(0, nested.Compare(back));

    // Keys stay out of a checksum pass, and a value read from such bytes has key 0 throughout.
    const std::string keyed = WriteHex(nested);
    // The pass is a state of the value and lasts until it is switched off, so the keyed bytes are
    // taken before it and the value is set back right after the write.
    nested.SetChecksumPass(1);
    const std::string plain = WriteHex(nested);
    nested.SetChecksumPass(0);
    EXPECT_LT(plain.size(), keyed.size());
    InAttributeNestedStyles noKeys;
    ASSERT_EQ(0, ReadHex(noKeys, plain));
    EXPECT_EQ(0, noKeys.GetStyles().GetKeyAt(0));
    EXPECT_EQ(0, noKeys.GetStyles().GetKeyAt(1));
    // Keys are not compared.
    EXPECT_EQ(0, nested.Compare(noKeys));

    // A read that fails clears both lists.
    InAttributeNestedStyles cut;
    // Three bytes are missing at the end. Unlike the bullet, a value with two lists does not keep
    // the part it had read.
    EXPECT_NE(0, ReadHex(cut, keyed.substr(0, keyed.size() - 9)));
    EXPECT_EQ(0, cut.GetStyles().GetCount());
    EXPECT_EQ(0, cut.GetTexts().GetCount());

    std::unique_ptr<IxAttribute> clone(nested.Clone());
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(0, nested.Compare(*clone));
    EXPECT_EQ(3, static_cast<InAttributeNestedStyles &>(*clone).GetTexts().GetCount());
    nested.Clear();
    EXPECT_TRUE(nested.IsEmpty());
}

TEST(InNestedBulletAttributeTest, NestedStylesOrderByCountsThenNames) {
    InAttributeNestedStyles base(0x1B75);
    Fill(base, {{u"B", 1}}, {u"x"});
    struct Case {
        const char16_t *name;
        int32_t styles;
        const char16_t *text;
        int32_t texts;
        int32_t sign;
    } cases[] = {
        {u"B", 1, u"x", 1, 0},  // equal
        {u"A", 1, u"x", 1, 1},  // a smaller name
        {u"C", 1, u"x", 1, -1}, // a larger name
        {u"B", 1, u"y", 1, -1}, // the texts after the names
        {u"B", 2, u"x", 1, -1}, // more styles, whatever the names
        {u"A", 1, u"x", 2, -1}, // more texts before any name
    };
    // The last two rows separate counts from names. With name A the base would be larger, but one
    // text against two makes it smaller, so both counts are settled before a name is looked at.
    for (const Case &c : cases) {
        InAttributeNestedStyles other(0x1B75);
        LBArray2 styles;
        // Key 5 differs from the base's key 1, so the row marked equal also shows that keys do not
        // take part.
        for (int32_t i = 0; i < c.styles; ++i)
            ASSERT_EQ(0, styles.Add(ZTWString(c.name), 5));
        LBArray2 texts;
        for (int32_t i = 0; i < c.texts; ++i)
            ASSERT_EQ(0, texts.Add(ZTWString(c.text), 0));
        ASSERT_EQ(0, other.SetStyles(styles));
        ASSERT_EQ(0, other.SetTexts(texts));
        const int32_t order = base.Compare(other);
        // The cast prints the name as a letter; the names in the table are plain ASCII.
        EXPECT_EQ(c.sign, order > 0 ? 1 : (order < 0 ? -1 : 0)) << static_cast<char>(c.name[0]) << c.styles << c.texts;
    }
    // The same lists under another id must not compare equal.
    InAttributeNestedStyles otherId(0x1BBA);
    Fill(otherId, {{u"B", 1}}, {u"x"});
    EXPECT_NE(0, base.Compare(otherId));
}

TEST(InNestedBulletAttributeTest, TableGradientsLessThanAUnitApartAreEqual) {
    InAttributeTableGradient gradient(0xB6CD);
    // Each number set here is less than one unit from 0, on either side, so the gradient still
    // counts as empty although four members were set.
    gradient.SetPoint(ZTRealPoint(0.5, -0.9));
    gradient.SetValue1(0.99);
    gradient.SetValue4(-0.5);
    EXPECT_TRUE(gradient.IsEmpty());
    // Still written as it is.
    InAttributeTableGradient back;
    ASSERT_EQ(0, ReadHex(back, WriteHex(gradient)));
    EXPECT_EQ(0.99, back.GetValue1());

    InAttributeTableGradient other(0xB6CD);
    other.SetValue2(2.9);
    // 2.1 and 2.9 are 0.8 apart and count as equal; 2.1 and 3.2 are 1.1 apart, so the order shows.
    gradient.SetValue2(2.1);
    EXPECT_EQ(0, gradient.Compare(other));
    other.SetValue2(3.2);
    EXPECT_LT(gradient.Compare(other), 0);
    // Point y comes between point x and the first value.
    other.SetValue2(2.1);
    other.SetPoint(ZTRealPoint(0.5, 3.0));
    // Taken alone, the first value would make gradient the larger one, 0.99 against -5.0. The
    // negative result therefore comes from point y, -0.9 against 3.0, which is compared earlier.
    other.SetValue1(-5.0);
    EXPECT_LT(gradient.Compare(other), 0);
}

} // namespace InNestedBulletAttributeTest
