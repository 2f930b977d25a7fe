// Which receiver text is pdfmark text: the operator after a mark's kind, not the word in a name.
#include <gtest/gtest.h>

#include "host/document/observers/InPdfmarkText.h"

namespace in_pdfmark_text_test {

TEST(InPdfmarkTextTest, TextIsPdfmarkTextWhenAKindNameComesBeforeTheOperator) {
    const struct {
        const char16_t *text;
        bool holds;
    } cases[] = {
        {u"[ /Rect [0 0 10 10] /ANN pdfmark", true},
        {u"\n[ /Rect [0 0 10 10]\n/Subtype /Mark\n/SrcPg 1/F 2/ANN pdfmark\n\n", true},
        {u"[ {Catalog} << /AcroForm {aform} >> /PUT\npdfmark", true},
        {u"[/ANN pdfmark[/X 1/PUT pdfmark", true},
        {u"", false},
        {u"flyer.ps", false},
        {u"pdfmarks.ps", false},
        {u"my pdfmark.ps", false},
        {u"/pdfmark where", false},
        {u"/ANNpdfmark", false},
        {u"/ANN pdfmarks", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InPdfmarkText::Holds(ZTWString(c.text)), c.holds) << ZTWString(c.text).GetLength();
}

} // namespace in_pdfmark_text_test
