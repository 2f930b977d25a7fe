/*
 * Runs the dialog page for a component's type, name, category, template, channel and variant check
 * boxes. CreateControls builds the controls and fills the lists, InitControls picks the kind from
 * the dialog's row, and LoadKindSettings, which relies on that kind, brings in remembered
 * settings. OnControlEvent then carries a change through the dialog's row, the current kind's
 * setting and the controls, which have to agree. Template, local, create and place depend on one
 * another in that order, so the update methods call each other down that chain. CompGeneralRules
 * decides what is enabled from a snapshot taken by RuleState.
 */
#include "modules/compui/PalEditCompGeneralProp.h"

#include "app/contracts/IPalElementList.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/PalElementListSeam.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTConfigSection.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/komData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/proData.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compui/DlgEditComponent.h"
#include "modules/compui/ModCompUI.h"
#include "modules/templates/UniqueName.h"

#include <new>

namespace pal_edit_comp_general_prop {

using Rules = CompGeneralRules;

// Texts of block 101.
constexpr int32_t kTextTypeGroup = 0x650004, kTextFirstKind = 0x650005, kTextName = 0x65000B;
constexpr int32_t kTextCategory = 0x65000C, kTextTemplate = 0x65000D, kTextChannel = 0x65000E;
constexpr int32_t kTextLocal = 0x650018, kTextCreate = 0x650019, kTextPlace = 0x65001A;
constexpr int32_t kTextSelectionHasComponents = 0x65001C, kTextNewComponent = 0x65001D;
constexpr int32_t kTextBoxLocal = 0x65001E, kTextBoxCreate = 0x65001F, kTextBoxPlace = 0x650020;
constexpr int32_t kTextAssign = 0x650021, kTextInfo = 0x60024;
constexpr int32_t kTextAll = 0x60005, kTextNone = 0x60007;
constexpr int32_t kTextPrint = 0x6007D, kTextInternet = 0x6007E, kTextPrintAndInternet = 0x6007F;

constexpr const char *kSection = "PalEditCompGeneralProp";
constexpr const char *kCopyTextSection = "DlgCreateCopyText";
// Kinds 0 to 5 are also the indexes of their category and template lists, so this value is used to
// address m_templates directly.
constexpr int32_t kLogoKind = 5;
constexpr int32_t kCopyTextKind = 0;
constexpr int32_t kCopyTextBoxKind = 4;

// The component type and box flag of each kind; -1 leaves komlf1i as it is.
struct KindType {
    int16_t type;
    int32_t box;
};
// The index is the kind. Kinds 0 and 1 share type 1 and differ in the box flag alone. Type 5 has
// to carry -1 because komlf1i holds the logo variant's key there, and writing 0 or 1 would lose
// it.
constexpr KindType kKindTypes[] = {{1, 0}, {1, 1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}};
// The category and template lists' types in order (kinds 0 to 5, then type 7).
constexpr int16_t kListTypes[] = {1, 1, 2, 3, 4, 5, 7};

bool InMode(int32_t mode, std::initializer_list<int32_t> modes) {
    for (int32_t m : modes)
        if (m == mode)
            return true;
    return false;
}

int32_t Sorted(LBArray2 &list) {
    return list.SortByText(1);
}

// The entry's index of the key; -1 when absent.
int32_t IndexOf(const LBArray2 &list, int32_t key) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetKeyAt(i) == key)
            return i;
    return -1;
}

// A sorted list takes no entries at a place of their own: its order is given up first.
int32_t InsertTop(LBArray2 &list, const ZTWString &text, int32_t key) {
    // Callers therefore sort first and insert the fixed entries afterwards; sorting again would
    // move those entries in among the names.
    ZTDiscard(list.SetSortKind(0), "unsorting cannot fail");
    return list.InsertAt(0, text, key);
}

} // namespace pal_edit_comp_general_prop

using namespace pal_edit_comp_general_prop;

// The position in m_kinds is the kind. Mode and key are set here, before LoadKindSettings loads
// the settings or OnOk saves one.
PalEditCompGeneralProp::PalEditCompGeneralProp(DlgEditComponent &dialog)
    : IxPallete(kWindowId, kResourceId, DlgEditComponent::kWindowId, 3, kTitleTextId, -1), m_dialog(dialog) {
    for (int32_t i = 0; i < Rules::kKindCount; ++i) {
        m_kinds[static_cast<size_t>(i)].mode = dialog.GetMode();
        m_kinds[static_cast<size_t>(i)].SetKey(i);
    }
}

PalEditCompGeneralProp::~PalEditCompGeneralProp() = default;

ZTWString PalEditCompGeneralProp::GetClassName() {
    return ZTWString(u"PalEditCompGeneralProp");
}

DataModelFactory *PalEditCompGeneralProp::Factory() const {
    return m_dialog.GetModule().Factory();
}

// Maps a component type to a radio button kind. Type 1 becomes kind 1 when its flag is set or the
// element is of kind two: (1, 0, 0) gives 0, (1, 0, 1) gives 1. Types 2 to 5 are their own kind,
// so (3, 7, 0) gives 3. Other types, 7 included, have no kind and give -1.
int32_t PalEditCompGeneralProp::KindOfRow(int32_t type, int32_t lf1, int32_t elementKindTwo) {
    if (type == 1)
        return lf1 != 0 || elementKindTwo ? 1 : 0;
    if (type >= 2 && type <= 5)
        return type;
    return -1;
}

// The print flag is inverted: 0 means printed. So 0/0 is print (0), 1/1 is internet (1) and 0/1 is
// both (2), the same pairs that UpdateChannelFlags writes. The remaining pair 1/0 also reads as
// both.
int32_t PalEditCompGeneralProp::ChannelOfFlags(int32_t print, int32_t internet) {
    if (print == 0 && internet == 0)
        return 0;
    if (print != 0 && internet == 1)
        return 1;
    return 2;
}

// Chooses the category and template list from the row alone, not from m_currentKind. The row's
// type and flag must therefore be written before a popup is refreshed, as SetKind does. Type 7 has
// a list although it has no kind; -1 makes the callers leave popup and row as they are.
int32_t PalEditCompGeneralProp::RowList() const {
    const komData &row = m_dialog.GetRow();
    if (row.komtyps == 1)
        return row.komlf1i != 0 ? 1 : 0;
    if (row.komtyps >= 2 && row.komtyps <= 5)
        return row.komtyps;
    if (row.komtyps == 7)
        return kTypeSevenList;
    return -1;
}

// A missing box reads as off. CreateControls sets the pointers to null when it fails, and the rest
// of the page goes on calling this.
int32_t PalEditCompGeneralProp::Checked(const IxCheckBox *box) const {
    return box && box->IsChecked() ? 1 : 0;
}

void PalEditCompGeneralProp::Check(IxCheckBox *box, int32_t on) {
    if (box)
        box->SetChecked(on ? 1 : 0);
}

// This is the position in the popup, not the channel key; m_channels translates between the two.
// -1 stands for no popup.
int32_t PalEditCompGeneralProp::ChannelIndex() const {
    return m_channel ? m_channel->GetSelectedIndex() : -1;
}

// Allocates every control first and checks them together, so that attaching starts only with a
// complete set. The second half finds the document's template and fills the lists; a failure there
// is reported but leaves the controls in place.
void PalEditCompGeneralProp::CreateControls() {
    m_types = new (std::nothrow) IxRadioGroup(this, view_pal_edit_comp_general_prop::kTypeGroup, kTextTypeGroup);
    auto *nameLabel = new (std::nothrow) IxStaticText(this, view_pal_edit_comp_general_prop::kNameLabel, kTextName);
    m_name = new (std::nothrow) IxEdit(this, Rules::Name, 0);
    auto *categoryLabel =
        new (std::nothrow) IxStaticText(this, view_pal_edit_comp_general_prop::kCategoryLabel, kTextCategory);
    m_category = new (std::nothrow) IxPopup(this, Rules::Category);
    auto *templateLabel =
        new (std::nothrow) IxStaticText(this, view_pal_edit_comp_general_prop::kTemplateLabel, kTextTemplate);
    m_template = new (std::nothrow) IxPopup(this, Rules::Template);
    auto *channelLabel =
        new (std::nothrow) IxStaticText(this, view_pal_edit_comp_general_prop::kChannelLabel, kTextChannel);
    m_channel = new (std::nothrow) IxPopup(this, Rules::Channel);
    m_local = new (std::nothrow) IxCheckBox(this, Rules::Local, kTextLocal);
    m_create = new (std::nothrow) IxCheckBox(this, Rules::CreateInAllVariants, kTextCreate);
    m_place = new (std::nothrow) IxCheckBox(this, Rules::PlaceInAllVariants, kTextPlace);
    m_boxLocal = new (std::nothrow) IxCheckBox(this, view_pal_edit_comp_general_prop::kCopyTextBoxLocal, kTextBoxLocal);
    m_boxCreate =
        new (std::nothrow) IxCheckBox(this, view_pal_edit_comp_general_prop::kCopyTextBoxCreate, kTextBoxCreate);
    m_boxPlace = new (std::nothrow) IxCheckBox(this, view_pal_edit_comp_general_prop::kCopyTextBoxPlace, kTextBoxPlace);
    auto *infoLabel = new (std::nothrow) IxStaticText(this, view_pal_edit_comp_general_prop::kInfoLabel, kTextInfo);
    m_info = new (std::nothrow) IxEdit(this, view_pal_edit_comp_general_prop::kInfo, 0);
    auto *assignLabel =
        new (std::nothrow) IxStaticText(this, view_pal_edit_comp_general_prop::kAssignLabel, kTextAssign);
    m_assignPopup = new (std::nothrow) IxPopup(this, Rules::Assign);
    IxControl *const controls[] = {m_types,       nameLabel,  m_name,       categoryLabel, m_category,
                                   templateLabel, m_template, channelLabel, m_channel,     m_local,
                                   m_create,      m_place,    m_boxLocal,   m_boxCreate,   m_boxPlace,
                                   infoLabel,     m_info,     assignLabel,  m_assignPopup};
    int32_t rc = 0;
    for (IxControl *control : controls)
        if (!control)
            rc = ZTErr::ALLOCERR;
    if (rc == 0) {
        // Button ids and text ids both run on from the first kind without gaps. Kind 2 gets button
        // CopyText + 2 and text 0x650007. KindOfButton and the SetSelected calls rely on this
        // numbering.
        for (int32_t i = 0; i < Rules::kKindCount; ++i)
            m_types->AddButton(Rules::CopyText + i, kTextFirstKind + i);
        rc = AttachControls({m_types, nameLabel, m_name, categoryLabel, m_category, templateLabel, m_template,
                             channelLabel, m_channel, m_local, m_create, m_place, m_boxLocal, m_boxCreate, m_boxPlace,
                             infoLabel, m_info, assignLabel, m_assignPopup});
        // These three labels are kept because InitControls later hides or moves them; the other
        // labels are not touched again.
        m_templateLabel = templateLabel;
        m_channelLabel = channelLabel;
        m_assignLabel = assignLabel;
    }
    if (rc != 0) {
        // The window owns what was attached; the page works on without controls.
        m_types = nullptr;
        m_name = m_info = nullptr;
        m_category = m_template = m_channel = m_assignPopup = nullptr;
        m_local = m_create = m_place = m_boxLocal = m_boxCreate = m_boxPlace = nullptr;
        m_templateLabel = m_channelLabel = m_assignLabel = nullptr;
        if (rc == ZTErr::ALLOCERR)
            IxErrorAlert(rc);
        return;
    }
    DataModelFactory *factory = Factory();
    // Must come before the fill calls below: the list methods do nothing without m_docTemplate,
    // and the lookups of templates and logo variants use m_variantType. Without a document the
    // variant type is 0, the value those lookups also fall back on.
    Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    m_docTemplate = document ? document->GetTemplate() : nullptr;
    m_variantType = document ? document->GetKvtKey().kvtkeyi : 0;
    if (factory) {
        ZTWConfig *central = nullptr;
        // A failed read is told and the defaults hold.
        if (const int32_t read = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); read != 0)
            IxErrorAlert(read);
        if (central) {
            central->SetSectionA("LimitText", 0);
            // Both are flags: "Y", "J" or "1" on, "N" or "0" off.
            ZTDiscard(central->GetBool("UseLimitText", m_useLimitText, 0), "a missing key reads as off");
            central->SetSectionA("Components", 0);
            ZTDiscard(central->GetBool("AllowChangeTemplateOfComponent", m_allowChangeTemplate, 0),
                      "a missing key reads as off");
        }
    }
    // Without a document template the fills are skipped and this error is shown instead of an
    // empty page with no reason given.
    rc = m_docTemplate ? 0 : VESKNGERR_VGB_NOTFOUND;
    if (rc == 0)
        rc = FillCategoryLists();
    // Every category's templates: "<all>".
    if (rc == 0)
        rc = FillTemplateLists(-1);
    // Comes last because the name may be taken from an entry of the template lists.
    if (rc == 0)
        rc = DeriveName();
    if (rc != 0)
        IxErrorAlert(rc);
}

// Builds one list: the type's categories without stickers, sorted, then the fixed entries on top.
// Found names B and A end up as "all" (-1), "none" (0), A, B, or without "all" when withAll is 0.
// On an error the list is left empty rather than half filled. Without a factory just the fixed
// entries are added.
int32_t PalEditCompGeneralProp::FillCategoryList(int16_t type, int32_t withAll, LBArray2 &list) {
    list.Clear();
    DataModelFactory *factory = Factory();
    Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    const ktyKeyObj catalogType = document ? document->GetKtyKey() : ktyKeyObj();
    LBArray2 found;
    int32_t rc = factory ? RasterMgr(factory).FillRasterCategoryList(catalogType, type, found) : 0;
    // Stickers are never a component's category here.
    const ZTKeyArr &stickers = m_dialog.GetModule().GetStickerCategories();
    // The loop ends at the first failed Add, whose code is then returned.
    for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i)
        if (stickers.Find(found.GetKeyAt(i)) < 0)
            rc = list.Add(*found.GetTextAt(i), found.GetKeyAt(i));
    if (rc == 0)
        rc = Sorted(list);
    if (rc == 0)
        rc = InsertTop(list, GetTextById(kTextNone), 0);
    // InsertTop has already given up the sorting, so a plain insert at 0 puts "all" above "none".
    if (rc == 0 && withAll)
        rc = list.InsertAt(0, GetTextById(kTextAll), -1);
    if (rc != 0)
        list.Clear();
    return rc;
}

// Refills the lists for all seven types; the logo list alone goes without "all". The first error
// stops the run, and the lists after it keep their former content. LoadKindSettings calls this
// again for modes that start from an existing row.
int32_t PalEditCompGeneralProp::FillCategoryLists() {
    if (!m_docTemplate)
        return 0;
    for (int32_t i = 0; i < kListCount; ++i)
        if (const int32_t rc = FillCategoryList(kListTypes[i], i != kLogoKind, m_categories[static_cast<size_t>(i)]))
            return rc;
    return 0;
}

// Looks for the template under the document's variant type first and then under variant type 0, so
// the more specific one wins. Null means key 0, no factory or nothing found. The result points
// into the object found and is not the caller's to free.
const kypData *PalEditCompGeneralProp::ReadTemplate(int32_t key) const {
    DataModelFactory *factory = Factory();
    if (key == 0 || !factory)
        return nullptr;
    ClientCompTemplateMgr templates(factory);
    CompTemplate *found = templates.GetCompTemplate(kypKeyObj(key, m_variantType), 0, 0);
    if (!found && m_variantType != 0)
        found = templates.GetCompTemplate(kypKeyObj(key, 0), 0, 0);
    return found ? &found->GetData() : nullptr;
}

// Same two-step lookup as ReadTemplate. The callers pass komlf1i, which is a logo variant key just
// for rows of type 5.
const lvaData *PalEditCompGeneralProp::ReadLogoVariant(int32_t key) const {
    DataModelFactory *factory = Factory();
    if (key == 0 || !factory)
        return nullptr;
    ClientLogoMgr logos(factory);
    LLogoVariant *found = logos.GetLogoVariant(lvaKeyObj(key, m_variantType));
    if (!found && m_variantType != 0)
        found = logos.GetLogoVariant(lvaKeyObj(key, 0));
    return found ? &found->GetData() : nullptr;
}

// Fills the template lists of the allowed types for one category; -1 stands for every category.
// The row's own template is added even when the filter leaves it out, because RefreshTemplatePopup
// would otherwise not find it and would switch the row to the first entry.
int32_t PalEditCompGeneralProp::FillTemplateLists(int32_t category) {
    if (!m_docTemplate)
        return 0;
    const int32_t filter = Rules::CategoryFilter(category);
    const kypData *own = ReadTemplate(m_dialog.GetRow().komkypkeyi);
    const kvtKeyObj variantType(m_variantType);
    const bool fromTemplate = m_dialog.GetMode() == DlgEditComponent::ModeNewFromTemplate;
    // Kind 1 before kind 0, as the lists are filled.
    const int32_t order[] = {1, 0, 2, 3, 4, 5, kTypeSevenList};
    for (int32_t list : order) {
        const int16_t type = kListTypes[list];
        if (!m_dialog.IsTypeAllowed(type))
            continue;
        LBArray2 &entries = m_templates[static_cast<size_t>(list)];
        // The box flag tells the two lists of type 1 apart: list 1 asks for 1, list 0 for 0. Other
        // types pass -1.
        const int16_t box = static_cast<int16_t>(type == 1 ? (list == 1 ? 1 : 0) : -1);
        if (const int32_t rc = m_docTemplate->GetCompTemplateNames(variantType, type, box, filter, entries))
            return rc;
        // Tells whether the row's template belongs in this list. For type 1 the box flag has to
        // fit as well: a template with kyplf1i 1 fits list 1 and not list 0.
        bool ownList = own && own->kyptyps == type;
        if (ownList && type == 1)
            ownList = (own->kyplf1i == 1) == (list == 1);
        // In ModeNewFromTemplate the own template goes just into the list that fits it; in the
        // other modes it is added to each list being filled that lacks it. The position does not
        // matter, as the list is sorted next.
        if (own && (!fromTemplate || ownList) && IndexOf(entries, own->kypkeyi) < 0)
            if (const int32_t rc = entries.InsertAt(0, own->kypbezc, own->kypkeyi))
                return rc;
        if (const int32_t rc = Sorted(entries))
            return rc;
    }
    // "None" goes in after the sorting so that it stays on top. ModeNewFromTemplate gets no such
    // entry, so there the first entry is a real template.
    if (!fromTemplate)
        for (LBArray2 &entries : m_templates)
            if (const int32_t rc = InsertTop(entries, GetTextById(kTextNone), 0))
                return rc;
    return 0;
}

// Collects the kinds that have at least one template, whatever the category. InitControls calls
// this once, and RuleState passes the kinds on to the rules.
int32_t PalEditCompGeneralProp::FillKindsWithTemplates() {
    m_kindsWithTemplates.FreeBlock();
    if (!m_docTemplate)
        return 0;
    const kvtKeyObj variantType(m_variantType);
    for (int32_t kind = 0; kind < Rules::kKindCount; ++kind) {
        LBArray2 names;
        const KindType &k = kKindTypes[kind];
        const int16_t box = static_cast<int16_t>(k.type == 1 ? k.box : -1);
        if (const int32_t rc = m_docTemplate->GetCompTemplateNamesAnyRaster(variantType, k.type, box, names))
            return rc;
        if (names.GetCount() > 0)
            if (const int32_t rc = m_kindsWithTemplates.InsertAt(m_kindsWithTemplates.GetCount(), kind))
                return rc;
    }
    return 0;
}

// A failed query counts as 0 templates, because the const callers have no way to report it.
// RuleState asks this for every kind each time it runs, so extra work here is repeated on each
// update of the controls.
int32_t PalEditCompGeneralProp::TemplateCount(int16_t type, int16_t boxFlag) const {
    if (!m_docTemplate)
        return 0;
    LBArray2 names;
    const kvtKeyObj variantType(m_variantType);
    if (m_docTemplate->GetCompTemplateNamesAnyRaster(variantType, type, boxFlag, names) != 0)
        return 0;
    return names.GetCount();
}

// The keys are 0 for print, 1 for internet and 2 for both, the values kept in the kind's channel.
int32_t PalEditCompGeneralProp::FillChannelList() {
    m_channels.Clear();
    int32_t rc = m_channels.Add(GetTextById(kTextPrint), 0);
    // Without the internet entry the keys 0 and 2 sit at positions 0 and 1. SetChannel therefore
    // looks up the position by key instead of using the key as an index.
    if (rc == 0 && m_dialog.GetMode() != DlgEditComponent::ModeAssignTemplate)
        rc = m_channels.Add(GetTextById(kTextInternet), 1);
    if (rc == 0)
        rc = m_channels.Add(GetTextById(kTextPrintAndInternet), 2);
    if (m_channel)
        m_channel->SetItems(m_channels, 0);
    return rc;
}

// Lists the components the page can read into: the selected ones that belong to the dialog's
// element, and just in ModeReadFromDocument. "New component" with key 0 is put on top in every
// mode, so a count of 1 means there is nothing else to choose, which is what InitControls tests.
int32_t PalEditCompGeneralProp::FillAssignList() {
    m_assign.Clear();
    DataModelFactory *factory = Factory();
    int32_t rc = 0;
    if (m_dialog.GetMode() == DlgEditComponent::ModeReadFromDocument && factory) {
        ClientComponentMgr components(factory);
        const int32_t element = m_dialog.GetElement() ? m_dialog.GetElement()->GetData().prokeyi : 0;
        const ZTObjArr &selected = m_dialog.GetSelectedComponents();
        for (int32_t i = 0; rc == 0 && i < selected.GetCount(); ++i) {
            // Entries that are not component keys, and components that are not found, are passed
            // over without an error.
            const auto *key = dynamic_cast<const komKeyObj *>(selected.GetAt(i));
            const LComponent *component = key ? components.FindComponent(*key, 0) : nullptr;
            if (component && component->GetData().komprokeyi == element)
                rc = m_assign.Add(component->GetName(), key->komkeyi);
        }
        if (rc == 0)
            rc = Sorted(m_assign);
    }
    if (rc == 0)
        rc = InsertTop(m_assign, GetTextById(kTextNewComponent), 0);
    if (m_assignPopup)
        m_assignPopup->SetItems(m_assign, 0);
    return rc;
}

// Shows the template and brings row and setting into line with it. An existing component, or
// ModeCreate, is led by the row; otherwise the template remembered for the kind leads. In a list
// with keys 0, 12 and 15, key 15 selects index 2, while an unlisted 99 falls back to index 0 and
// sets both the setting and the row to 0.
void PalEditCompGeneralProp::RefreshTemplatePopup() {
    const int32_t list = RowList();
    if (!m_template || list < 0)
        return;
    const LBArray2 &entries = m_templates[static_cast<size_t>(list)];
    komData &row = m_dialog.GetRow();
    const bool rowKey = row.komkeyi != 0 || m_dialog.GetMode() == DlgEditComponent::ModeCreate;
    const int32_t shown = rowKey ? row.komkypkeyi : Kind().docTemplate;
    int32_t index = IndexOf(entries, shown);
    if (index < 0)
        index = 0;
    m_template->SetItems(entries, index);
    if (entries.GetCount() > 0)
        Kind().docTemplate = entries.GetKeyAt(index);
    // The setting may hold a key that is not a real template; the row takes 0 for those.
    row.komkypkeyi = Kind().docTemplate > 0 ? Kind().docTemplate : 0;
}

// Works like RefreshTemplatePopup for the category. For an existing component or ModeCreate the
// row's value goes into the kind's setting, otherwise the setting goes into the row. A category
// that is not in the list sets both to 0 and shows the first entry.
void PalEditCompGeneralProp::RefreshCategoryPopup() {
    const int32_t list = RowList();
    if (!m_category || list < 0)
        return;
    const LBArray2 &entries = m_categories[static_cast<size_t>(list)];
    komData &row = m_dialog.GetRow();
    int32_t index = -1;
    if (row.komkeyi != 0 || m_dialog.GetMode() == DlgEditComponent::ModeCreate) {
        index = IndexOf(entries, row.komrakkeyi);
        if (index >= 0)
            Kind().category = row.komrakkeyi;
    } else {
        index = IndexOf(entries, Kind().category);
        if (index >= 0)
            row.komrakkeyi = Kind().category;
    }
    if (index < 0) {
        Kind().category = 0;
        row.komrakkeyi = 0;
        index = 0;
    }
    m_category->SetItems(entries, index);
}

// Returns the key behind the chosen entry, which can be -1 for "all". Without a popup, or for a
// type that has no list, it is 0.
int32_t PalEditCompGeneralProp::SelectedCategoryKey() const {
    const int32_t list = RowList();
    if (m_dialog.GetRow().komtyps == -1)
        return -1;
    if (!m_category || list < 0)
        return 0;
    return m_categories[static_cast<size_t>(list)].GetKeyAt(m_category->GetSelectedIndex());
}

int32_t PalEditCompGeneralProp::SelectedTemplateKey() const {
    const int32_t list = RowList();
    if (!m_template || list < 0)
        return 0;
    return m_templates[static_cast<size_t>(list)].GetKeyAt(m_template->GetSelectedIndex());
}

// Finds a wished name and lets MakeUniqueName turn it into one that fits beside the dialog's
// names. A name already in the row is kept, except in ModeCreate. A caller that wants a fresh name
// in another mode has to empty the row's name first, as UpdateName does.
int32_t PalEditCompGeneralProp::DeriveName() {
    komData &row = m_dialog.GetRow();
    if (row.kombezc.GetLength() != 0 && m_dialog.GetMode() != DlgEditComponent::ModeCreate)
        return 0;
    const int32_t list = RowList();
    ZTWString text;
    if (row.komtyps == 5) {
        // A logo is named after its variant; a template given replaces a missing name, and any
        // name for a new component.
        if (const lvaData *variant = ReadLogoVariant(row.komlf1i))
            text = variant->lvabezc;
        // The name is looked up in the logo template list, so a template that is not listed there
        // leaves the text as it was.
        if (row.komkypkeyi != 0 && (text.IsEmpty() || m_dialog.GetMode() == DlgEditComponent::ModeCreate)) {
            const int32_t index = IndexOf(m_templates[kLogoKind], row.komkypkeyi);
            if (index >= 0)
                text = *m_templates[kLogoKind].GetTextAt(index);
        }
    } else if (list >= 0) {
        // A copy text takes the name of the raw text chosen in the element list.
        komData current;
        // Asked just for type 1 without the box flag; for other rows the element list has no say
        // in the name.
        if (row.komtyps == 1 && row.komlf1i == 0)
            if (const IPalElementList *palette = FindPalElementList())
                palette->GetCurrentComponentData(current);
        if (current.komkeyi != 0 && current.komlf2i == 1) {
            text = current.kombezc;
        } else {
            const LBArray2 &entries = m_templates[static_cast<size_t>(list)];
            const int32_t index = IndexOf(entries, row.komkypkeyi);
            // Key 0 is found in the list too, as the entry "none". Without this test its label
            // would become the component's name.
            if (index >= 0 && row.komkypkeyi != 0)
                text = *entries.GetTextAt(index);
        }
    }
    MakeUniqueName(row.kombezc, m_dialog.GetNames(), text, Rules::kLongestName);
    return 0;
}

// Brings row, setting and edit field to the same name after a change of template. An asset's name
// is kept. So is the name in ModeEdit, and in ModeReadFromDocument once an existing component is
// chosen. In the remaining cases the name is derived anew.
int32_t PalEditCompGeneralProp::UpdateName() {
    komData &row = m_dialog.GetRow();
    const int32_t mode = m_dialog.GetMode();
    if (mode == DlgEditComponent::ModeCreateFromAsset) {
        Kind().name = row.kombezc;
        if (m_name)
            m_name->SetText(row.kombezc);
        return 0;
    }
    if (!(mode == DlgEditComponent::ModeEdit || (mode == DlgEditComponent::ModeReadFromDocument && row.komkeyi != 0))) {
        // Emptied on purpose: DeriveName would otherwise return at once and keep the name of the
        // template chosen before.
        row.kombezc = ZTWString();
        if (const int32_t rc = DeriveName())
            return rc;
    }
    // For a new component without a template, a name typed earlier for this kind wins over the
    // derived one. OnControlEvent stores that name in the setting.
    if (row.komkeyi == 0 && Kind().docTemplate <= 0 && Kind().name.GetLength() > 0)
        row.kombezc = Kind().name;
    if (m_name)
        m_name->SetText(row.kombezc);
    return 0;
}

// Takes over the category of the row's template. Without a template it looks for 0, the entry
// "none", and a category that is not listed selects the first entry. Popup, setting and row all
// receive the key of the entry selected.
void PalEditCompGeneralProp::SetCategoryFromTemplate() {
    const kypData *tmpl = ReadTemplate(m_dialog.GetRow().komkypkeyi);
    const int32_t category = tmpl ? tmpl->kyprakkeyi : 0;
    const int32_t list = RowList();
    if (!m_category || list < 0 || m_categories[static_cast<size_t>(list)].GetCount() == 0)
        return;
    const LBArray2 &entries = m_categories[static_cast<size_t>(list)];
    int32_t index = IndexOf(entries, category);
    if (index < 0)
        index = 0;
    m_category->SetSelectedIndex(index);
    Kind().category = entries.GetKeyAt(index);
    m_dialog.GetRow().komrakkeyi = Kind().category;
}

// Takes local, channel, name and category from the row's template. With template 0 it returns at
// once and changes nothing, so callers that need the controls refreshed in that case must do it
// themselves, as ApplyKindDefaults and OnAssignChosen do.
int32_t PalEditCompGeneralProp::ApplyTemplate() {
    komData &row = m_dialog.GetRow();
    if (row.komkypkeyi == 0)
        return 0;
    if (const kypData *tmpl = ReadTemplate(row.komkypkeyi)) {
        Kind().local = tmpl->kypkvtkeyi != 0 ? 1 : 0;
        m_dialog.SetLocal(Kind().local);
        Check(m_local, Kind().local);
        // The template's print flag is inverted like the row's: kyppfls 0 and kypifls 0 mean print
        // without internet, which SetChannel stores as 0.
        SetChannel(tmpl->kyppfls == 0, tmpl->kypifls != 0);
    } else {
        // A template key that cannot be read falls back on what the kind's setting remembers.
        m_dialog.SetLocal(Kind().local);
        Check(m_local, Kind().local);
        if (m_channel && IndexOf(m_channels, Kind().channel) >= 0)
            m_channel->SetSelectedIndex(IndexOf(m_channels, Kind().channel));
    }
    // Both calls depend on the lines above: the flags are made from the channel just stored in the
    // setting, and create in all variants reads the local check box.
    UpdateChannelFlags();
    UpdateCreateInAllVariants();
    const int32_t rc = UpdateName();
    if (rc == 0)
        SetCategoryFromTemplate();
    return rc;
}

// The popups are refreshed first because that writes the template key into the row, from where
// ApplyTemplate reads it.
int32_t PalEditCompGeneralProp::ApplyKindDefaults() {
    RefreshTemplatePopup();
    RefreshCategoryPopup();
    const int32_t rc = ApplyTemplate();
    if (InMode(m_dialog.GetMode(), {DlgEditComponent::ModeReadFromDocument, DlgEditComponent::ModeCreate,
                                    DlgEditComponent::ModeNewFromTemplate, DlgEditComponent::ModeCreateFromAsset})) {
        // ApplyTemplate does nothing for a row without a template, and the boxes would then still
        // show the previous kind's state. In these modes the setting is therefore written to the
        // boxes and to the dialog once more.
        Check(m_local, Kind().local);
        Check(m_create, Kind().createInAllVariants);
        Check(m_place, Kind().placeInAllVariants);
        m_dialog.SetLocal(Kind().local);
        m_dialog.SetCreateInAllVariants(Kind().createInAllVariants);
        m_dialog.SetPlaceInAllVariants(Kind().placeInAllVariants);
    }
    return rc;
}

// Writes type and flag to the row before refreshing the category popup, since RowList chooses the
// list from them. The template popup is not refreshed here. A kind out of range is ignored.
void PalEditCompGeneralProp::SetKind(int32_t kind) {
    if (kind < 0 || kind >= Rules::kKindCount)
        return;
    komData &row = m_dialog.GetRow();
    row.komtyps = kKindTypes[kind].type;
    if (kKindTypes[kind].box >= 0)
        row.komlf1i = kKindTypes[kind].box;
    m_currentKind = kind;
    if (m_types)
        m_types->SetSelected(Rules::CopyText + kind);
    RefreshCategoryPopup();
}

// Takes plain on/off values, so callers turn the inverted print flag round before the call. (1, 0)
// gives 0, (0, 1) gives 1, and both (1, 1) and (0, 0) give 2. The setting takes the channel even
// when the popup does not offer it.
void PalEditCompGeneralProp::SetChannel(int32_t printOn, int32_t internetOn) {
    const int32_t channel = printOn && !internetOn ? 0 : !printOn && internetOn ? 1 : 2;
    if (m_channel && IndexOf(m_channels, channel) >= 0)
        m_channel->SetSelectedIndex(IndexOf(m_channels, channel));
    Kind().channel = channel;
}

// Writes the setting's channel to the row: 0 gives 0/0, 1 gives 1/1, 2 gives 0/1 for print and
// internet, with 0 meaning printed. Any other channel leaves the row alone.
void PalEditCompGeneralProp::UpdateChannelFlags() {
    komData &row = m_dialog.GetRow();
    const int32_t channel = Kind().channel;
    if (channel < 0 || channel > 2)
        return;
    row.kompfls = static_cast<int16_t>(channel == 1 ? 1 : 0);
    row.komifls = static_cast<int16_t>(channel != 0 ? 1 : 0);
}

// Recomputes the flag from the check boxes, so the local box must be set before the call. It goes
// on to placing, which reads the create box set here; in the other order placing would work from
// the old state.
void PalEditCompGeneralProp::UpdateCreateInAllVariants() {
    const int32_t mode = m_dialog.GetMode();
    const bool threeModes = InMode(mode, {DlgEditComponent::ModeReadFromDocument, DlgEditComponent::ModeCreate,
                                          DlgEditComponent::ModeNewFromTemplate});
    int32_t &create = Kind().createInAllVariants;
    // A copy text follows the boxes strictly: with several variants and local on, a box that is
    // local but not created in all variants still gives 0. Three of the modes keep the remembered
    // choice as long as local is on. The remaining cases are on whenever local is on and there are
    // several variants.
    if (m_currentKind == kCopyTextKind)
        create = m_severalVariants && Checked(m_local) && !(Checked(m_boxLocal) && !Checked(m_boxCreate));
    else if (threeModes)
        create = Checked(m_local) ? create : 0;
    else
        create = m_severalVariants && Checked(m_local);
    m_dialog.SetCreateInAllVariants(create);
    Check(m_create, create);
    UpdatePlaceInAllVariants();
}

void PalEditCompGeneralProp::UpdatePlaceInAllVariants() {
    komData &row = m_dialog.GetRow();
    // A component that is already placed in a variant is handled apart: local together with create
    // takes the placing back in box and row. The kind's setting and the dialog's flag are left as
    // they are.
    if (row.komkavkeyi != 0 && row.komplas == 1 && m_layoutRightResult == 0) {
        if (Checked(m_local) && Checked(m_create)) {
            Check(m_place, 0);
            row.komplas = 0;
        }
        return;
    }
    const int32_t mode = m_dialog.GetMode();
    const bool threeModes = InMode(mode, {DlgEditComponent::ModeReadFromDocument, DlgEditComponent::ModeCreate,
                                          DlgEditComponent::ModeNewFromTemplate});
    int32_t &place = Kind().placeInAllVariants;
    const bool internetOnly = ChannelIndex() == 1;
    // Placing needs create in all variants and a channel other than internet alone. A copy text
    // also gives 0 when its box is local and not placed in all variants. The three modes just
    // switch a remembered choice off and do not switch it on.
    if (m_currentKind == kCopyTextKind)
        place = Checked(m_create) && !internetOnly && !(Checked(m_boxLocal) && !Checked(m_boxPlace));
    else if (threeModes)
        place = !Checked(m_create) || internetOnly ? 0 : place;
    else
        place = Checked(m_create) && !internetOnly;
    m_dialog.SetPlaceInAllVariants(place);
    Check(m_place, place);
}

// Brings the finished controls into line with the dialog's row and mode. It sets m_currentKind,
// the channel list and the variant information, on which LoadKindSettings and the update methods
// rely.
void PalEditCompGeneralProp::InitControls() {
    DataModelFactory *factory = Factory();
    Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    m_severalVariants = 1;
    if (document && document->GetDokKeyValue() != 0) {
        ZTObjArr variants, elementVariants;
        const Element *element = m_dialog.GetElement();
        ZTDiscard(document->GetKavKeys(variants), "unknown variants count as several");
        if (element)
            ZTDiscard(ClientElementMgr(factory).GetElementVariants(element->GetData().prokeyi, elementVariants),
                      "unknown variants count as several");
        // The flag drops to 0 only when the document and the element have exactly one variant
        // each. Two document variants, or an element for which none are found, leave it at 1.
        if (variants.GetCount() == 1 && elementVariants.GetCount() == 1) {
            m_severalVariants = 0;
            IxUIDRefList selection;
            if (IxDocUtils::GetSelectedItems(selection) && selection.GetCount() == 1) {
                KomSlug slug;
                // The result is 0 only for a frame whose slug names a component. A frame without a
                // readable slug counts as one without a component, which keeps the copy text box
                // options open in UpdateControls.
                m_frameWithoutComponent = IxSlugUtils::GetSlug(*selection.GetAt(0), slug) && slug.komkey != 0 ? 0 : 1;
            }
        }
        int32_t right = 0;
        m_mayModifyLayout = ComponentRightsMgr(factory).MayModifyCompLayout(document->GetDokKey(), &right) ? 1 : 0;
        m_layoutRightResult = right;
    }
    int32_t rc = FillKindsWithTemplates();
    const komData &row = m_dialog.GetRow();
    const int32_t kind =
        KindOfRow(row.komtyps, row.komlf1i, m_dialog.GetElement() && m_dialog.GetElement()->IsKindTwo());
    if (kind >= 0) {
        m_currentKind = kind;
        if (m_types)
            m_types->SetSelected(Rules::CopyText + kind);
    } else {
        if (m_types)
            m_types->SetSelected(0);
        // Type 0 makes RowList return -1, so the popups and the row stay untouched until a kind is
        // chosen. The current kind still needs a valid index, because the settings are reached
        // through it.
        m_dialog.GetRow().komtyps = 0;
        m_currentKind = 1;
    }
    if (rc == 0)
        rc = FillChannelList();
    const int32_t mode = m_dialog.GetMode();
    if (mode == DlgEditComponent::ModeEdit && m_create)
        m_create->Show(0);
    // The copy text box options and the place box are hidden in these two modes; the create box is
    // hidden in ModeEdit alone.
    const bool boxesShown = mode != DlgEditComponent::ModeEdit && mode != DlgEditComponent::ModeNewFromTemplate;
    if (!boxesShown && m_place)
        m_place->Show(0);
    for (IxCheckBox *box : {m_boxLocal, m_boxCreate, m_boxPlace})
        if (box)
            box->Show(boxesShown ? 1 : 0);
    if (boxesShown)
        if (ZTConfig *ini = m_dialog.GetIni()) {
            ZTConfigSection scope(*ini, kCopyTextSection);
            const std::pair<IxCheckBox *, const char *> keys[] = {{m_boxLocal, "CopyTextBox_Local"},
                                                                  {m_boxCreate, "CopyTextBox_CopyAllVar"},
                                                                  {m_boxPlace, "CopyTextBox_PlaceAllVar"}};
            for (const auto &key : keys) {
                int32_t value = 0;
                ZTDiscard(ini->GetBool(key.second, value, 0), "a missing key reads as off");
                Check(key.first, value);
            }
        }
    if (rc == 0 && mode == DlgEditComponent::ModeReadFromDocument) {
        rc = FillAssignList();
        // One entry is just "new component", so fewer than two means that the selection holds no
        // component of this element.
        if (m_info)
            m_info->SetText(m_assign.GetCount() < 2 ? ZTWString(u"-") : GetTextById(kTextSelectionHasComponents));
    } else {
        // The list is filled here as well, so that the disabled popup shows "new component" and
        // RuleState has an entry to pass on.
        if (rc == 0)
            rc = FillAssignList();
        if (m_assignPopup)
            m_assignPopup->Enable(0);
    }
    if (mode == DlgEditComponent::ModeTypeChanged)
        for (IxControl *control :
             std::initializer_list<IxControl *>{m_assignLabel, m_assignPopup, m_channelLabel, m_channel, m_local,
                                                m_create, m_place, m_boxLocal, m_boxCreate, m_boxPlace})
            if (control)
                control->Show(0);
    if (m_info) {
        m_info->SetEditable(0);
        m_info->Enable(0);
    }
    // Type and template are settled for a logo, so the template row is hidden. Label and popup
    // each take the frame of their counterpart, and this happens only when all four controls
    // exist.
    if (m_currentKind == kLogoKind && m_templateLabel && m_template && m_channelLabel && m_channel) {
        // The channel row moves up into the template row's place.
        int32_t l = 0, t = 0, r = 0, b = 0;
        m_templateLabel->GetFrame(l, t, r, b);
        m_templateLabel->Show(0);
        m_channelLabel->SetFrame(l, t, r, b);
        m_template->GetFrame(l, t, r, b);
        m_template->Show(0);
        m_channel->SetFrame(l, t, r, b);
    }
    if (m_name)
        m_name->SetText(m_dialog.GetRow().kombezc);
    if (rc != 0)
        IxErrorAlert(rc);
}

// Runs once, after InitControls. Modes that make a component start from the remembered settings of
// all kinds and write them to the row. The other modes go the opposite way and fill the current
// kind's setting from the row.
void PalEditCompGeneralProp::LoadKindSettings(ZTConfig *ini) {
    if (m_settingsLoaded)
        return;
    komData &row = m_dialog.GetRow();
    const int32_t mode = m_dialog.GetMode();
    int32_t rc = 0;
    if (InMode(mode, {DlgEditComponent::ModeReadFromDocument, DlgEditComponent::ModeNewFromTemplate,
                      DlgEditComponent::ModeCreateFromAsset})) {
        if (ini)
            for (CompPropertySetting &kind : m_kinds)
                kind.Load(*ini);
        if (mode == DlgEditComponent::ModeNewFromTemplate) {
            int32_t remembered = 0;
            if (ini) {
                ZTConfigSection scope(*ini, kSection);
                ZTDiscard(ini->GetLong("TempKomType", remembered, 0), "a missing key reads as 0");
            }
            // The user's INI chooses one of six settings.
            SetKind(Rules::KindOfRemembered(remembered));
        } else {
            // A pressed type button decides the kind; when none is pressed, the kind set by
            // InitControls stays.
            if (m_types && Rules::KindOfButton(m_types->GetSelected()) >= 0)
                m_currentKind = Rules::KindOfButton(m_types->GetSelected());
            // The remembered template has to be in the row before the lists are filled, because
            // FillTemplateLists keeps the row's template in them even when the category does not
            // match.
            row.komkypkeyi = Kind().docTemplate > 0 ? Kind().docTemplate : 0;
            if (row.kombezc.GetLength() == 0 && row.komkypkeyi == 0) {
                const ZTWString wished = mode == DlgEditComponent::ModeCreateFromAsset ? row.kombezc : Kind().name;
                MakeUniqueName(row.kombezc, m_dialog.GetNames(), wished, Rules::kLongestName);
            }
            if (m_name)
                m_name->SetText(row.kombezc);
            rc = FillTemplateLists(row.komrakkeyi);
        }
        if (rc == 0)
            rc = ApplyKindDefaults();
        // A component that is not local belongs to no single variant, so a variant key left in the
        // row is cleared.
        if (Kind().local == 0)
            row.komkavkeyi = 0;
    } else {
        // The remembered values are loaded into a separate setting, so that they do not overwrite
        // what the row says. Just the create and place flags are taken from it below.
        CompPropertySetting scratch(mode);
        scratch.SetKey(m_currentKind);
        if (ini)
            scratch.Load(*ini);
        Kind().name = row.kombezc;
        if (m_name)
            m_name->SetText(row.kombezc);
        Kind().category = row.komrakkeyi;
        rc = FillCategoryLists();
        if (rc == 0)
            RefreshCategoryPopup();
        Kind().docTemplate = row.komkypkeyi;
        if (rc == 0)
            RefreshTemplatePopup();
        if (m_currentKind != kLogoKind || mode == DlgEditComponent::ModeEdit) {
            // The print flag is inverted, the internet flag is not. A row with 0/1 therefore gives
            // SetChannel(1, 1), which is channel 2, both.
            SetChannel(row.kompfls == 0, row.komifls == 1);
            Kind().local = row.komkavkeyi != 0 ? 1 : 0;
        } else {
            if (ini)
                Kind().Load(*ini);
            row.kompfls = static_cast<int16_t>(Kind().channel == 1 ? 1 : 0);
            row.komifls = static_cast<int16_t>(Kind().channel != 0 ? 1 : 0);
            // The channel is taken apart into on/off values again: 0 gives (1, 0), 1 gives (0, 1)
            // and 2 gives (1, 1), so SetChannel arrives at the same channel and selects it in the
            // popup.
            SetChannel(Kind().channel != 1, Kind().channel != 0);
            // A variant of a variant type makes a component of the catalogue variant.
            if (const lvaData *variant = ReadLogoVariant(row.komlf1i))
                Kind().local = variant->lvakvtkeyi != 0 ? 1 : 0;
        }
        Check(m_local, Kind().local);
        m_dialog.SetLocal(Kind().local);
        // The remembered flags count for a local component alone, and placing counts only together
        // with create, since it depends on it.
        if (Kind().local) {
            Kind().createInAllVariants = scratch.createInAllVariants;
            if (Kind().createInAllVariants)
                Kind().placeInAllVariants = scratch.placeInAllVariants;
        }
        // Reads the local box, which is why the box is set above and not after this call.
        UpdateCreateInAllVariants();
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // Set after a failure too, so the error is reported once and a later call does not load the
    // settings over the user's changes.
    m_settingsLoaded = 1;
}

// Points the row at an existing component, or back at a new one. For "new component" no key
// matches, the component and variant keys become 0 and the other fields stay as they are.
void PalEditCompGeneralProp::OnAssignChosen() {
    if (!m_assignPopup || m_assignPopup->GetSelectedIndex() < 0)
        return;
    const int32_t key = m_assign.GetKeyAt(m_assignPopup->GetSelectedIndex());
    komData &row = m_dialog.GetRow();
    const komKeyObj *pair = nullptr;
    const ZTObjArr &selected = m_dialog.GetSelectedComponents();
    // Key 0 skips the search, so "new component" cannot match an entry by accident.
    for (int32_t i = 0; key != 0 && !pair && i < selected.GetCount(); ++i) {
        const auto *candidate = dynamic_cast<const komKeyObj *>(selected.GetAt(i));
        if (candidate && candidate->komkeyi == key)
            pair = candidate;
    }
    DataModelFactory *factory = Factory();
    const LComponent *component = pair && factory ? ClientComponentMgr(factory).FindComponent(*pair, 0) : nullptr;
    row.komkeyi = pair ? pair->komkeyi : 0;
    row.komkavkeyi = pair ? pair->komkavkeyi : 0;
    if (!pair)
        return;
    // The fields are set before SetKind because that refreshes the category popup, and for a row
    // with a component key the popup follows the row.
    row.komtyps = 2;
    row.komkypkeyi = 0;
    row.komrakkeyi = 0;
    row.komplas = 1;
    // If the component cannot be found, its keys are still taken over, while name and document key
    // keep their former values.
    if (component) {
        row.kombezc = component->GetName();
        row.komdokkeyi = component->GetData().komdokkeyi;
    }
    SetKind(2);
    Kind().local = row.komkavkeyi != 0 ? 1 : 0;
    Kind().docTemplate = 0;
    if (const int32_t rc = ApplyTemplate())
        IxErrorAlert(rc);
    // Without a template nothing above shows the component read into: its name and whether it is
    // local are shown here, so that OK needs no name typed and the results follow the row.
    if (m_name)
        m_name->SetText(row.kombezc);
    Kind().name = row.kombezc;
    Check(m_local, Kind().local);
}

// Each branch passes the changed control on to the row, the kind's setting or the dialog, then to
// whatever depends on it. The event code is not used. The enabled states are worked out once at
// the end, after the whole chain has run.
void PalEditCompGeneralProp::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    komData &row = m_dialog.GetRow();
    int32_t rc = 0;
    if (const int32_t kind = Rules::KindOfButton(widgetId); kind >= 0) {
        SetKind(kind);
        // The new kind's category has to be in the row before the template lists are filtered by
        // it. "All" (-1) is stored in the row as 0 here.
        row.komrakkeyi = Kind().category > 0 ? Kind().category : 0;
        rc = FillTemplateLists(row.komrakkeyi);
        if (rc == 0)
            rc = ApplyKindDefaults();
        for (IxCheckBox *box : {m_boxLocal, m_boxCreate, m_boxPlace})
            if (box)
                box->Show(kind == kCopyTextKind ? 1 : 0);
        if (kind == kCopyTextBoxKind) {
            if (!Checked(m_boxLocal))
                Check(m_boxCreate, 0);
            if (!Checked(m_boxCreate))
                Check(m_boxPlace, 0);
        }
    } else if (widgetId == Rules::Name) {
        if (m_name)
            m_name->GetText(row.kombezc);
        // Kept in the setting so that UpdateName can bring the typed name back when no template is
        // chosen.
        Kind().name = row.kombezc;
    } else if (widgetId == Rules::Category) {
        const int32_t key = SelectedCategoryKey();
        row.komrakkeyi = key;
        Kind().category = key;
        // The lists are filtered before the popup is refreshed. The template in the row stays in
        // them, so choosing another category does not drop it.
        rc = FillTemplateLists(key);
        if (rc == 0)
            RefreshTemplatePopup();
    } else if (widgetId == Rules::Template) {
        const int32_t key = SelectedTemplateKey();
        row.komkypkeyi = key;
        Kind().docTemplate = key;
        rc = ApplyTemplate();
    } else if (widgetId == Rules::Channel) {
        if (ChannelIndex() >= 0)
            Kind().channel = m_channels.GetKeyAt(ChannelIndex());
        UpdateChannelFlags();
        // Internet alone switches placing off. Any other channel sets it to the state of the
        // create box, and the setting then follows the box.
        Check(m_place, Kind().channel != 1 && Checked(m_create));
        Kind().placeInAllVariants = Checked(m_place);
    } else if (widgetId == Rules::Local) {
        m_dialog.SetLocal(Checked(m_local));
        Kind().local = Checked(m_local);
        // Goes on to create and from there to place, so switching local off clears the boxes that
        // depend on it.
        UpdateCreateInAllVariants();
    } else if (widgetId == Rules::CreateInAllVariants) {
        m_dialog.SetCreateInAllVariants(Checked(m_create));
        Kind().createInAllVariants = Checked(m_create);
        UpdatePlaceInAllVariants();
    } else if (widgetId == Rules::PlaceInAllVariants) {
        Kind().placeInAllVariants = Checked(m_place);
        m_dialog.SetPlaceInAllVariants(Checked(m_place));
    } else if (widgetId == Rules::Assign) {
        OnAssignChosen();
    } else if (widgetId == view_pal_edit_comp_general_prop::kCopyTextBoxLocal) {
        // Events are followed only while the box is visible. The two dependent boxes copy its
        // state, on as well as off.
        if (m_boxLocal && m_boxLocal->IsVisible()) {
            Check(m_boxCreate, Checked(m_boxLocal));
            Check(m_boxPlace, Checked(m_boxLocal));
        }
    } else if (widgetId == view_pal_edit_comp_general_prop::kCopyTextBoxCreate) {
        // False just when the box is local but not created in all variants. With the local box on
        // and the create box off, create and place are therefore both switched off.
        const bool boxGlobal = !(Checked(m_boxLocal) && !Checked(m_boxCreate));
        // The order matters: place reads the create box that this line has just set.
        Check(m_create, Checked(m_local) && boxGlobal);
        Check(m_place, Checked(m_create) && boxGlobal);
        Check(m_boxPlace, Checked(m_boxCreate));
    } else if (widgetId == view_pal_edit_comp_general_prop::kCopyTextBoxPlace) {
        Check(m_place, Checked(m_create) && !(Checked(m_boxLocal) && !Checked(m_boxPlace)));
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

// Gives the text length of the selected frame for the rules. It is 0 without a selection, with
// several items selected, and for an item without a story.
int32_t PalEditCompGeneralProp::FrameCharacters() const {
    IxUIDRefList selection;
    if (!IxDocUtils::GetSelectedItems(selection) || selection.GetCount() != 1)
        return 0;
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (IxTextUtils::GetStoryOfFrame(*selection.GetAt(0), story, start, end, length) != 0 || story.IsNull())
        return 0;
    return length;
}

// Collects all that the rules need from dialog, row and controls, so that CompGeneralRules can
// decide without touching either. The snapshot is stale after any change and is taken anew for
// each decision round. It queries the templates of every kind, so it is not cheap.
CompGeneralRules::State PalEditCompGeneralProp::RuleState() const {
    Rules::State state;
    const komData &row = m_dialog.GetRow();
    state.mode = m_dialog.GetMode();
    const ZTKeyArr &locked = m_dialog.GetLockedFields();
    for (int32_t i = 0; i < locked.GetCount(); ++i)
        state.locked.insert(locked.GetAt(i));
    // Emptied first so that the dialog's types alone count, whatever a new State starts with.
    state.allowedTypes.clear();
    const ZTKeyArr &allowed = m_dialog.GetAllowedTypes();
    for (int32_t i = 0; i < allowed.GetCount(); ++i)
        state.allowedTypes.insert(allowed.GetAt(i));
    state.elementKindTwo = m_dialog.GetElement() && m_dialog.GetElement()->IsKindTwo() ? 1 : 0;
    state.copytextBoxesAtEveryElement = m_dialog.IsCopytextBoxesAtEveryElement();
    state.useLimitText = m_useLimitText;
    state.allowChangeTemplate = m_allowChangeTemplate;
    state.mayModifyLayout = m_mayModifyLayout;
    state.layoutRightResult = m_layoutRightResult;
    state.localChecked = Checked(m_local);
    state.komkeyi = row.komkeyi;
    state.komtyps = row.komtyps;
    state.komlf1i = row.komlf1i;
    state.komkypkeyi = row.komkypkeyi;
    state.komrakkeyi = row.komrakkeyi;
    // The edit field goes before the row, so that the rules judge the text currently shown.
    if (m_name)
        m_name->GetText(state.name);
    else
        state.name = row.kombezc;
    state.openedName = m_dialog.GetSavedRow().kombezc;
    LBArray2 &names = m_dialog.GetNames();
    for (int32_t i = 0; i < names.GetCount(); ++i)
        state.existingNames.push_back(*names.GetTextAt(i));
    for (int32_t i = 0; i < m_assign.GetCount(); ++i)
        state.assignList.emplace_back(m_assign.GetKeyAt(i), *m_assign.GetTextAt(i));
    // Without the radio group the button id is worked out from the current kind, so the rules
    // still see a chosen type.
    state.typeButton = m_types ? m_types->GetSelected() : Rules::CopyText + m_currentKind;
    // The counts are stored under the button id, whereas kindsWithTemplates below holds plain
    // kinds from 0. The two must not be mixed up.
    for (int32_t kind = 0; kind < Rules::kKindCount; ++kind) {
        const KindType &k = kKindTypes[kind];
        state.templateCounts[Rules::CopyText + kind] =
            TemplateCount(k.type, static_cast<int16_t>(k.type == 1 ? k.box : -1));
    }
    state.frameCharacters = FrameCharacters();
    for (int32_t i = 0; i < m_kindsWithTemplates.GetCount(); ++i)
        state.kindsWithTemplates.insert(m_kindsWithTemplates.GetAt(i));
    return state;
}

// The OK button belongs to the dialog but depends on this page's input, so it is answered here
// with a rule of its own. An id of 0 is not taken for the OK button, even while the dialog has
// none to report.
int32_t PalEditCompGeneralProp::IsControlEnabled(int32_t widgetId) const {
    const Rules::State state = RuleState();
    if (widgetId == m_dialog.GetOkButtonId() && widgetId != 0)
        return Rules::IsOkEnabled(state);
    return Rules::IsControlEnabled(state, widgetId);
}

// A type button needs both the dialog's list of allowed types and the rules to agree. Without a
// document template or radio group nothing is changed, the create and place boxes included.
void PalEditCompGeneralProp::UpdateTypeButtons() {
    if (!m_docTemplate || !m_types)
        return;
    const Rules::State state = RuleState();
    for (int32_t kind = 0; kind < Rules::kKindCount; ++kind) {
        const int32_t button = Rules::CopyText + kind;
        const int16_t type = kKindTypes[kind].type;
        m_types->EnableButton(button, m_dialog.IsTypeAllowed(type) && Rules::IsTypeButtonEnabled(state, button));
    }
    const bool modes = InMode(state.mode, {DlgEditComponent::ModeReadFromDocument, DlgEditComponent::ModeCreate,
                                           DlgEditComponent::ModeCreateFromAsset});
    // Create is open in four modes and needs local and several variants. Place needs create to be
    // enabled and checked, and a channel other than internet alone. ModeNewFromTemplate is missing
    // from its modes, so place stays disabled there.
    const bool create = (modes || state.mode == DlgEditComponent::ModeNewFromTemplate) && Checked(m_local) &&
                        Rules::IsControlEnabled(state, Rules::CreateInAllVariants) && m_severalVariants;
    if (m_create)
        m_create->Enable(create ? 1 : 0);
    if (m_place)
        m_place->Enable(modes && ChannelIndex() != 1 && create && Checked(m_create) &&
                                Rules::IsControlEnabled(state, Rules::PlaceInAllVariants)
                            ? 1
                            : 0);
}

void PalEditCompGeneralProp::UpdateControls() {
    UpdateTypeButtons();
    // Taken after the type buttons have been dealt with; UpdateTypeButtons works on a snapshot of
    // its own.
    const Rules::State state = RuleState();
    const std::pair<IxControl *, int32_t> controls[] = {{m_name, Rules::Name},          {m_category, Rules::Category},
                                                        {m_template, Rules::Template},  {m_channel, Rules::Channel},
                                                        {m_assignPopup, Rules::Assign}, {m_local, Rules::Local}};
    for (const auto &control : controls)
        if (control.first)
            control.first->Enable(Rules::IsControlEnabled(state, control.second));
    // The three options open one after the other: create needs the local option checked, and place
    // needs create. None of them opens for a frame that already holds a component.
    if (m_boxLocal)
        m_boxLocal->Enable(m_frameWithoutComponent);
    if (m_boxCreate)
        m_boxCreate->Enable(m_frameWithoutComponent && Checked(m_boxLocal));
    if (m_boxPlace)
        m_boxPlace->Enable(m_frameWithoutComponent && Checked(m_boxCreate));
    // Called last, when the page's own controls are settled.
    m_dialog.UpdateControls();
}

// Hands the check boxes to the dialog first, so the result flags arrive even when there is no INI
// to save to.
void PalEditCompGeneralProp::OnOk() {
    m_dialog.SetResultFlags(Checked(m_local), Checked(m_create), Checked(m_place), Checked(m_boxLocal),
                            Checked(m_boxCreate), Checked(m_boxPlace));
    ZTConfig *ini = m_dialog.GetIni();
    const int32_t mode = m_dialog.GetMode();
    if (!ini)
        return;
    if (InMode(mode, {DlgEditComponent::ModeReadFromDocument, DlgEditComponent::ModeNewFromTemplate,
                      DlgEditComponent::ModeCreateFromAsset, DlgEditComponent::ModeEdit})) {
        // Just the current kind's setting is saved; changes made under another kind before
        // switching are not written.
        Kind().Save(*ini);
        ZTConfigSection scope(*ini, kSection);
        // ModeNewFromTemplate keeps its kind under a key of its own, which LoadKindSettings reads
        // back, so that the other modes do not overwrite it.
        ini->SetLong(mode == DlgEditComponent::ModeNewFromTemplate ? "TempKomType" : "KomType", m_currentKind);
    } else if (mode == DlgEditComponent::ModeCreate) {
        // ModeCreate saves the setting but not the kind, so the remembered choice of type stays as
        // it was.
        Kind().Save(*ini);
    }
}
