/*
 * Checks the pdfmark text that turns form fields into PDF form widgets. Fields are filled with
 * Set, collected as pointers and passed to BuildPdfmarkForm, which puts the text of the fields
 * between a fixed opening and closing block; other tests call Write on a single field and look for
 * single lines in it. The last test covers BuildCorrDocIdMark, which writes a page annotation of
 * its own. Expected text is compared in narrow form, except where wide characters are the point.
 */
#include "base/geometry/bitmap/ZTPDFFormField.h"

#include "base/geometry/bitmap/ZTPDFBorder.h"
#include "base/geometry/bitmap/ZTPDFFormEdit.h"
#include "base/geometry/bitmap/ZTPDFFormLabel.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace pdf_form_field_test {

using testsupport::Narrow;

// Defines the form dictionary and its field array and hangs the form on the document catalog. It
// comes ahead of the fields and is written even when there are none.
const std::string kStart = "\n\n%% Start Zent pdfmarks ---------------------------------"
                           "\n\n[ /_objdef {aform} /type /dict /OBJ pdfmark\n"
                           "[ /_objdef {afields} /type /array /OBJ pdfmark\n"
                           "[ {aform}\n"
                           "<<\n"
                           "/Fields {afields}\n"
                           "/NeedAppearances true\n"
                           ">>\n"
                           "/PUT pdfmark\n\n"
                           "[ {Catalog} << /AcroForm {aform} >> /PUT pdfmark\n\n";
const std::string kFinish = "\n%% Finish Zent pdfmarks ---------------------------------\n\n";

TEST(PdfmarkFormTest, EmptyFieldListGivesOpeningAndClosingBlocks) {
    ZTPDFFormFieldPtrArr fields;
    // Old text in the output must be replaced, not added to.
    ZTWString out(u"old text");
    EXPECT_EQ(BuildPdfmarkForm(out, fields), 0);
    EXPECT_EQ(Narrow(out), kStart + kFinish);
}

TEST(PdfmarkFormTest, LabelAndEditAsTheAutomationMakesThem) {
    ZTPDFFormLabel label;
    ZTPDFFormEdit edit;
    ZTPDFTextStyle style; // Helv, automatic size, black
    // A label takes no border, which is why its /MK line below has no /BC entry, while the default
    // border of the edit gives a black one.
    label.Set(3, ZTPDFRect{10, 200, 110, 180}, 15, u"L1", u"Price", style, 0, PDFFIELD_MULTILINE);
    edit.Set(3, ZTPDFRect{110, 200, 310, 180}, 15, u"T1", u"", style, 0, PDFFIELD_MULTILINE, ZTPDFBorder());
    ZTPDFFormFieldPtrArr fields;
    fields.Add(&label);
    fields.Add(&edit);
    ZTWString out;
    EXPECT_EQ(BuildPdfmarkForm(out, fields), 0);

    const std::string labelText = "[ /Subtype /Widget\n"
                                  "/SrcPg 3\n"
                                  "/Rect [10 200 110 180]\n"
                                  "/F 4\n"
                                  "/T (L1)\n"
                                  "/V (Price)\n"
                                  "/Q 0\n"
                                  "/DA (/Helv 0 Tf 0 0 0 rg)\n"
                                  "/Ff 4097\n"
                                  "/FT /Tx\n"
                                  "/MK << /BG [ 1 1 1 ] >>\n"
                                  "/ANN pdfmark\n\n";
    const std::string editText = "[ /Subtype /Widget\n"
                                 "/SrcPg 3\n"
                                 "/Rect [110 200 310 180]\n"
                                 "/F 4\n"
                                 "/T (T1)\n"
                                 "/V ()\n"
                                 "/Q 0\n"
                                 "/DA (/Helv 0 Tf 0 0 0 rg)\n"
                                 "/Ff 4096\n"
                                 "/FT /Tx\n"
                                 "/MK << /BG [ 1 1 1 ] /BC [ 0 0 0 ] >>\n"
                                 "/ANN pdfmark\n\n";
    EXPECT_EQ(Narrow(out), kStart + labelText + editText + kFinish);
    // The label adds the read-only bit itself: 4096 for multiline plus 1 is 4097.
    EXPECT_EQ(label.GetFlags(), 4097);
    EXPECT_EQ(edit.GetFlags(), 4096);
    EXPECT_EQ(label.GetBackground(), 15);
}

TEST(PdfmarkFormTest, TableIndexesOutsideTheTablesFallBackToTheFirstEntry) {
    struct Case {
        ZTPDFTextStyle style;
        int32_t quadding;
        std::string da;
        std::string q;
    };
    // Style values are indexes for font, size and colour. Size 8 and colour 16 fall outside while
    // 7 and 15 are still valid, so those tables have 8 and 16 entries. Font entry 0 is TiRo, not
    // the Helv of a default style, so a fallback can be told from a default.
    const Case cases[] = {
        {{20, 8, 16}, 3, "/DA (/TiRo 0 Tf 0 0 0 rg)\n", "/Q 0\n"},
        {{-1, -1, -1}, -1, "/DA (/TiRo 0 Tf 0 0 0 rg)\n", "/Q 0\n"},
        {{13, 7, 15}, 2, "/DA (/ZaDb 18 Tf 1 1 1 rg)\n", "/Q 2\n"},
        {{8, 4, 9}, 1, "/DA (/Cour 10 Tf 0.0 0.75 1 rg)\n", "/Q 1\n"},
    };
    for (const Case &c : cases) {
        ZTPDFFormLabel label;
        label.Set(1, ZTPDFRect(), 16, u"n", u"v", c.style, c.quadding, 0);
        ZTWString out;
        EXPECT_EQ(label.Write(out), 0);
        std::string text = Narrow(out);
        EXPECT_NE(text.find(c.da), std::string::npos) << text;
        EXPECT_NE(text.find(c.q), std::string::npos) << text;
        // Background 16 is outside the colour table as well.
        EXPECT_NE(text.find("/MK << /BG [ 0 0 0 ] >>\n"), std::string::npos) << text;
    }
}

TEST(PdfmarkFormTest, EditWithoutBorderWritesNoBorderColour) {
    ZTPDFFormEdit edit;
    ZTPDFBorder border;
    // Colour 4 is red, but show = 0 must keep it out of the text.
    border.colour = 4;
    border.show = 0;
    edit.Set(1, ZTPDFRect(), 14, u"T", u"", ZTPDFTextStyle(), 0, 0, border);
    ZTWString out;
    edit.Write(out);
    EXPECT_NE(Narrow(out).find("/MK << /BG [ 1 1 0 ] >>\n"), std::string::npos);
    EXPECT_EQ(Narrow(out).find("/BC"), std::string::npos);

    border.show = 1;
    edit.Set(1, ZTPDFRect(), 14, u"T", u"", ZTPDFTextStyle(), 0, 0, border);
    // Emptied so that the search below can match only the second write.
    out.Empty();
    edit.Write(out);
    EXPECT_NE(Narrow(out).find("/MK << /BG [ 1 1 0 ] /BC [ 1 0 0 ] >>\n"), std::string::npos);
}

TEST(PdfmarkFormTest, NamesAndValuesAreEscapedAsPostScriptStrings) {
    ZTPDFFormEdit edit;
    // Without the escapes, the bracket after x would end the /V string and the rest would be read
    // as a further /Ff key.
    edit.Set(1, ZTPDFRect(), 0, u"a(b)", u"x) /Ff 0 (y\\", ZTPDFTextStyle(), 0, 0, ZTPDFBorder());
    ZTWString out;
    edit.Write(out);
    std::string text = Narrow(out);
    EXPECT_NE(text.find("/T (a\\(b\\))\n"), std::string::npos) << text;
    EXPECT_NE(text.find("/V (x\\) /Ff 0 \\(y\\\\)\n"), std::string::npos) << text;

    // SetValue replaces the value and returns it; a label stays read-only whatever flags it gets.
    EXPECT_EQ(Narrow(edit.SetValue(u"(new)")), "(new)");
    ZTPDFFormLabel label;
    label.SetFlags(0);
    EXPECT_EQ(label.GetFlags(), 1);
    edit.SetFlags(0);
    EXPECT_EQ(edit.GetFlags(), 0);
}

TEST(PdfmarkFormTest, WideTextStaysWide) {
    ZTPDFFormLabel label;
    label.Set(1, ZTPDFRect(), 0, u"Pr\u00e4mie", u"\u20ac 5", ZTPDFTextStyle(), 0, 0);
    ZTWString out;
    label.Write(out);
    // Searches the wide text itself, since narrowing could hide a lost character; the euro sign
    // does not fit in one Latin-1 byte.
    EXPECT_GE(out.Find(u"/T (Pr\u00e4mie)\n"), 0);
    EXPECT_GE(out.Find(u"/V (\u20ac 5)\n"), 0);
}

TEST(CorrDocIdMarkTest, PageAnnotation) {
    struct Case {
        int32_t variant, catalogVariant;
        uint16_t page;
        std::string expected;
    };
    // The page counts from 0 in the call and in /spns, but from 1 in /SrcPg. Page 65535 must give
    // 65536, so the sum may not be cut back to 16 bits, where it would become 0.
    const Case cases[] = {
        {4711, 815, 0,
         "\n[ /Rect [0 0 10 10]\n/Subtype /ZENT_CorrDocID\n/SrcPg 1/F 2/dvakeyi 4711/kavkeyi 815/spns 0/ANN "
         "pdfmark\n\n"},
        {-1, 2147483647, 65535,
         "\n[ /Rect [0 0 10 10]\n/Subtype /ZENT_CorrDocID\n/SrcPg 65536/F 2/dvakeyi -1/kavkeyi 2147483647/spns "
         "65535/ANN pdfmark\n\n"},
    };
    for (const Case &c : cases) {
        ZTWString out(u"replaced");
        BuildCorrDocIdMark(out, c.variant, c.catalogVariant, c.page);
        EXPECT_EQ(Narrow(out), c.expected);
    }
}

} // namespace pdf_form_field_test
