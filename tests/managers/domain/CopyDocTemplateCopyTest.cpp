// Copying selected objects between two templates of the demo database through the manager the
// login made: the rows written, the transaction around them, what is reported back, and the
// state the manager keeps between copies.
#include "base/core/container/ZTDynArr.h"
#include "datamodel/kvtData.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/tbfData.h"
#include "managers/impl/ITableFormatMgr.h"
#include "managers/objects/LStyle.h"
#include "managers/proxies/CopyDocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/CopyDocTemplateSupport.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/RecordingNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace copy_doc_template_copy_test {

using namespace copytemplate;

class CopyDocTemplateCopy : public CopySession {
protected:
    void SetUp() override {
        CopySession::SetUp();
        if (HasFatalFailure())
            return;
        CacheBoth();
        CacheBlob(kSource, "source layout", 0);
        notifier.passAll = true;
    }

    int32_t Copy(ZTObjArr &selection) {
        saved = 0;
        stylesCopied = -1;
        notCopied.Reset(0);
        CopyDocTemplateMgr proxy(factory);
        int32_t rc = proxy.PrepareCopy(0, 0, 0, 0, nullptr);
        if (rc == 0) {
            const vgbKeyObj source(kSource), target(kTarget);
            rc = proxy.CopyObjects(&source, &target, &selection, &saved, &stylesCopied, &notCopied, &notifier);
        }
        return rc;
    }

    std::vector<std::string> Styles() {
        return Rows("SELECT stlkvtkeyi, stlbezc, stlcsts FROM stl WHERE stlvgbkeyi = " + Of(kTarget) +
                    " ORDER BY stlbezc, stlkvtkeyi");
    }

    shippedtexts::ShippedMessagesA texts{3}; // English
    ModeNotifier notifier;
    ZTObjArr notCopied;
    int32_t saved = 0, stylesCopied = -1;
};

// Every small kind in one copy: the template blob, variant data over the target's and new,
// a placeholder template over the target's, a template placeholder format, a paragraph style
// spread over the target's variant types, a per-variant character style made variant-independent,
// and a new table format; objects selected twice or of other kinds are collected once or ignored.
TEST_F(CopyDocTemplateCopy, SelectedObjectsLandInTheTargetInOneSave) {
    const bloKeyObj blob(kSource, 0, 0);
    const tvdKeyObj north(kSource, kNorth), south(kSource, kSouth);
    const pvgKeyObj price(kSource, kNorth, demosession::W("PRICE"));
    const plfKeyObj format(1, kSource, 2, 0), componentFormat(3, 777, 1, 0);
    const stlKeyObj body(kBody, 0), bodyAgain(kBody, kNorth), emphasis(kEmphasis, kNorth);
    const tbfKeyObj table(kSourceTable, 0);
    const kvtKeyObj unrelated(kNorth);
    ZTObjArr selection = Selection(
        {&blob, &north, &south, &price, &format, &componentFormat, &body, &bodyAgain, &emphasis, &table, &unrelated});

    ASSERT_EQ(Copy(selection), 0) << log.All();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(stylesCopied, 1);
    EXPECT_EQ(notCopied.GetCount(), 0);

    EXPECT_EQ(Rows("SELECT blotyps, blokavkeyi, length(bloblob) FROM blo WHERE bloobjkeyi = " + Of(kTarget)),
              std::vector<std::string>{"0|0|13"});
    EXPECT_EQ(
        Rows("SELECT tvdkvtkeyi, tvdgrac, tvdgrrc FROM tvd WHERE tvdvgbkeyi = " + Of(kTarget) + " ORDER BY tvdkvtkeyi"),
        (std::vector<std::string>{Of(kNorth) + "|A4|mm", Of(kSouth) + "|A5|cm"}));
    EXPECT_EQ(Rows("SELECT pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec FROM pvg WHERE pvgvgbkeyi = " + Of(kTarget)),
              std::vector<std::string>{Of(kNorth) + "|PRICE|#,##0.00|EUR "});
    EXPECT_EQ(Rows("SELECT plfmtys, plftyps, plffntc, plfsgri FROM plf WHERE plfmaskeyi = " + Of(kTarget)),
              std::vector<std::string>{"1|2|Copy Sans|12"});
    EXPECT_EQ(Styles(), (std::vector<std::string>{Of(kNorth) + "|Copy body|0", Of(kSouth) + "|Copy body|0",
                                                  "0|Copy emphasis north|1"}));
    const auto keys = Rows("SELECT DISTINCT stlkeyi FROM stl WHERE stlvgbkeyi = " + Of(kTarget) + " AND stlcsts = 0");
    ASSERT_EQ(keys.size(), 1u) << "the spread style shares one new key";
    EXPECT_NE(keys[0], Of(kBody));
    EXPECT_EQ(Rows("SELECT tbfbezc FROM tbf WHERE tbfvgbkeyi = " + Of(kTarget) + " ORDER BY tbfbezc"),
              (std::vector<std::string>{"Copy price table", "Target price table"}));

    // The source was loaded read-only for the copy and given back; the target's pending
    // deletions were written before anything was read.
    EXPECT_EQ(templates->calls, (std::vector<std::string>{"load " + Of(kSource) + "/0", "deletions " + Of(kTarget),
                                                          "release " + Of(kSource) + "/0"}));
    // The editing caches hold the new styles.
    EXPECT_NE(ObjectMgr(model, kStyles[1]).Find(stlKeyObj(std::stoi(keys[0]), kSouth)), nullptr);
    // Nothing of the copy stays in the manager; the progress levels are all ended.
    EXPECT_FALSE(copier->HoldsKeyMaps());
    EXPECT_EQ(notifier.GetLevel(), 0);
    // The bar is put in mode 0 once, before the copy's level begins.
    EXPECT_EQ(notifier.modes, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
    ASSERT_FALSE(notifier.shown.empty());
    EXPECT_EQ(notifier.shown.front().first, "Copying data from document template to document template");
    bool savingShown = false;
    for (const auto &[text, percent] : notifier.shown)
        savingShown |=
            text == "Copying data from document template to document template Saving copied data" && percent == 75;
    EXPECT_TRUE(savingShown);
}

// A target the template editor does not hold: nothing is written, the source is given back.
TEST_F(CopyDocTemplateCopy, TargetNotOpenForEditingWritesNothing) {
    ObjectMgr(model, DocTemplate::kEditingCache).Remove(vgbKeyObj(kTarget));
    const stlKeyObj body(kBody, 0);
    const tvdKeyObj south(kSource, kSouth);
    ZTObjArr selection = Selection({&body, &south});
    EXPECT_EQ(Copy(selection), VESKNGERR_VGB_NOTFOUND);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(stylesCopied, -1) << "an error leaves the output alone";
    EXPECT_TRUE(Styles().empty());
    EXPECT_EQ(Rows("SELECT count(*) FROM tvd WHERE tvdvgbkeyi = " + Of(kTarget)), std::vector<std::string>{"1"});
    EXPECT_EQ(templates->calls,
              (std::vector<std::string>{"load " + Of(kSource) + "/0", "release " + Of(kSource) + "/0"}));
    EXPECT_FALSE(copier->HoldsKeyMaps());
    EXPECT_EQ(notifier.GetLevel(), 0);
}

// A save that fails half-way takes every row of the copy back with it.
TEST_F(CopyDocTemplateCopy, FailingSaveRollsTheWholeCopyBack) {
    // The database has the format the target's cache does not know: inserting it collides.
    Sql("INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc) VALUES (1, " + Of(kTarget) +
        ", 2, 0, 'Already there')");
    const stlKeyObj body(kBody, 0);
    const tvdKeyObj south(kSource, kSouth);
    const plfKeyObj format(1, kSource, 2, 0);
    const tbfKeyObj table(kSourceTable, 0);
    ZTObjArr selection = Selection({&body, &south, &format, &table});
    EXPECT_NE(Copy(selection), 0);
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(Styles().empty());
    EXPECT_EQ(Rows("SELECT count(*) FROM tvd WHERE tvdvgbkeyi = " + Of(kTarget)), std::vector<std::string>{"1"});
    EXPECT_EQ(Rows("SELECT plffntc FROM plf WHERE plfmaskeyi = " + Of(kTarget)),
              std::vector<std::string>{"Already there"});
    EXPECT_EQ(Rows("SELECT count(*) FROM tbf WHERE tbfvgbkeyi = " + Of(kTarget)), std::vector<std::string>{"1"});
    EXPECT_EQ(templates->calls.back(), "release " + Of(kSource) + "/0");
    EXPECT_FALSE(copier->HoldsKeyMaps());
    EXPECT_EQ(notifier.GetLevel(), 0);
}

// An empty selection saves nothing and reports nothing saved; a copy of table formats alone
// is stored by the table-format manager and reports no styles, although the copy before it
// copied styles.
TEST_F(CopyDocTemplateCopy, EmptySelectionAndTableFormatsAlone) {
    ZTObjArr empty;
    ASSERT_EQ(Copy(empty), 0) << log.All();
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(stylesCopied, 0);

    const stlKeyObj emphasis(kEmphasis, kNorth);
    ZTObjArr styles = Selection({&emphasis});
    ASSERT_EQ(Copy(styles), 0) << log.All();
    EXPECT_EQ(stylesCopied, 1);

    const tbfKeyObj table(kSourceTable, 0);
    ZTObjArr tables = Selection({&table});
    ASSERT_EQ(Copy(tables), 0) << log.All();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(stylesCopied, 0);
    EXPECT_EQ(Rows("SELECT tbfbezc FROM tbf WHERE tbfvgbkeyi = " + Of(kTarget) + " ORDER BY tbfbezc"),
              (std::vector<std::string>{"Copy price table", "Target price table"}));
}

// A style mapped by the caller onto an existing target style overwrites it and draws no key.
TEST_F(CopyDocTemplateCopy, MappedStyleOverwritesTheTargetStyle) {
    Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (12200045, 0, " + Of(kTarget) +
        ", 'Old emphasis', 1)");
    CopyDocTemplateMgr proxy(factory);
    ASSERT_EQ(proxy.PrepareCopy(0, 0, 0, 0, nullptr), 0);
    ZTDynArr pairs(8, 0);
    const int32_t pair[2] = {kEmphasis, 12200045};
    ASSERT_EQ(pairs.Add(pair), 0);
    ASSERT_EQ(proxy.AddKeyMappings(stlKeyObj::kClassId, pairs), 0);
    const stlKeyObj emphasis(kEmphasis, kNorth);
    ZTObjArr selection = Selection({&emphasis});
    const vgbKeyObj source(kSource), target(kTarget);
    ASSERT_EQ(proxy.CopyObjects(&source, &target, &selection, &saved, &stylesCopied, &notCopied, nullptr), 0)
        << log.All();
    EXPECT_EQ(Rows("SELECT stlkeyi, stlkvtkeyi, stlbezc FROM stl WHERE stlvgbkeyi = " + Of(kTarget)),
              std::vector<std::string>{"12200045|0|Copy emphasis north"});
}

// A table format mapped by the caller onto the target's format overwrites it; a target open in
// the table-format cache sees the copied format data at once, under its own name.
TEST_F(CopyDocTemplateCopy, MappedTableFormatReachesAnOpenTargetsCache) {
    Sql("UPDATE tbf SET tbftbfb = X'0A0B0C' WHERE tbfkeyi = " + Of(kSourceTable) +
        "; UPDATE tbf SET tbftbfb = X'0909' WHERE tbfkeyi = " + Of(kTargetTable));
    auto *formats = static_cast<ITableFormatMgr *>(factory->QueryInterface(ITableFormatMgr::kInterfaceId));
    ASSERT_NE(formats, nullptr);
    const vgbKeyObj source(kSource), target(kTarget);
    const tbfKeyObj targetFormat(kTargetTable, 0);
    // The template editor holds the target's formats, the old one read already.
    ASSERT_EQ(formats->OpenTemplate(target), 0);
    const auto cached = [&] {
        ZTBinary data;
        EXPECT_EQ(formats->LoadFormat(target, targetFormat, 1, data), 0);
        return std::string(reinterpret_cast<const char *>(data.GetData()), data.GetSize());
    };
    ASSERT_EQ(cached(), "\x09\x09");

    CopyDocTemplateMgr proxy(factory);
    ASSERT_EQ(proxy.PrepareCopy(0, 0, 0, 0, nullptr), 0);
    ZTDynArr pairs(8, 0);
    const int32_t pair[2] = {kSourceTable, kTargetTable};
    ASSERT_EQ(pairs.Add(pair), 0);
    ASSERT_EQ(proxy.AddKeyMappings(tbfKeyObj::kClassId, pairs), 0);
    const tbfKeyObj table(kSourceTable, 0);
    ZTObjArr selection = Selection({&table});
    ASSERT_EQ(proxy.CopyObjects(&source, &target, &selection, &saved, &stylesCopied, &notCopied, nullptr), 0)
        << log.All();
    EXPECT_EQ(saved, 1);

    EXPECT_EQ(cached(), "\x0A\x0B\x0C");
    ZTWString name;
    EXPECT_EQ(formats->GetFormatName(target, targetFormat, name), 0);
    EXPECT_EQ(demosession::S(name), "Target price table");
    int32_t all = 0;
    EXPECT_EQ(formats->IsFormatForAllVariants(target, targetFormat, all), 0);
    EXPECT_EQ(all, 1);
    // The database holds what the cache shows; no second format was made.
    EXPECT_EQ(Rows("SELECT tbfkeyi, tbfkvtkeyi, tbfbezc, hex(tbftbfb) FROM tbf WHERE tbfvgbkeyi = " + Of(kTarget)),
              std::vector<std::string>{Of(kTargetTable) + "|0|Target price table|0A0B0C"});
    EXPECT_EQ(formats->CloseTemplate(target), 0);
    formats->Release();
}

// Missing arguments are refused, and the maps of the preparation do not outlive the refusal.
TEST_F(CopyDocTemplateCopy, MissingArgumentsAreRefused) {
    CopyDocTemplateMgr proxy(factory);
    const vgbKeyObj source(kSource), target(kTarget);
    ZTObjArr selection;
    ASSERT_EQ(proxy.PrepareCopy(0, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(proxy.CopyObjects(&source, &target, &selection, &saved, &stylesCopied, nullptr, nullptr),
              ZTErr::ZTOP_MISSING_ARGUMENT);
    EXPECT_FALSE(copier->HoldsKeyMaps());
    EXPECT_EQ(proxy.CopyTemplateData(&source, nullptr, &notCopied, nullptr), ZTErr::ZTOP_MISSING_ARGUMENT);
    EXPECT_TRUE(templates->calls.empty());
}

} // namespace copy_doc_template_copy_test
