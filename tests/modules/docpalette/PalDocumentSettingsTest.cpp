// The documents palette's keys in its INI section: written from the popups' selections (the group
// head as top variant), read back over the palette's current keys only where the file has one.
#include "modules/docpalette/PalDocumentSettings.h"

#include "base/core/misc/ConfigW.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <utility>

namespace pal_document_settings_test {

using testsupport::W;

TEST(PalDocumentSettings, WrittenFromTheSelectionsAndReadBackWhereStored) {
    testsupport::TempFolder folder{"vesk-paldocument"};
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/VeskCS.ini").c_str());
    ini.m_section = "PalDocument";

    // Nothing stored: the palette's keys stay, the split bar has no stored place.
    paldocumentsettings::Stored stored;
    stored.paginationKey = 5;
    stored.topVariantKey = 10;
    stored.selectedVariantKey = 11;
    stored.splitX = 300;
    paldocumentsettings::Load(ini, stored);
    EXPECT_EQ(stored.paginationKey, 5);
    EXPECT_EQ(stored.topVariantKey, 10);
    EXPECT_EQ(stored.selectedVariantKey, 11);
    EXPECT_EQ(stored.splitX, 0);

    LBArray2 paginations, variants;
    ASSERT_EQ(paginations.Add(W(u"Main"), 7), 0);
    ASSERT_EQ(paginations.Add(W(u"Second"), 8), 0);
    for (const auto &[text, key] : {std::pair{u"Germany", 20}, {u"  Austria", 21}, {u"  Swiss", 22}})
        ASSERT_EQ(variants.Add(W(text), key), 0);
    ASSERT_EQ(paldocumentsettings::Save(ini, paginations, 1, variants, 2, 240), 0);
    paldocumentsettings::Stored read;
    paldocumentsettings::Load(ini, read);
    EXPECT_EQ(read.paginationKey, 8);
    EXPECT_EQ(read.topVariantKey, 20);
    EXPECT_EQ(read.selectedVariantKey, 22);
    EXPECT_EQ(read.splitX, 240);

    // Nothing selected writes 0, which leaves the palette's keys as they are when read.
    ASSERT_EQ(paldocumentsettings::Save(ini, paginations, -1, variants, -1, 0), 0);
    paldocumentsettings::Load(ini, stored);
    EXPECT_EQ(stored.paginationKey, 5);
    EXPECT_EQ(stored.topVariantKey, 10);
    EXPECT_EQ(stored.selectedVariantKey, 11);
    EXPECT_EQ(stored.splitX, 0);

    // Another palette's section is its own.
    ini.m_section = "DlgSelectDoc";
    paldocumentsettings::Stored other;
    paldocumentsettings::Load(ini, other);
    EXPECT_EQ(other.paginationKey, 0);
}

} // namespace pal_document_settings_test
