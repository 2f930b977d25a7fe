// The font-face table of the XPress-style conversion: sorted by key, first record per key.
#include "ix/objects/IxFontFaceConverter.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace ix_font_face_converter_test {

using testsupport::Narrow;

ZTWString T(const char16_t *text) {
    return ZTWString(text);
}

// The four face names are the same for every record, so the face a test expects depends on the
// variant alone and the family shows which record was found. Gives back AddFace's code, 0 for
// success.
int32_t AddFont(IxFontFaceConverter &converter, const char16_t *key, const char16_t *family) {
    return converter.AddFace(T(key), T(family), T(u"Regular"), T(u"Bold"), T(u"Italic"), T(u"Bold Italic"));
}

// family/face, or "none:" and the family given back for an unknown key.
std::string Convert(const IxFontFaceConverter &converter, const char16_t *key, int32_t variant) {
    // Both outputs start as "stale", so one that ConvertFace fails to set shows up in the returned
    // text instead of passing for an empty string.
    ZTWString family(u"stale"), face(u"stale");
    const int32_t found = converter.ConvertFace(T(key), variant, family, face);
    return (found ? "" : "none:") + Narrow(family) + "/" + Narrow(face);
}

TEST(IxFontFaceConverterTest, EachVariantGetsItsFaceAndOtherVariantsThePlainFace) {
    IxFontFaceConverter converter;
    ASSERT_EQ(AddFont(converter, u"ArialMT", u"Arial"), 0);
    const struct {
        int32_t variant;
        const char *expected;
    } cases[] = {
        {IxFontFaceConverter::Plain, "Arial/Regular"},
        {IxFontFaceConverter::Bold, "Arial/Bold"},
        {IxFontFaceConverter::Italic, "Arial/Italic"},
        {IxFontFaceConverter::BoldItalic, "Arial/Bold Italic"},
        {4, "Arial/Regular"},
        {-1, "Arial/Regular"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Convert(converter, u"ArialMT", c.variant), c.expected) << c.variant;
}

TEST(IxFontFaceConverterTest, AnUnknownKeyGivesTheKeyAsFamilyAndNoFace) {
    IxFontFaceConverter empty;
    EXPECT_EQ(Convert(empty, u"Futura-Bold", 1), "none:Futura-Bold/");
    IxFontFaceConverter converter;
    ASSERT_EQ(AddFont(converter, u"ArialMT", u"Arial"), 0);
    // Keys are compared with their case: "arialmt" misses the stored "ArialMT" and comes back as
    // its own family.
    EXPECT_EQ(Convert(converter, u"arialmt", 0), "none:arialmt/");
}

TEST(IxFontFaceConverterTest, KeysAddedInAnyOrderAreFoundAndTheFirstRecordOfAKeyStays) {
    IxFontFaceConverter converter;
    // The order makes inserts land in different places: ArialMT goes before Times-Roman, Zapf
    // after it, and Helvetica between ArialMT and Times-Roman.
    const char16_t *keys[] = {u"Times-Roman", u"ArialMT", u"Zapf", u"Helvetica", u"Bodoni", u"Optima", u"Courier"};
    for (const char16_t *key : keys)
        ASSERT_EQ(AddFont(converter, key, key), 0);
    // A duplicate key is no error: AddFace answers 0 but drops the record, so the count stays 7
    // and Helvetica keeps its own family, not "Other".
    ASSERT_EQ(AddFont(converter, u"Helvetica", u"Other"), 0);
    EXPECT_EQ(converter.GetCount(), 7);
    for (const char16_t *key : keys)
        EXPECT_EQ(Convert(converter, key, 0), Narrow(T(key)) + "/Regular");
}

TEST(IxFontFaceConverterTest, InitEmptiesTheTable) {
    IxFontFaceConverter converter;
    ASSERT_EQ(AddFont(converter, u"ArialMT", u"Arial"), 0);
    ASSERT_EQ(converter.Init(), 0);
    EXPECT_EQ(converter.GetCount(), 0);
    EXPECT_EQ(Convert(converter, u"ArialMT", 0), "none:ArialMT/");
    ASSERT_EQ(AddFont(converter, u"ArialMT", u"Arial"), 0);
    EXPECT_EQ(Convert(converter, u"ArialMT", 1), "Arial/Bold");
}

TEST(IxFontFaceConverterTest, WithoutMemoryForTheTableAddFaceFailsAndLaterWorks) {
    IxFontFaceConverter converter;
    // The strings are built before the failure scope, so that an allocation failing inside it
    // belongs to AddFace and not to its arguments.
    const ZTWString key(u"ArialMT"), family(u"Arial"), face(u"Regular");
    int32_t rc = 0;
    {
        psys::ScopedAllocFailure failure(0);
        rc = converter.AddFace(key, family, face, face, face, face);
    }
    EXPECT_EQ(rc, 0x70019);
    EXPECT_EQ(converter.GetCount(), 0);
    // The failed call must leave no trace of the key. A half-added record would count as the first
    // one and make this retry a dropped duplicate.
    ASSERT_EQ(converter.AddFace(key, family, face, face, face, face), 0);
    EXPECT_EQ(Convert(converter, u"ArialMT", 0), "Arial/Regular");
}

} // namespace ix_font_face_converter_test
