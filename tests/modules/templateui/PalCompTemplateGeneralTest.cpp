// The component-template editor's general tab on widgets of the headless host, inside its
// editor: the type shown and locked, the categories of the template's type with "<none>", the
// channels a new or stored template may take, the local and localisation boxes and the bits
// they leave alone, the names that enable OK, and what OK writes into the working row.
#include "base/core/container/LBArray2.h"
#include "datamodel/ktyData.h"
#include "datamodel/kypData.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/controls/InWidgetIds.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "managers/impl/ICentralConfig.h"
#include "managers/impl/IRasterMgr.h"
#include "modules/templateui/DlgCompTemplate.h"
#include "modules/templateui/PalCompTemplateGeneral.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "tests/host/ui/controls/ControlsHost.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/modules/templateui/TemplateTabDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pal_comp_template_general_test {

using controlshost::ControlsHost;
using Tab = PalCompTemplateGeneral;

// Cuts each character to a single byte, which is enough for the ASCII texts used here and makes
// failures readable. Other characters would be mangled.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(static_cast<char>(text.GetText()[i]));
    return out;
}

// Keeps the list's order, so a position in the result is also the index that the popup selects by.
std::vector<std::string> TextsOf(const LBArray2 &list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(Narrow(*list.GetTextAt(i)));
    return out;
}

// The categories of catalogue type 3: two of the text types, one of the asset type.
class Rasters : public templatetabdoubles::RasterMgrDouble {
public:
    int32_t FillRasterCategoryList(const ktyKeyObj &catalogType, int16_t categoryType, LBArray2 &names) override {
        // Notes the question as one number, catalogue type times 100 plus category type: 3 and 1
        // give 301. It is noted before the failure check, so failed calls are recorded too.
        asked.push_back(catalogType.ktykeyi * 100 + categoryType);
        // Emptied before anything can fail, so a caller that gets an error is left with an empty
        // list and not with old names.
        names.Clear();
        if (failure != 0)
            return failure;
        if (catalogType.ktykeyi != 3)
            return 0;
        if (categoryType == 1) {
            // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
            // be used in a function that returns one.
            EXPECT_EQ(names.Add(ZTWString(u"Headlines"), 11), 0);
            EXPECT_EQ(names.Add(ZTWString(u"Prices"), 12), 0);
        } else if (categoryType == 3) {
            EXPECT_EQ(names.Add(ZTWString(u"Photos"), 31), 0);
        }
        return 0;
    }
    // Grows over all openings of a test and is not cleared by Open, so it is compared right after
    // the first one.
    std::vector<int32_t> asked;
    // Any value but 0 is returned as it is in place of the categories.
    int32_t failure = 0;
};

// The central configuration's customer.
class Config : public ICentralConfig {
public:
    int32_t GetClassId() const override { return ICentralConfig::kInterfaceId; }
    int32_t HashValue() const override { return ICentralConfig::kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    // Compares with the number the test has set. While that is 0, a question about any other
    // number is answered with no.
    int32_t IsCustomer(int16_t number) override { return number == customer ? 1 : 0; }
    int16_t customer = 0;
};

// The session's factory as far as the tab asks it: the raster manager and the configuration.
class Factory : public ZTUnknown {
public:
    int32_t GetClassId() const override { return 1; }
    int32_t HashValue() const override { return 1; }
    ZTObject *Clone() const override { return nullptr; }
    // Answers for two interfaces and gives null for the rest. The reference added belongs to the
    // asker; the managers themselves are members and live as long as the factory.
    ZTUnknown *QueryInterface(int32_t id) override {
        ZTUnknown *found = id == IRasterMgr::kInterfaceId       ? static_cast<ZTUnknown *>(&rasters)
                           : id == ICentralConfig::kInterfaceId ? static_cast<ZTUnknown *>(&config)
                                                                : nullptr;
        if (found)
            found->AddRef();
        return found;
    }
    Rasters rasters;
    Config config;
};

// What a test sets before the tab opens. The defaults describe a new, global copy text without a
// category. In the tests mode 1 is a new template, 2 a stored one and 4 reading into a stored one;
// type 1 is a copy text, or a text with box when boxed is 1, type 2 a layout object and type 3 an
// asset.
struct Opening {
    int32_t mode = 1;
    int16_t type = 1;
    int32_t boxed = 0;
    int32_t key = 0;
    int32_t variantType = 0;
    int32_t category = 0;
    int32_t flags = 0;
    // The print value works the other way round: 0 means printed, 1 means not printed. So print,
    // internet, briefing read {0, 0, 0} for print, {1, 1, 0} for internet, {0, 1, 0} for both and
    // {1, 0, 1} for briefing.
    int16_t print = 0, internet = 0, briefing = 0;
    const char16_t *name = u"Headline";
    int32_t noLocal = 0;
};

class PalCompTemplateGeneralTest : public ::testing::Test {
protected:
    // Brings the tab up without running the dialog: a fresh dialog and row, the widgets, the tab
    // with its controls, then the first fill. It may be called repeatedly in a test. Whatever the
    // tab reads on opening, such as the customer or a failure of the raster manager, has to be set
    // before the call.
    void Open(const Opening &o) {
        // The tab of an earlier opening has to go before its dialog is replaced in the next line.
        Close();
        dialog = std::make_unique<DlgCompTemplate>(&factory);
        dialog->SetMode(o.mode);
        dialog->SetNoLocal(o.noLocal);
        kypData &row = dialog->GetRow();
        row.kypkeyi = o.key;
        row.kyptyps = o.type;
        row.kyplf1i = o.boxed;
        row.kypkvtkeyi = o.variantType;
        row.kyprakkeyi = o.category;
        row.kypflgi = o.flags;
        row.kyppfls = o.print;
        row.kypifls = o.internet;
        row.kypbfls = o.briefing;
        row.kypbezc = ZTWString(o.name);
        // The context's variant type, which a template takes when it is made local; 0 in the row
        // means global.
        dialog->GetVariantType().kvtkeyi = 7;
        // The one catalogue type for which the raster double has categories.
        dialog->GetCatalogType().ktykeyi = 3;
        // The names already taken. "Headline" is also the default name of the opened template, so
        // the list contains the template's own name.
        ASSERT_EQ(dialog->GetTemplateNames().Add(ZTWString(u"Price tag"), 1), 0);
        ASSERT_EQ(dialog->GetTemplateNames().Add(ZTWString(u"Headline"), 2), 0);
        // The widgets are built once per test and used again by later openings, so InitControls
        // and UpdateControls must overwrite whatever state the previous tab left in them.
        if (!ui) {
            ui = std::make_unique<ControlsHost>();
            const struct {
                ClassID kind;
                int32_t id;
            } widgets[] = {
                {controlshost::kRadioGroup, view_pal_comp_template_general::kTypeGroup},
                {controlshost::kRadioButton, view_pal_comp_template_general::kTypeCopyText},
                {controlshost::kRadioButton, view_pal_comp_template_general::kTypeTextWithBox},
                {controlshost::kRadioButton, view_pal_comp_template_general::kTypeCopyTextBox},
                {controlshost::kRadioButton, view_pal_comp_template_general::kTypeLayoutObject},
                {controlshost::kRadioButton, view_pal_comp_template_general::kTypeAsset},
                {controlshost::kRadioButton, view_pal_comp_template_general::kTypeLogo},
                {controlshost::kStaticText, view_pal_comp_template_general::kNameLabel},
                {controlshost::kEdit, view_pal_comp_template_general::kName},
                {controlshost::kStaticText, view_pal_comp_template_general::kCategoryLabel},
                {controlshost::kPopup, view_pal_comp_template_general::kCategory},
                {controlshost::kStaticText, view_pal_comp_template_general::kChannelLabel},
                {controlshost::kPopup, view_pal_comp_template_general::kChannel},
                {controlshost::kCheckBox, view_pal_comp_template_general::kLocal},
                {controlshost::kCheckBox, view_pal_comp_template_general::kLocalizedTemplate},
                {controlshost::kCheckBox, view_pal_comp_template_general::kLocalizedContent},
            };
            int32_t top = 0;
            for (const auto &w : widgets) {
                ASSERT_NE(ui->Add(w.kind, w.id, PMRect(0, top, 300, top + 20)), nullptr);
                // Each widget is 20 high and the next starts 22 lower, so their frames do not
                // overlap.
                top += 22;
            }
        }
        tab = std::make_unique<Tab>(*dialog);
        ASSERT_NE(tab->GetImpl(), nullptr);
        // The panel is attached before the controls are created, so that they can be matched with
        // its widgets.
        tab->GetImpl()->SetHostObject(ui->panel.get());
        tab->CreateControls();
        ASSERT_EQ(tab->GetCreateResult(), 0);
        IxControlManager &controls = tab->GetControlManager();
        // Ten controls for sixteen widgets: the six radio buttons are handled through their group
        // and do not count.
        ASSERT_EQ(controls.GetCount(), 10);
        // Does by hand what opening the dialog would do, since DoModal is not called here. Every
        // control is initialised and marked as attached before the tab fills it.
        for (int32_t i = 0; i < controls.GetCount(); ++i) {
            controls.GetAt(i)->GetImpl()->Init();
            controls.GetAt(i)->GetImpl()->SetAttached(1);
        }
        tab->InitControls();
        tab->UpdateControls();
    }
    // Undoes Open in reverse: the panel, which lives on in ui, is detached, then the tab goes,
    // then the dialog it was built on. Nothing happens if no tab is open, which is the case at the
    // first Open.
    void Close() {
        if (tab && tab->GetImpl())
            tab->GetImpl()->SetHostObject(nullptr);
        tab.reset();
        dialog.reset();
    }
    void TearDown() override { Close(); }
    IxControl *Control(int32_t id) { return tab->GetControlManager().FindControl(id); }
    // The casts in these helpers are not checked, so the id must belong to a control of that kind.
    IxCheckBox *Box(int32_t id) { return static_cast<IxCheckBox *>(Control(id)); }
    IxPopup *Popup(int32_t id) { return static_cast<IxPopup *>(Control(id)); }
    IxRadioGroup *Types() { return static_cast<IxRadioGroup *>(Control(view_pal_comp_template_general::kTypeGroup)); }
    // Gives the host's widget and not the tab's control, so that Choose and Tick can change it
    // from the user's side.
    IControlView *Widget(int32_t id) {
        InterfacePtr<IPanelControlData> panel(ui->panel.get(), IPanelControlData::kDefaultIID);
        return panel ? panel->FindWidget(id, 9) : nullptr;
    }
    void Choose(int32_t id, int32_t index) {
        InterfacePtr<IListSelection> selection = ControlsHost::Face<IListSelection>(Widget(id));
        ASSERT_TRUE(selection);
        selection->Select(index, 1, 0);
        EXPECT_EQ(ControlsHost::Dispatch(Control(id), id, kInStringListProtocol, kInPopupChanged), 1);
    }
    // Works like Choose for a check box, where state 2 is checked and 0 unchecked. The message
    // differs for the two directions, so it has to match the new state.
    void Tick(int32_t id, bool on) {
        InterfacePtr<ITriStateControlData> state = ControlsHost::Face<ITriStateControlData>(Widget(id));
        ASSERT_TRUE(state);
        state->SetState(on ? 2 : 0, 1, 0);
        EXPECT_EQ(
            ControlsHost::Dispatch(Control(id), id, kInTriStateProtocol, on ? hostid::kPressedChange : kInChangeFalse),
            1);
    }
    // Sets the text through the control and calls the tab's event handler directly, without a
    // message from the widget.
    void Type(const char16_t *text) {
        static_cast<IxEdit *>(Control(view_pal_comp_template_general::kName))->SetText(ZTWString(text));
        tab->OnControlEvent(view_pal_comp_template_general::kName, 0);
    }
    // Checked and enabled of local, localised template, localised content.
    std::vector<int32_t> Boxes() {
        // Six values, first the three checked states and then the three enabled ones. {1, 0, 0, 1,
        // 1, 0} reads: local is checked, local and the localised template can be changed, the
        // localised content cannot.
        std::vector<int32_t> out;
        for (const int32_t id :
             {view_pal_comp_template_general::kLocal, view_pal_comp_template_general::kLocalizedTemplate,
              view_pal_comp_template_general::kLocalizedContent})
            out.push_back(Box(id)->IsChecked());
        for (const int32_t id :
             {view_pal_comp_template_general::kLocal, view_pal_comp_template_general::kLocalizedTemplate,
              view_pal_comp_template_general::kLocalizedContent})
            out.push_back(Control(id)->IsEnabled());
        return out;
    }
    kypData &Row() { return dialog->GetRow(); }

    shippedtexts::ShippedMessages texts{3, 30005};
    Factory factory;
    // Declared before the dialog and the tab, so the panel outlives both.
    std::unique_ptr<ControlsHost> ui;
    std::unique_ptr<DlgCompTemplate> dialog;
    std::unique_ptr<Tab> tab;
};

TEST_F(PalCompTemplateGeneralTest, ANewTextWithBoxTakesCategoryChannelAndLocalisationOnOk) {
    ASSERT_EQ(texts.loaded, 0);
    Opening o;
    o.boxed = 1;
    o.category = 99; // no category of its type
    // A bit that belongs to none of the boxes. It has to survive every click and both OKs below.
    o.flags = 0x4;
    Open(o);
    EXPECT_EQ(factory.rasters.asked, (std::vector<int32_t>{301})) << "catalogue type 3, categories of type 1";
    EXPECT_EQ(TextsOf(tab->GetCategories()), (std::vector<std::string>{"<none>", "Headlines", "Prices"}));
    EXPECT_EQ(Popup(view_pal_comp_template_general::kCategory)->GetSelectedIndex(), 0);
    EXPECT_EQ(Control(view_pal_comp_template_general::kCategory)->IsEnabled(), 1);
    EXPECT_EQ(TextsOf(tab->GetChannels()),
              (std::vector<std::string>{"Print", "Internet", "Print and internet", "Briefing"}));
    EXPECT_EQ(Types()->GetSelected(), view_pal_comp_template_general::kTypeTextWithBox);
    // The type cannot be changed even in a new template, and the chosen button is locked like the
    // others.
    for (const int32_t id :
         {view_pal_comp_template_general::kTypeCopyText, view_pal_comp_template_general::kTypeTextWithBox,
          view_pal_comp_template_general::kTypeAsset})
        EXPECT_EQ(Types()->IsButtonEnabled(id), 0) << id;
    EXPECT_EQ(Boxes(), (std::vector<int32_t>{0, 0, 0, 1, 0, 0}));

    // These two choices reach the row in OnOk, whereas the boxes below change it with each click.
    Choose(view_pal_comp_template_general::kCategory, 2);
    Choose(view_pal_comp_template_general::kChannel, 3);
    Tick(view_pal_comp_template_general::kLocal, true);
    EXPECT_EQ(Row().kypkvtkeyi, 7) << "the context's variant type at once";
    EXPECT_EQ(Boxes(), (std::vector<int32_t>{1, 0, 0, 1, 1, 0}));
    Tick(view_pal_comp_template_general::kLocalizedTemplate, true);
    Tick(view_pal_comp_template_general::kLocalizedContent, true);
    // 0x20 stands for the localised template and 0x80 for the localised content, so the row now
    // holds 0xA4.
    EXPECT_EQ(Row().kypflgi, 0x4 | 0x20 | 0x80);
    // Letting the localised template go takes the content box with it, and only those bits.
    Tick(view_pal_comp_template_general::kLocalizedTemplate, false);
    EXPECT_EQ(Boxes(), (std::vector<int32_t>{1, 0, 0, 1, 1, 0}));
    // Only 0x20 has gone, 0xA4 becoming 0x84. The row keeps 0x80 although the content box is shown
    // unchecked and disabled.
    EXPECT_EQ(Row().kypflgi, 0x4 | 0x80);
    // Back on: the content box comes back as the last event left it, unchecked with its box.
    Tick(view_pal_comp_template_general::kLocalizedTemplate, true);
    EXPECT_EQ(Boxes(), (std::vector<int32_t>{1, 1, 0, 1, 1, 1}));
    Tick(view_pal_comp_template_general::kLocalizedContent, true);
    EXPECT_EQ(Boxes(), (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));

    tab->OnOk();
    // The key of "Prices", the entry at index 2, and not the index itself.
    EXPECT_EQ(Row().kyprakkeyi, 12);
    // Briefing: not printed, not on the internet, briefing set.
    EXPECT_EQ((std::vector<int32_t>{Row().kyppfls, Row().kypifls, Row().kypbfls}), (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(Row().kypkvtkeyi, 7);
    EXPECT_EQ(Row().kypflgi, 0x4 | 0x20 | 0x80);

    // Unchecked local: global again, both localisation bits gone, the rest kept.
    Tick(view_pal_comp_template_general::kLocal, false);
    // The content box still shows its check but is disabled. OK goes by the local box and clears
    // 0x80 all the same.
    EXPECT_EQ(Boxes(), (std::vector<int32_t>{0, 0, 1, 1, 0, 0}));
    tab->OnOk();
    EXPECT_EQ(Row().kypkvtkeyi, 0);
    EXPECT_EQ(Row().kypflgi, 0x4);

    // A category key the list does not hold becomes "<none>" on OK.
    Open(o);
    tab->OnOk();
    EXPECT_EQ(Row().kyprakkeyi, 0);
    // No channel was chosen this time, so the first one, print, is written.
    EXPECT_EQ((std::vector<int32_t>{Row().kyppfls, Row().kypifls, Row().kypbfls}), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(PalCompTemplateGeneralTest, TheChannelsOfStoredAndNewTemplates) {
    struct Case {
        const char *what;
        Opening opening;
        std::vector<std::string> channels;
        int32_t selected;
    };
    // The mode follows from the key: a template with a key is stored and opens in mode 2, one with
    // key 0 is new and opens in mode 1.
    auto make = [](int32_t key, int16_t type, int32_t boxed, int16_t p, int16_t i, int16_t b) {
        Opening o;
        o.mode = key != 0 ? 2 : 1;
        o.key = key;
        o.type = type;
        o.boxed = boxed;
        o.print = p;
        o.internet = i;
        o.briefing = b;
        return o;
    };
    const std::vector<std::string> three{"Print", "Internet", "Print and internet"};
    const std::vector<std::string> four{"Print", "Internet", "Print and internet", "Briefing"};
    // A stored briefing template is offered briefing alone, other stored ones the three remaining
    // channels. Among new templates the asset gets all four, while the plain copy text and the
    // layout object get three. The channel values {1, 1, 0} select index 1 and {0, 1, 0} index 2.
    const Case cases[] = {
        {"a stored briefing template", make(5, 1, 1, 1, 0, 1), {"Briefing"}, 0},
        {"a stored asset template, internet", make(5, 3, 0, 1, 1, 0), three, 1},
        {"a stored copy text, print and internet", make(5, 1, 0, 0, 1, 0), three, 2},
        {"a new asset template", make(0, 3, 0, 0, 0, 0), four, 0},
        {"a new copy text", make(0, 1, 0, 0, 0, 0), three, 0},
        {"a new layout object stored as briefing", make(0, 2, 0, 1, 0, 1), three, 0},
    };
    // The tab of the last case stays open after the loop and the checks below use it, so the
    // layout object has to remain the last entry.
    for (const Case &c : cases) {
        Open(c.opening);
        EXPECT_EQ(TextsOf(tab->GetChannels()), c.channels) << c.what;
        EXPECT_EQ(Popup(view_pal_comp_template_general::kChannel)->GetSelectedIndex(), c.selected) << c.what;
    }
    // The channel not offered is replaced by the first on OK.
    tab->OnOk();
    // The row came in as {1, 0, 1}, briefing, which a layout object is not offered; it leaves as
    // print.
    EXPECT_EQ((std::vector<int32_t>{Row().kyppfls, Row().kypifls, Row().kypbfls}), (std::vector<int32_t>{0, 0, 0}));
    // An asset template's categories are those of its type; a layout object's none but "<none>".
    EXPECT_EQ(TextsOf(tab->GetCategories()), (std::vector<std::string>{"<none>"}));
    EXPECT_EQ(Control(view_pal_comp_template_general::kCategory)->IsEnabled(), 0);
}

TEST_F(PalCompTemplateGeneralTest, OnlyAcceptableNamesMakeTheTabValid) {
    Opening o;
    o.mode = 2;
    o.key = 5;
    o.name = u"Headline";
    Open(o);
    EXPECT_EQ(tab->IsValid(), 1) << "its own name";
    // Names of 3 to 80 characters are accepted, so the cases sit on both sides of each limit: 2
    // and 3, 80 and 81.
    const std::u16string eighty(80, u'x');
    const std::u16string eightyOne(81, u'x');
    // "Price tag" is taken, while "price tag" is allowed because the comparison respects case.
    // "Headline" is in the list of taken names too, but passes as the name the template was opened
    // with.
    const struct {
        std::u16string name;
        int32_t valid;
    } cases[] = {
        {u"ab", 0}, {u"abc", 1}, {eighty, 1}, {eightyOne, 0}, {u"Price tag", 0}, {u"price tag", 1}, {u"Headline", 1},
    };
    for (const auto &c : cases) {
        Type(c.name.c_str());
        // The row takes rejected names as well. It is IsValid that reports them, not a row left
        // unchanged.
        EXPECT_EQ(Narrow(Row().kypbezc), Narrow(ZTWString(c.name.c_str()))) << "the row follows the typing";
        EXPECT_EQ(tab->IsValid(), c.valid) << Narrow(ZTWString(c.name.c_str()));
    }
    Type(u"Offer");
    tab->OnOk();
    EXPECT_EQ(Narrow(Row().kypbezc), "Offer");
}

TEST_F(PalCompTemplateGeneralTest, LocalIsTheNewTemplatesChoiceAndAStoredStateIsKept) {
    // A stored local template: shown checked but not to be changed, written back as it is.
    Opening stored;
    stored.mode = 2;
    stored.key = 5;
    stored.type = 3;
    stored.variantType = 7;
    // 0x10 belongs to none of the boxes and is there to show that it is kept; together the flags
    // are 0xB0.
    stored.flags = 0x20 | 0x80 | 0x10;
    Open(stored);
    // Local is checked but locked, while the two localisation boxes of a stored local template can
    // still be changed.
    EXPECT_EQ(Boxes(), (std::vector<int32_t>{1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(TextsOf(tab->GetCategories()), (std::vector<std::string>{"<none>", "Photos"}));
    // Unchecking the localised content clears 0x80 alone.
    Tick(view_pal_comp_template_general::kLocalizedContent, false);
    // 0xB0 without 0x80 leaves 0x30.
    EXPECT_EQ(Row().kypflgi, 0x20 | 0x10);
    tab->OnOk();
    EXPECT_EQ(Row().kypkvtkeyi, 7);
    EXPECT_EQ(Row().kypflgi, 0x20 | 0x10);

    // A local row whose 0x80 is set without 0x20: the content box stays off until the
    // localised template is chosen, then shows the stored state.
    stored.flags = 0x80;
    Open(stored);
    EXPECT_EQ(Boxes(), (std::vector<int32_t>{1, 0, 0, 0, 1, 0}));
    Tick(view_pal_comp_template_general::kLocalizedTemplate, true);
    // The content box gets its check from the 0x80 still in the row. In the first test it came
    // back unchecked, because there an event had already unchecked it.
    EXPECT_EQ(Boxes(), (std::vector<int32_t>{1, 1, 1, 0, 1, 1}));

    // A new template that may not be local cannot be made local.
    Opening fresh;
    fresh.noLocal = 1;
    Open(fresh);
    EXPECT_EQ(Control(view_pal_comp_template_general::kLocal)->IsEnabled(), 0);
    // The same opening without the restriction, to show that noLocal alone had disabled the box.
    fresh.noLocal = 0;
    Open(fresh);
    EXPECT_EQ(Control(view_pal_comp_template_general::kLocal)->IsEnabled(), 1);
    // Nor for the customer whose templates are never local.
    factory.config.customer = Tab::kDunkaEdition;
    Open(fresh);
    EXPECT_EQ(Control(view_pal_comp_template_general::kLocal)->IsEnabled(), 0);
    // Put back, so that the next opening is locked by its mode and not by the customer.
    factory.config.customer = 0;
    fresh.mode = 4;
    Open(fresh);
    EXPECT_EQ(Control(view_pal_comp_template_general::kLocal)->IsEnabled(), 0) << "reading into a stored template";
}

TEST_F(PalCompTemplateGeneralTest, ACategoryFailureLeavesTheChannelsUnfilled) {
    // Set before Open, because the categories are fetched while the tab is opening. The double
    // passes the number on unchanged.
    factory.rasters.failure = 0x70019;
    Opening o;
    Open(o);
    EXPECT_EQ(tab->GetChannels().GetCount(), 0);
    EXPECT_EQ(tab->GetCategories().GetCount(), 0);
}

} // namespace pal_comp_template_general_test
