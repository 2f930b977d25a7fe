// The price-fraction formatting dialog run modally in the headless host: without a front document
// everything stays disabled and OK keeps the attributes; with one, only the attributes the row
// holds are offered, the caps and position boxes exclude each other, "Plain" follows them, and OK
// writes the edited values back into the row as the fraction-less format.
#include "datamodel/plfData.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/styles/InFontsFacadeRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/objects/IxAttributeText.h"
#include "ix/objects/IxFontsFacadeSlot.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "modules/templateui/DlgPlhFormatPriceAttr.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_plh_format_price_attr_test {

using Dlg = DlgPlhFormatPriceAttr;
using uidialoghost::Click;
using uidialoghost::Enabled;

// Looks the kind up in the storage and converts what it finds to text. A missing attribute gives
// "(none)", so a test can tell "not in the row" from an attribute whose text is empty or "0".
std::string ValueOf(const IxAttributeStorage &storage, int32_t kind) {
    const IxAttribute *attribute = FindAttributeById(storage.GetList(), kind);
    if (!attribute)
        return "(none)";
    ZTWString name, value;
    EXPECT_EQ(AttributeToText(*attribute, name, value, 0), 0);
    return testsupport::Narrow(value);
}

// Each test builds a row with Row, hands it to a dialog, and reads the result back with Stored, so
// the checks go through the same two texts the dialog reads and writes. The dialog's views are
// registered in SetUp, before a test can run it.
class DlgPlhFormatPriceAttrTest : public ::testing::Test {
protected:
    void SetUp() override { host.AddViews(TemplateDialogViewResources()); }
    // Runs before the members are destroyed, so an open document is closed while the facade slots
    // are still in place. The pointer stays null in a test that opens none.
    void TearDown() override {
        if (document)
            host.host.CloseDocument(document);
    }
    // A price format holding size, caps and position, written as the row's two texts.
    plfData Row(int16_t caps, int16_t position) {
        IxAttributeStorage storage;
        // EXPECT rather than ASSERT, because gtest's fatal checks need a function returning void
        // and this one returns the row.
        EXPECT_EQ(storage.SetDouble(Dlg::kKindSize, 9.0), 0);
        EXPECT_EQ(storage.SetLong(Dlg::kKindCaps, caps), 0);
        EXPECT_EQ(storage.SetLong(Dlg::kKindPosition, position), 0);
        plfData row;
        row.plftyps = 0x3243;
        // A marker in a column the dialog does not edit; the first test checks that 77 comes back.
        row.plfmaskeyi = 77;
        // One storage is split over two columns, so both texts are needed to get the attributes
        // back, as Stored does.
        EXPECT_EQ(TextToXMLParts(&storage, row.plfoptc, row.plfcltc), 0);
        return row;
    }
    // The value text of the attribute the row's texts hold for the kind.
    std::string Stored(const plfData &row, int32_t kind) {
        IxAttributeStorage storage;
        EXPECT_EQ(AttributesFromXMLParts(row.plfoptc, row.plfcltc, storage), 0);
        return ValueOf(storage, kind);
    }
    // Gives 1 or 0 for each widget in the order of the ids, so one vector comparison covers them
    // all and a failure shows which position differs.
    std::vector<int32_t> States(IWindow *window, std::initializer_list<int32_t> ids) {
        std::vector<int32_t> out;
        for (int32_t id : ids)
            out.push_back(Enabled(window, id) ? 1 : 0);
        return out;
    }

    // Declared first and therefore destroyed last, after the texts and the slots below.
    uidialoghost::UiDialogHost host;
    shippedtexts::ShippedMessages texts{3, 30005};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxInterchangeRoutines> aic{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxFontsFacadeHost> fonts{IxFontsFacadeSlot, InFontsFacadeRoutines};
    IDataBase *document = nullptr;
};

TEST_F(DlgPlhFormatPriceAttrTest, WithoutAFrontDocumentEverythingIsOffAndOkKeepsTheAttributes) {
    const plfData row = Row(1, 0);
    // Checks the round trip through the two texts before a dialog is involved; otherwise a broken
    // conversion would look like a dialog that lost the caps.
    ASSERT_EQ(Stored(row, Dlg::kKindCaps), "1")
        << "the row's texts read back" << testsupport::Narrow(row.plfoptc) << " | " << testsupport::Narrow(row.plfcltc);
    std::vector<int32_t> states;
    // The step is set up before DoModal because that call returns only once the dialog is closed.
    // The states are therefore collected inside the step and compared afterwards.
    host.Step([&](IWindow *window) {
        states = States(window, {view_plh_format_price_attr::kSizeEdit, view_plh_format_price_attr::kSmallCaps,
                                 view_plh_format_price_attr::kAllCaps, view_plh_format_price_attr::kPlain,
                                 view_plh_format_price_attr::kFontPopup});
        Click(window, uitesthooks::kOk);
    });
    Dlg dialog;
    dialog.SetRow(row);
    ASSERT_EQ(dialog.DoModal(), 0);
    // The row does hold size and caps, so it is the lack of a document that disables their widgets
    // here.
    EXPECT_EQ(states, (std::vector<int32_t>{0, 0, 0, 0, 0}));
    plfData back;
    dialog.GetRow(back);
    // The code is written on OK even though nothing could be edited.
    EXPECT_EQ(back.plftyps, Dlg::kFractionLessCode);
    EXPECT_EQ(back.plfmaskeyi, 77) << "the other columns unchanged";
    EXPECT_EQ(Stored(back, Dlg::kKindCaps), "1");
    // Compared with the row's own text instead of a literal, so the check does not depend on how
    // 9.0 is written out.
    EXPECT_EQ(Stored(back, Dlg::kKindSize), Stored(row, Dlg::kKindSize));
}

TEST_F(DlgPlhFormatPriceAttrTest, TheRowsAttributesAreEditedAndTheBoxesExcludeEachOther) {
    document = host.host.OpenDocument("Prices");
    ASSERT_NE(document, nullptr);
    // Small caps (1) and superior (3): one box checked in each group, so a change in one group can
    // be seen to leave the other alone.
    const plfData row = Row(1, 3);
    std::vector<int32_t> states, afterAllCaps, afterPlain;
    std::u16string size;
    plfData back;
    {
        Dlg dialog;
        // The step captures the dialog by reference, so the dialog has to be declared before it
        // and live until DoModal returns.
        host.Step([&](IWindow *window) {
            states = States(window, {view_plh_format_price_attr::kSizeEdit, view_plh_format_price_attr::kShadeEdit,
                                     view_plh_format_price_attr::kSmallCaps, view_plh_format_price_attr::kAllCaps,
                                     view_plh_format_price_attr::kSuperior, view_plh_format_price_attr::kStrikeThrough,
                                     view_plh_format_price_attr::kPlain, view_plh_format_price_attr::kBold,
                                     view_plh_format_price_attr::kFontPopup});
            size = uidialoghost::TextOf(window, view_plh_format_price_attr::kSizeEdit);
            afterAllCaps = {dialog.IsBoxChecked(view_plh_format_price_attr::kSmallCaps) ? 1 : 0};
            Click(window, view_plh_format_price_attr::kAllCaps);
            afterAllCaps = {dialog.IsBoxChecked(view_plh_format_price_attr::kSmallCaps) ? 1 : 0,
                            dialog.IsBoxChecked(view_plh_format_price_attr::kAllCaps) ? 1 : 0,
                            dialog.IsBoxChecked(view_plh_format_price_attr::kSuperior) ? 1 : 0,
                            dialog.IsBoxChecked(view_plh_format_price_attr::kPlain) ? 1 : 0};
            hostsim::user::Type(window, view_plh_format_price_attr::kSizeEdit, u"11");
            Click(window, uitesthooks::kOk);
        });
        dialog.SetRow(row);
        ASSERT_EQ(dialog.DoModal(), 0);
        // The row holds size, caps and position, so their widgets are on. Shade, strike-through,
        // bold and the font popup have no attribute in the row and stay off.
        EXPECT_EQ(states, (std::vector<int32_t>{1, 0, 1, 1, 1, 0, 1, 0, 0}))
            << "only what the row holds; Plain offered as boxes are checked";
        EXPECT_FALSE(size.empty());
        // All caps took small caps off, while superior stayed because it belongs to the position.
        // With boxes still checked, Plain is not.
        EXPECT_EQ(afterAllCaps, (std::vector<int32_t>{0, 1, 1, 0}));
        dialog.GetRow(back);
    }
    EXPECT_EQ(Stored(back, Dlg::kKindCaps), "2");
    EXPECT_EQ(Stored(back, Dlg::kKindPosition), "3") << "superior kept";
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix:
    // "11" passes, and so would "11.0", but "9" or "911" would not.
    EXPECT_EQ(Stored(back, Dlg::kKindSize).rfind("11", 0), 0u) << Stored(back, Dlg::kKindSize);
    EXPECT_EQ(Stored(back, Dlg::kKindFamily), "(none)") << "nothing added";

    // Plain takes every box off; OK writes normal caps and position. (One dialog of the kind at a
    // time: the first is gone.)
    Dlg again;
    host.Step([&](IWindow *window) {
        Click(window, view_plh_format_price_attr::kPlain);
        afterPlain = {again.IsBoxChecked(view_plh_format_price_attr::kSmallCaps),
                      again.IsBoxChecked(view_plh_format_price_attr::kSuperior),
                      again.IsBoxChecked(view_plh_format_price_attr::kPlain),
                      Enabled(window, view_plh_format_price_attr::kPlain) ? 1 : 0};
        Click(window, uitesthooks::kOk);
    });
    // The original row again, not the edited one, so small caps and superior are checked when
    // Plain is clicked.
    again.SetRow(row);
    ASSERT_EQ(again.DoModal(), 0);
    // Both boxes are off and Plain is checked but disabled, as there is nothing left for it to
    // take off.
    EXPECT_EQ(afterPlain, (std::vector<int32_t>{0, 0, 1, 0}));
    again.GetRow(back);
    // The attribute stays in the row with the value 0; had it been removed, this would read
    // "(none)".
    EXPECT_EQ(Stored(back, Dlg::kKindCaps), "0");
    EXPECT_EQ(Stored(back, Dlg::kKindPosition), "0");
}

} // namespace dlg_plh_format_price_attr_test
