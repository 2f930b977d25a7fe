// The placeholder-format tab in the component-template editor, run modally in the headless host:
// the price placeholder's attributes in the box, "Format..." choosing two of them as its format
// (written as the two attribute texts the story reader reads back to the same values), "99/,-..."
// enabled only once the price has a format, no attribute chosen removing the format again, and a
// new template's formats handed to the editor's caller.
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "tests/support/TempFolder.h"
#include "host/ui/controls/IxListBoxImpl.h"
#include "ix/window/IxControl.h"
#include "base/core/container/LBArray64.h"
#include "datamodel/kypData.h"
#include "datamodel/plfData.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/objects/IxAttributeText.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/window/IxWindowManager.h"
#include "modules/templateui/DlgCompTemplate.h"
#include "modules/templateui/DlgPlhFormatAttr.h"
#include "modules/templateui/DlgPlhFormatPriceAttr.h"
#include "modules/templateui/PalPlhFormat.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace pal_plh_format_test {

using Price = DlgPlhFormatPriceAttr;
using uidialoghost::Click;
using uidialoghost::Enabled;

// The attribute kinds and value texts of a row's two texts.
std::map<int32_t, std::string> Values(const plfData &row) {
    IxAttributeStorage storage;
    EXPECT_EQ(AttributesFromXMLParts(row.plfoptc, row.plfcltc, storage), 0);
    std::map<int32_t, std::string> out;
    for (int32_t i = 0; i < storage.GetList().GetCount(); ++i) {
        const IxAttribute &attribute = *storage.GetList().GetAttribute(i);
        ZTWString name, value;
        EXPECT_EQ(AttributeToText(attribute, name, value, 0), 0);
        out[attribute.GetId()] = testsupport::Narrow(value);
    }
    return out;
}

std::vector<std::string> Narrowed(const std::vector<ZTWString> &texts) {
    std::vector<std::string> out;
    for (const ZTWString &text : texts)
        out.push_back(testsupport::Narrow(text));
    return out;
}

class PalPlhFormatTest : public ::testing::Test {
protected:
    void SetUp() override { host.AddViews(TemplateDialogViewResources()); }
    static PalPlhFormat *Tab() {
        auto *dialog = dynamic_cast<DlgCompTemplate *>(IxWindowManager::Get()->FindWindow(DlgCompTemplate::kWindowId));
        return dialog ? dialog->GetPlaceholderFormatTab() : nullptr;
    }
    // The price placeholder's format in the box: size, caps and position.
    static plfData BoxPrice() {
        IxAttributeStorage storage;
        EXPECT_EQ(storage.SetDouble(Price::kKindSize, 9.0), 0);
        EXPECT_EQ(storage.SetLong(Price::kKindCaps, 1), 0);
        EXPECT_EQ(storage.SetLong(Price::kKindPosition, 3), 0);
        plfData row;
        row.plfmtys = 2;
        row.plftyps = PalPlhFormat::kPriceField;
        EXPECT_EQ(TextToXMLParts(&storage, row.plfoptc, row.plfcltc), 0);
        return row;
    }
    // The user moves every row but the last of the list over, one at a time.
    static void MoveAllButOne(IWindow *window, WidgetID list, WidgetID button) {
        while (selectionuser::Rows(window, list).size() > 1) {
            InterfacePtr<IInListBoxDataProvider> rows = selectionuser::ListOf(window, list);
            ASSERT_TRUE(rows);
            rows->ClearSelection(0);
            rows->SelectRow(0, 0, 1, 1);
            Click(window, button);
        }
    }
    static void MoveAll(IWindow *window, WidgetID list, WidgetID button) {
        while (!selectionuser::Rows(window, list).empty()) {
            InterfacePtr<IInListBoxDataProvider> rows = selectionuser::ListOf(window, list);
            ASSERT_TRUE(rows);
            rows->ClearSelection(0);
            rows->SelectRow(0, 0, 1, 1);
            Click(window, button);
        }
    }

    uidialoghost::UiDialogHost host;
    shippedtexts::ShippedMessages texts{3, 30005};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxInterchangeRoutines> aic{IxHostInterchangeSlot, InXMLInterchangeRoutines};
};

TEST_F(PalPlhFormatTest, FormatChoosesTheBoxAttributesOfThePriceAndNoneRemovesItAgain) {
    std::vector<std::string> boxShown, formatAtStart, formatChosen, formatRemoved;
    std::vector<int32_t> fraction;
    plfData chosen;
    host.Step([&](IWindow *window) {
        PalPlhFormat *tab = Tab();
        ASSERT_NE(tab, nullptr) << "the editor's formats mode has the tab";
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_comp_template::kRiderId, 0));
        std::vector<ZTWString> rows;
        ASSERT_EQ(tab->GetListTexts(view_pal_plh_format::kPanel, rows), 0);
        boxShown = Narrowed(rows);
        ASSERT_EQ(tab->GetListTexts(view_pal_plh_format::kFormatAttributes, rows), 0);
        formatAtStart = Narrowed(rows);
        fraction.push_back(Enabled(window, view_pal_plh_format::kButton) ? 1 : 0);
        Click(window, view_pal_plh_format::kFormat);
        ASSERT_EQ(tab->GetListTexts(view_pal_plh_format::kFormatAttributes, rows), 0);
        formatChosen = Narrowed(rows);
        fraction.push_back(Enabled(window, view_pal_plh_format::kButton) ? 1 : 0);
        ASSERT_EQ(tab->GetWorkingFormats().GetCount(), 1);
        chosen = *static_cast<const plfData *>(tab->GetWorkingFormats().GetAt(0));
        // Again, and every attribute taken out: the price has no format any more.
        Click(window, view_pal_plh_format::kFormat);
        ASSERT_EQ(tab->GetListTexts(view_pal_plh_format::kFormatAttributes, rows), 0);
        formatRemoved = Narrowed(rows);
        fraction.push_back(Enabled(window, view_pal_plh_format::kButton) ? 1 : 0);
        // A third time, two attributes chosen again, and the editor closed with OK.
        Click(window, view_pal_plh_format::kFormat);
        Click(window, uitesthooks::kOk);
    });
    // The attributes dialog: two of the three box attributes chosen.
    host.Step([](IWindow *window) {
        MoveAllButOne(window, view_plh_format_attr::kNotSelected, view_plh_format_attr::kSelect);
        Click(window, uitesthooks::kOk);
    });
    host.Step([](IWindow *window) {
        MoveAll(window, view_plh_format_attr::kSelected, view_plh_format_attr::kDeselect);
        Click(window, uitesthooks::kOk);
    });
    host.Step([](IWindow *window) {
        MoveAllButOne(window, view_plh_format_attr::kNotSelected, view_plh_format_attr::kSelect);
        Click(window, uitesthooks::kOk);
    });

    DlgCompTemplate dialog(nullptr);
    dialog.SetMode(8);
    dialog.GetRow().kypflgi = PalPlhFormat::kUppercaseFlag | 1;
    ZTObjArr box;
    ASSERT_EQ(box.Add(BoxPrice()), 0);
    LBArray64 placeholders;
    ASSERT_EQ(placeholders.Add(ZTWString(u"Price"), PalPlhFormat::kPriceField), 0);
    ASSERT_EQ(dialog.SetPlaceholderFormats(box, placeholders), 0);
    ASSERT_EQ(dialog.DoModal(), 0);

    ASSERT_EQ(boxShown.size(), 3u) << "size, caps and position as \"name: value\"";
    for (const std::string &row : boxShown)
        EXPECT_NE(row.find(": "), std::string::npos) << row;
    EXPECT_TRUE(formatAtStart.empty()) << "no stored format";
    EXPECT_EQ(formatChosen.size(), 2u);
    EXPECT_TRUE(formatRemoved.empty());
    EXPECT_EQ(fraction, (std::vector<int32_t>{0, 1, 0})) << "\"99/,-...\" only while the price has a format";

    // The chosen format reads back to two of the box's attributes with the box's values.
    const std::map<int32_t, std::string> all = Values(BoxPrice()), two = Values(chosen);
    ASSERT_EQ(two.size(), 2u);
    for (const auto &[id, value] : two) {
        ASSERT_EQ(all.count(id), 1u) << id;
        EXPECT_EQ(value, all.at(id)) << id;
    }
    EXPECT_EQ(chosen.plftyps, PalPlhFormat::kPriceField);
    EXPECT_EQ(chosen.plfmtys, 2) << "the key columns of the box format";

    // A new template: nothing is written, the caller takes the formats; with the central
    // switch off the upper-case flag goes and the other flags stay.
    ASSERT_EQ(dialog.IsConfirmed(), 1);
    ZTObjArr out;
    ASSERT_EQ(dialog.GetPlaceholderFormats(out), 0);
    ASSERT_EQ(out.GetCount(), 1);
    EXPECT_EQ(Values(*static_cast<const plfData *>(out.GetAt(0))).size(), 2u);
    EXPECT_EQ(dialog.GetRow().kypflgi, 1);
}

// Both lists keep their column layout in the tab's settings under their list names: the stored
// widths are shown, and a width the user changed is stored when the editor closes.
TEST_F(PalPlhFormatTest, BothListsKeepTheirColumnLayoutInTheSettings) {
    testsupport::TempFolder folder{"vesk-plh-format"};
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/ZI6.ini").c_str());
    UiIniConfig settings(ini);
    uitesthooks::SettingsInUse() = &settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    ini.m_section = ZTString("PalPlhFormat");
    for (const auto &[key, value] : {std::pair{"BoxFormatListOrder1", "0"},
                                     {"BoxFormatListWidth1", "180"},
                                     {"FormatAttrListOrder1", "0"},
                                     {"FormatAttrListWidth1", "120"}})
        ASSERT_NE(ini.SetString(key, value), 0);
    std::vector<int32_t> shown;
    host.Step([&](IWindow *window) {
        PalPlhFormat *tab = Tab();
        ASSERT_NE(tab, nullptr);
        for (const int32_t id : {view_pal_plh_format::kPanel, view_pal_plh_format::kFormatAttributes}) {
            IxControl *list = tab->GetControlManager().FindControl(id);
            auto *impl = list ? dynamic_cast<IxListBoxImpl *>(list->GetImpl()) : nullptr;
            ASSERT_TRUE(impl && impl->GetListData()) << id;
            shown.push_back(impl->GetListData()->GetColumnWidth(1));
            // The user widens the column.
            impl->GetListData()->SetColumnWidth(1, id == view_pal_plh_format::kPanel ? 200 : 210);
        }
        Click(window, uitesthooks::kCancel);
    });
    DlgCompTemplate dialog(nullptr);
    dialog.SetMode(8);
    ASSERT_EQ(dialog.DoModal(), 0);
    uitesthooks::SettingsInUse() = nullptr;
    EXPECT_EQ(shown, (std::vector<int32_t>{180, 120}));
    ini.m_section = ZTString("PalPlhFormat");
    ZTString box, format;
    EXPECT_NE(ini.GetString("BoxFormatListWidth1", box, ""), 0);
    EXPECT_NE(ini.GetString("FormatAttrListWidth1", format, ""), 0);
    EXPECT_EQ(std::string(box.GetText()), "200");
    EXPECT_EQ(std::string(format.GetText()), "210");
}

// Two placeholders of one field code with different extensions are two placeholders: each shows
// its own format in the box, and a format chosen for one is keyed by its extension.
TEST_F(PalPlhFormatTest, PlaceholdersOfOneCodeAreToldApartByTheirExtension) {
    constexpr int16_t kCode = 0x3441;
    const auto box = [](int32_t extension, double size) {
        IxAttributeStorage storage;
        EXPECT_EQ(storage.SetDouble(Price::kKindSize, size), 0);
        plfData row;
        row.plfmtys = 3;
        row.plftyps = kCode;
        row.plfftykeyi = extension;
        EXPECT_EQ(TextToXMLParts(&storage, row.plfoptc, row.plfcltc), 0);
        return row;
    };
    std::vector<std::string> first, second;
    host.Step([&](IWindow *window) {
        PalPlhFormat *tab = Tab();
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_comp_template::kRiderId, 0));
        std::vector<ZTWString> rows;
        ASSERT_EQ(tab->GetListTexts(view_pal_plh_format::kPanel, rows), 0);
        first = Narrowed(rows);
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_plh_format::kPlaceholderPopup, 1));
        ASSERT_EQ(tab->GetListTexts(view_pal_plh_format::kPanel, rows), 0);
        second = Narrowed(rows);
        // The second one's format: its one attribute taken.
        Click(window, view_pal_plh_format::kFormat);
        Click(window, uitesthooks::kOk);
    });
    host.Step([](IWindow *window) {
        MoveAll(window, view_plh_format_attr::kNotSelected, view_plh_format_attr::kSelect);
        Click(window, uitesthooks::kOk);
    });
    DlgCompTemplate dialog(nullptr);
    dialog.SetMode(8);
    ZTObjArr boxes;
    ASSERT_EQ(boxes.Add(box(5, 9.0)), 0);
    ASSERT_EQ(boxes.Add(box(6, 14.0)), 0);
    LBArray64 placeholders;
    ASSERT_EQ(placeholders.Add(ZTWString(u"Name 5"), (int64_t{5} << 32) | kCode), 0);
    ASSERT_EQ(placeholders.Add(ZTWString(u"Name 6"), (int64_t{6} << 32) | kCode), 0);
    ASSERT_EQ(dialog.SetPlaceholderFormats(boxes, placeholders), 0);
    ASSERT_EQ(dialog.DoModal(), 0);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first, second) << "each placeholder its own box format";
    ZTObjArr out;
    ASSERT_EQ(dialog.GetPlaceholderFormats(out), 0);
    ASSERT_EQ(out.GetCount(), 1);
    const plfData &made = *static_cast<const plfData *>(out.GetAt(0));
    EXPECT_EQ(made.plftyps, kCode);
    EXPECT_EQ(made.plfftykeyi, 6) << "keyed by the chosen placeholder's extension";
    EXPECT_EQ(Values(made), Values(box(6, 14.0)));
}

} // namespace pal_plh_format_test
