// The component-template palette's button commands on the front document and the rules by
// which its buttons are enabled.
#include "app/core/MessageIds.h"
#include "modules/templateui/PalCompTemplate.h"
#include "modules/templateui/DlgEditTemplateTree.h"

#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModCompPtr.h"
#include "app/core/PalElementListSeam.h"
#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IPalElementList.h"
#include "datamodel/komData.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DocDbContext.h"
#include "app/ui/DlgSelect.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxImageButton.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "base/core/value/LBObjArr.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/CompTemplateDataProvider.h"
#include "modules/templates/ModVgb.h"
#include "modules/templateui/DlgCompTemplate.h"

namespace pal_comp_template_commands {

// The button set shared by the questions below; a caller goes on only when the answer equals
// IxAlertYes.
constexpr int16_t kYesNo = IxAlertYes | IxAlertNo;
constexpr int32_t kAskDelete = 0x6001B, kGroupNameClash = 0x60727, kAskMoveToParent = 0x602F2;
constexpr int32_t kNewGroupTitle = 0x60446, kEditGroupTitle = 0x602C3, kDuplicateTitle = 0x6043E;
// Upper limits handed to the name dialog, the shorter one for groups and the longer one for
// templates.
constexpr int32_t kGroupNameLength = 40, kTemplateNameLength = 80;
// The assignment kind of a copy text box's copy-text templates.
constexpr int16_t kCopyTextAssignment = 320;
// Values of kyptyps. Type 1 covers two text kinds told apart by kyplf1i, while 4 is the type whose
// copy-text assignments EditTemplate stores.
constexpr int16_t kTextType = 1, kCopyTextBoxType = 4;
// The selector's link filter that tests neither text kind.
constexpr int16_t kBothTextKinds = 2;
constexpr int16_t kShiftKey = 16;
// The text tool's bit of the active tool kinds.
constexpr int16_t kTextToolKind = 2;
// komlf2i of a component that is a raw text.
constexpr int32_t kRawTextLink = 1;

// The front document and whether it is a template document: a template's slug without a
// database document's.
bool FrontTemplateDocument(IxUIDRef &front) {
    // The document is handed back through front even if the slug tests below then say no, so a
    // false result does not mean that front is empty.
    if (!IxDocUtils::GetFrontDocument(front))
        return false;
    VgbSlug slug;
    DokSlug document;
    return IxSlugUtils::GetSlugUnchecked(front, slug) == 1 && slug.vgbkey != 0 &&
           IxSlugUtils::GetSlugUnchecked(front, document) != 1;
}

// To be called after a change has succeeded: it marks the document as modified and posts the
// message that makes the palette reload. A failed post is ignored, because the change itself
// stands.
void Changed(const IxUIDRef &front, int32_t message) {
    IxDocUtils::SetFrontDocDirty(front, 1);
    ZTDiscard(IxMsgUtils::PostMessage(message, 1, ZTWString()), "the palette reloads at the next change");
}

// One line of text, needed and not among the taken names; CMDCANC when cancelled.
int32_t AskName(int32_t title, const LBArray2 &taken, int32_t maxLength, ZTWString &name) {
    DlgEditText dialog(DlgEditText::kTextMode);
    dialog.titleTextId = title;
    // The name passed in is what the dialog starts with; it is overwritten only after OK, so a
    // cancelled dialog leaves the caller's text alone.
    dialog.text = name;
    dialog.maxLength = maxLength;
    // Taken names go in together with their keys, and the dialog is opened only if all of them
    // could be added.
    for (int32_t i = 0; i < taken.GetCount(); ++i)
        if (const int32_t rc = dialog.forbidden.Add(*taken.GetTextAt(i), taken.GetKeyAt(i)))
            return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // A dialog that fails to run returns its own code above, while cancelling gives CMDCANC, which
    // the callers turn into 0 so that no error is shown.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return ZTErr::CMDCANC;
    name = dialog.text;
    return 0;
}

// The names (and keys) of the group's children, or of the template document's top groups.
int32_t SiblingGroups(ClientCompTemplateMgr &manager, const vgbKeyObj &docTemplate, int32_t parent, int32_t edit,
                      LBArray2 &names) {
    // A parent of 0 means the top level, where groups hang on the template document instead of on
    // another group.
    return parent != 0 ? manager.ListSubfolderKeys(thiKeyObj(parent), edit, names, 1)
                       : manager.ListRootFolderKeys(docTemplate, edit, names, 1);
}

// The entry with exceptKey is passed over, so a group can be left out of the comparison with its
// own siblings.
bool HasName(const LBArray2 &names, const ZTWString &name, int32_t exceptKey) {
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (names.GetKeyAt(i) != exceptKey && names.GetTextAt(i)->Compare(name) == 0)
            return true;
    return false;
}

// The message text holds the placeholder <THINAME>, which is filled with the group's name before
// the text is shown.
ZTWString WithGroupName(int32_t textId, const ZTWString &name) {
    ZTWString text = GetTextById(textId);
    text.Replace(u"<THINAME>", name.GetText(), 1);
    return text;
}

constexpr int32_t kAskUpdate = 0x602F1, kTypeMismatch = 0x607B1, kSelectVariantsTitle = 0x60633,
                  kVariantColumn = 0x60041, kAllEntry = 0x60005;
constexpr int32_t kChoiceFlags = 12;

// The kinds of a layout selection's top-level items.
enum class SelectionKind { None, Several, TextFrame, EmptyTextFrame, GraphicFrame, Other };

// The order of the tests matters: a group counts as Several even when it is the single item, and
// it must be caught before the frame tests.
SelectionKind KindOf(const IxUIDRefList &items) {
    if (items.GetCount() == 0)
        return SelectionKind::None;
    const IxUIDRef &item = *items.GetAt(0);
    if (items.GetCount() > 1 || IxLayObjUtils::IsGroup(item))
        return SelectionKind::Several;
    if (IxLayObjUtils::IsTextFrame(item)) {
        IxUIDRef story;
        // The zeros make a frame without a story come out as empty, since end > start is then
        // false. A range from 0 to 12 counts as a filled text frame.
        int32_t start = 0, end = 0, length = 0;
        ZTDiscard(IxTextUtils::GetStoryOfFrame(item, story, start, end, length), "no story: no text");
        return end > start ? SelectionKind::TextFrame : SelectionKind::EmptyTextFrame;
    }
    return IxLayObjUtils::IsGraphicFrame(item) ? SelectionKind::GraphicFrame : SelectionKind::Other;
}

// The layout selection's top-level items.
void TopLevelSelection(IxUIDRefList &items) {
    IxUIDRefList selected;
    ZTDiscard(IxDocUtils::GetSelectedItems(selected), "nothing selected: an empty list");
    // Items inside a selected group are reduced to the outermost ones, so that a group counts as
    // one item in KindOf.
    IxLayObjUtils::GetOutermostItems(selected, items);
}

// The front document's top-level selection, the document's template loaded for editing as the
// module's workers need it. False without a factory, a template document or a selection.
bool FrontTemplateSelection(DataModelFactory *factory, IxUIDRef &front, IxUIDRefList &items) {
    // LoadVgbOfObject does more than test: it loads the template of the document, on which the
    // module calls made afterwards rely. It is reached only with a factory and a front document.
    if (!factory || !IxDocUtils::GetFrontDocument(front) || !LoadVgbOfObject(factory, front))
        return false;
    TopLevelSelection(items);
    return items.GetCount() > 0;
}

// The kind (kyptyps, kyplf1i) a new template of the filter kind gets.
void KindOfFilter(int32_t filterKind, kypData &row) {
    // Type 1 is split by kyplf1i: 9003 and 9006 give 1, 9004 gives 0. An unlisted filter leaves
    // the row as it was constructed, so the new template gets no particular kind from here.
    switch (filterKind) {
    case 9002:
        row.kyptyps = 2;
        break;
    case 9003:
    case 9006:
        row.kyptyps = 1;
        row.kyplf1i = 1;
        break;
    case 9004:
        row.kyptyps = 1;
        row.kyplf1i = 0;
        break;
    case 9005:
        row.kyptyps = 4;
        break;
    case 9007:
        row.kyptyps = 3;
        break;
    case 9008:
        row.kyptyps = 5;
        break;
    case 9009:
        row.kyptyps = 7;
        break;
    default:
        break;
    }
}

// Supplies the type's name for the mismatch message; a type without a case, such as 7, yields an
// empty text.
ZTWString TypeName(int16_t type) {
    switch (type) {
    case 1:
        return GetTextById(0x60050);
    case 2:
        return GetTextById(0x60052);
    case 3:
        return GetTextById(0x60053);
    case 4:
        return GetTextById(0x60057);
    case 5:
        return GetTextById(0x60058);
    default:
        return ZTWString();
    }
}

} // namespace pal_comp_template_commands

using namespace pal_comp_template_commands;

// Reads the tree selection once and hands it to the command of the pressed button. Without a
// provider both lists stay empty. The casts below rely on the first list holding kypKeyObj and the
// second thiKeyObj.
int32_t PalCompTemplate::RunButton(int32_t widgetId) {
    ZTObjArr templates, groups;
    if (m_provider)
        ZTDiscard(m_provider->GetTreeSelection(&templates, &groups, nullptr, nullptr), "nothing selected is no error");
    // True for exactly one template and no group; commands that work on a single template do
    // nothing otherwise.
    const bool one = templates.GetCount() == 1 && groups.GetCount() == 0;
    switch (widgetId) {
    case view_pal_comp_template::kImagebutton:
        if (one)
            return EditTemplate(*static_cast<const kypKeyObj *>(templates.GetAt(0)));
        // The same button edits a group when it is the sole selection. Mixed or multiple
        // selections fall through to 0.
        if (templates.GetCount() == 0 && groups.GetCount() == 1)
            return EditTemplateGroup(*static_cast<const thiKeyObj *>(groups.GetAt(0)));
        return 0;
    case view_pal_comp_template::kReadFromDocument:
        // The question is put only when one template is selected, because the first operand cuts
        // the test short.
        if (!one || IxModalAlert(GetTextById(kAskUpdate), kYesNo, 0, IxAlertYes) != IxAlertYes)
            return 0;
        return ReadTemplateFromDocument(*static_cast<const kypKeyObj *>(templates.GetAt(0)));
    case view_pal_comp_template::kNewFromDocument:
        return NewTemplateFromDocument(templates, groups);
    case view_pal_comp_template::kPutIntoDocument:
        return PutTemplatesIntoDocument(templates, groups);
    case view_pal_comp_template::kDuplicate:
        return one ? DuplicateTemplate(*static_cast<const kypKeyObj *>(templates.GetAt(0))) : 0;
    case view_pal_comp_template::kNewGroup:
        return NewTemplateGroup(templates, groups);
    case view_pal_comp_template::kEditTree:
        return EditTemplateTree();
    case view_pal_comp_template::kDelete: {
        if (templates.GetCount() == 0 && groups.GetCount() == 0)
            return 0;
        // One question covers the whole selection; DeleteTemplateGroup may ask again for a group
        // that still has contents.
        if (IxModalAlert(GetTextById(kAskDelete), kYesNo, 0, IxAlertNo) != IxAlertYes)
            return 0;
        // Templates go first, so those also lying in a selected group are gone before the group's
        // members are listed and moved. The first error stops the rest.
        int32_t rc = DeleteTemplate(templates);
        for (int32_t i = 0; rc == 0 && i < groups.GetCount(); ++i)
            rc = DeleteTemplateGroup(*static_cast<const thiKeyObj *>(groups.GetAt(i)));
        return rc;
    }
    default:
        return 0;
    }
}

// Collects everything the dialog needs, runs it, and writes back after confirmation. Until then
// the dialog works on its own copy of the row, so cancelling changes nothing in the template.
int32_t PalCompTemplate::EditTemplate(const kypKeyObj &key) {
    IxUIDRef front;
    DataModelFactory *factory = Factory();
    if (!factory || !FrontTemplateDocument(front))
        return 0;
    ClientCompTemplateMgr manager(factory);
    CompTemplate *found = manager.GetCompTemplate(key, m_context.editMode, 0);
    if (!found)
        return VESKNGERR_KYP_NOTFOUND;
    // May be null: the dialog then simply keeps its own initial catalogue type.
    const DocTemplate *docTemplate = DocTemplateMgr(factory).FindTemplate(m_context.vgbKey, m_context.editMode);
    DlgCompTemplate dialog(factory);
    dialog.SetMode(2);
    // The list's own code: the template was found, so "not found" would mislead.
    if (const int32_t rc =
            manager.ListDocTemplateTemplateKeys(m_context.vgbKey, m_context.editMode, dialog.GetTemplateNames(), 0, 1))
        return rc;
    if (docTemplate)
        dialog.GetCatalogType() = ktyKeyObj(docTemplate->GetData().vgbktykeyi);
    dialog.GetRow() = found->GetData();
    dialog.GetVariantType() = m_context.kvtKey;
    if (const int32_t rc = ModVgb::ReadTextLimits(*found, dialog.GetLimitDefinition()))
        return rc;
    // The copy-text templates of the template's document: those assigned to it chosen, the rest
    // offered.
    if (found->GetData().kypvgbkeyi != 0) {
        // Offered starts with the text templates of the document, and the assigned ones are then
        // moved over to chosen, so that a template does not appear in both lists.
        LBObjArr offered, chosen;
        // Text templates of both kinds; layouts, assets, logos and boxes hold no copy text.
        CompTemplateSelector textTemplates(found->GetData().kypvgbkeyi, 0, 0, m_context.kvtKey.kvtkeyi);
        textTemplates.SetType(kTextType, kBothTextKinds);
        if (const int32_t rc = manager.ListSelectedTemplates(textTemplates, m_context.editMode, offered))
            return rc;
        ZTObjArr assigned;
        const ComponentAssignmentSelector assignments(factory, key.kypkeyi, m_context.kvtKey.kvtkeyi,
                                                      kCopyTextAssignment, 0);
        if (const int32_t rc = manager.GetAssignedTemplates(assignments, assigned, m_context.editMode, 1))
            return rc;
        // Going through the assignments keeps their order in chosen. With A, B, C offered and C, A
        // assigned, chosen becomes C, A and offered keeps B.
        for (int32_t i = 0; i < assigned.GetCount(); ++i) {
            const auto *copyText = dynamic_cast<const kypKeyObj *>(assigned.GetAt(i));
            if (!copyText)
                continue;
            const int32_t at = offered.FindKey(*copyText);
            if (at >= 0) {
                if (const int32_t rc = chosen.Add(offered.GetName(at), *copyText))
                    return rc;
                // Deleted only after its name was read, since the index points to another entry or
                // none afterwards.
                offered.DeleteAt(at);
            } else if (const CompTemplate *named = manager.GetCompTemplate(*copyText, m_context.editMode, 0)) {
                // An assigned template the selector did not list is still shown, with the name
                // taken from the template itself. One that cannot be found at all is left out.
                if (const int32_t rc = chosen.Add(named->GetData().kypbezc, *copyText))
                    return rc;
            }
        }
        if (const int32_t rc = dialog.SetCopyTextTemplates(offered, chosen))
            return rc;
    }
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // Cancelling is reported as success, so the user sees no error.
    if (!dialog.IsConfirmed())
        return 0;
    const kypData &edited = dialog.GetRow();
    // A copy text box keeps its copy-text templates with the name of its layout's first story.
    if (edited.kyptyps == kCopyTextBoxType) {
        LBObjArr chosen;
        ZTObjArr targets;
        if (const int32_t rc = dialog.GetSelectedCopyTextTemplates(chosen))
            return rc;
        // The dialog works with names and keys; the assignments need just the keys, taken in the
        // order the user arranged.
        if (const int32_t rc = chosen.GetKeys(targets))
            return rc;
        IxLayObj stored;
        // The layout object must have its data buffer before ReadContent can fill it, so a missing
        // one is treated as lack of memory.
        if (!stored.GetData())
            return ZTErr::ALLOCERR;
        if (const int32_t rc = found->ReadContent(*stored.GetData()))
            return rc;
        // Stays empty when the layout has no story or its first one cannot be read; the
        // assignments are stored all the same.
        ZTWString firstStory;
        if (stored.GetStoryCount() > 0) {
            IxStory story(stored.GetLibType());
            if (stored.GetStory(0, story) == 0)
                firstStory = story.GetText();
        }
        if (const int32_t rc = found->SetAssignments(targets, edited.kypkvtkeyi, firstStory))
            return rc;
    }
    // A template bound to a variant type is saved through the module, which receives the row and
    // the limits together. One without is changed directly on the managed object below.
    if (edited.kypkvtkeyi != 0) {
        if (!m_module)
            return 0;
        if (const int32_t rc = m_module->UpdateCompTemplateVariants(front, edited, &dialog.GetLimitDefinition()))
            return rc;
    } else {
        // The row is set before the text limits are stored, as StoreTextLimits is given the same
        // template object.
        found->SetData(edited);
        if (const int32_t rc = ModVgb::StoreTextLimits(factory, *found, dialog.GetLimitDefinition()))
            return rc;
    }
    Changed(front, MessageIds::kCompTemplatesChanged);
    return 0;
}

// Works out the parent group, asks for a name that is free there and creates the folder.
// Cancelling the name dialog ends the command without an error.
int32_t PalCompTemplate::NewTemplateGroup(const ZTObjArr &templates, const ZTObjArr &groups) {
    IxUIDRef front;
    DataModelFactory *factory = Factory();
    if (!factory || !FrontTemplateDocument(front))
        return 0;
    ClientCompTemplateMgr manager(factory);
    int32_t parent = 0;
    // A single selected group becomes the parent. A single selected template puts the new group
    // beside it, inside the template's own group. Any other selection leaves 0, the top level.
    if (groups.GetCount() == 1 && templates.GetCount() == 0) {
        parent = static_cast<const thiKeyObj *>(groups.GetAt(0))->thikeyi;
    } else if (templates.GetCount() == 1 && groups.GetCount() == 0) {
        const CompTemplate *found =
            manager.GetCompTemplate(*static_cast<const kypKeyObj *>(templates.GetAt(0)), m_context.editMode, 0);
        if (!found)
            return VESKNGERR_KYP_NOTFOUND;
        parent = found->GetData().kypthikeyi;
    }
    // Names have to be unique just among groups of the same parent, so the list is fetched after
    // the parent is known.
    LBArray2 siblings;
    if (const int32_t rc = SiblingGroups(manager, m_context.vgbKey, parent, m_context.editMode, siblings))
        return rc;
    ZTWString name;
    if (const int32_t rc = AskName(kNewGroupTitle, siblings, kGroupNameLength, name))
        return rc == ZTErr::CMDCANC ? 0 : rc;
    thiData row;
    row.thithikeyi = parent;
    row.thivgbkeyi = m_context.vgbKey.vgbkeyi;
    row.thibezc = name;
    if (const int32_t rc = manager.CreateTemplateFolder(row))
        return rc;
    Changed(front, MessageIds::kCompTemplatesChanged);
    return 0;
}

// Hands the palette's context to the tree dialog and reports a change only if the dialog says
// there was one, which saves marking an untouched document as modified.
int32_t PalCompTemplate::EditTemplateTree() {
    IxUIDRef front;
    DataModelFactory *factory = Factory();
    if (!factory || !FrontTemplateDocument(front))
        return 0;
    DlgEditTemplateTree dialog(factory);
    dialog.Context() = m_context;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.IsChanged())
        Changed(front, MessageIds::kCompTemplatesChanged);
    return 0;
}

// Renames the group. The siblings are those under the group's own parent, and the present name is
// offered as the starting text.
int32_t PalCompTemplate::EditTemplateGroup(const thiKeyObj &group) {
    IxUIDRef front;
    DataModelFactory *factory = Factory();
    if (!factory || !FrontTemplateDocument(front))
        return 0;
    ClientCompTemplateMgr manager(factory);
    CompTemplateTree *found = manager.GetTemplateFolder(group, m_context.editMode);
    if (!found)
        return VESKNGERR_THI_NOTFOUND;
    LBArray2 siblings;
    if (const int32_t rc =
            SiblingGroups(manager, m_context.vgbKey, found->GetData().thithikeyi, m_context.editMode, siblings))
        return rc;
    // Its own name is no clash: it may be kept.
    LBArray2 others;
    for (int32_t i = 0; i < siblings.GetCount(); ++i)
        if (siblings.GetKeyAt(i) != group.thikeyi)
            if (const int32_t rc = others.Add(*siblings.GetTextAt(i), siblings.GetKeyAt(i)))
                return rc;
    ZTWString name = found->GetData().thibezc;
    if (const int32_t rc = AskName(kEditGroupTitle, others, kGroupNameLength, name))
        return rc == ZTErr::CMDCANC ? 0 : rc;
    // Set directly on the managed folder object; Changed then marks the document and makes the
    // palette show the new name.
    found->SetName(name);
    Changed(front, MessageIds::kCompTemplatesChanged);
    return 0;
}

// Copies the template under a new name, either once without a variant type or for the variant
// types of the template document.
int32_t PalCompTemplate::DuplicateTemplate(const kypKeyObj &key) {
    IxUIDRef front;
    DataModelFactory *factory = Factory();
    if (!factory || !FrontTemplateDocument(front))
        return 0;
    ClientCompTemplateMgr manager(factory);
    const CompTemplate *found = manager.GetCompTemplate(key, 1, 0);
    if (!found)
        return VESKNGERR_KYP_NOTFOUND;
    ZTObjArr variantTypes;
    // A template bound to a variant type needs the document template, from which the list of
    // variant types is read. If that is missing, the command ends with an error instead of copying
    // just a part.
    if (found->GetData().kypkvtkeyi != 0) {
        const DocTemplate *docTemplate = DocTemplateMgr(factory).FindTemplate(m_context.vgbKey, 1);
        if (!docTemplate)
            return VESKNGERR_KYP_NOTFOUND;
        // Without a context the language keeps its constructed value; the names fetched with it
        // are not used here, just the keys.
        LanguageContext language;
        if (ModContextPtr context; context)
            context->GetLanguage(language);
        LBArray2 types;
        if (const int32_t rc = docTemplate->GetVariantTypeNames(language.m_contentLanguage, types))
            return rc;
        // Key 0 is no variant type and is left out: keys 0, 4 and 9 give copies for 4 and 9.
        for (int32_t i = 0; i < types.GetCount(); ++i)
            if (types.GetKeyAt(i) != 0)
                if (const int32_t rc = variantTypes.Add(kvtKeyObj(types.GetKeyAt(i))))
                    return rc;
    } else if (const int32_t rc = variantTypes.Add(kvtKeyObj(0))) {
        return rc;
    }
    // The taken names are those of the template document, not just of one group, so a copy cannot
    // repeat a name used in another group.
    LBArray2 names;
    if (const int32_t rc = manager.ListDocTemplateTemplateKeys(m_context.vgbKey, 1, names, 0, 1))
        return rc;
    // The offered name is the template's own, which is taken: the user has to change it.
    ZTWString name = found->GetData().kypbezc;
    if (const int32_t rc = AskName(kDuplicateTitle, names, kTemplateNameLength, name))
        return rc == ZTErr::CMDCANC ? 0 : rc;
    if (const int32_t rc = manager.CopyCompTemplate(key, name, variantTypes))
        return rc;
    // A different message from the one for edits, because the set of templates has grown.
    Changed(front, MessageIds::kCompTemplatesCreatedOrDeleted);
    return 0;
}

int32_t PalCompTemplate::DeleteTemplate(const ZTObjArr &keys) {
    IxUIDRef front;
    if (!m_module || keys.GetCount() == 0 || !IxDocUtils::GetFrontDocument(front))
        return 0;
    // The loop ends at the first failure, but the count of successes is kept. If the second of
    // three deletions fails, deleted is 1, the message is posted and the error is still returned.
    int32_t rc = 0, deleted = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        rc = m_module->DeleteCompTemplates(front, m_context.vgbKey, *static_cast<const kypKeyObj *>(keys.GetAt(i)));
        if (rc == 0)
            ++deleted;
    }
    // Those deleted before a failure are gone: the palette has to show it.
    if (deleted > 0)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kCompTemplatesCreatedOrDeleted, 1, ZTWString()),
                  "the palette reloads at the next change");
    return rc;
}

// Decides whether the group's children could move up to its parent without two groups there
// sharing a name. A return of 0 with may still 0 means no, and after a clash the user has already
// been told.
int32_t PalCompTemplate::CanDeleteGroup(const CompTemplateTree &group, int32_t &may) {
    // Set first, so that an early return, with or without an error, reads as a refusal.
    may = 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ClientCompTemplateMgr manager(factory);
    LBArray2 children, siblings;
    if (const int32_t rc = manager.ListSubfolderKeys(group.GetKey(), 1, children, 1))
        return rc;
    if (const int32_t rc = SiblingGroups(manager, m_context.vgbKey, group.GetData().thithikeyi, 1, siblings))
        return rc;
    // The group itself is excepted because it will be gone: a child "A" of group "A" may move up,
    // while a child "B" may not if the parent already holds another "B".
    for (int32_t i = 0; i < children.GetCount(); ++i)
        if (HasName(siblings, *children.GetTextAt(i), group.GetKey().thikeyi)) {
            ZTDiscard(IxModalAlert(WithGroupName(kGroupNameClash, group.GetData().thibezc), IxAlertOk, 0, IxAlertOk),
                      "a message");
            return 0;
        }
    may = 1;
    return 0;
}

// Removes a group but keeps its contents, which move to the parent group or, with a parent of 0,
// to the top level.
int32_t PalCompTemplate::DeleteTemplateGroup(const thiKeyObj &key) {
    IxUIDRef front;
    DataModelFactory *factory = Factory();
    if (!factory || !FrontTemplateDocument(front))
        return 0;
    ClientCompTemplateMgr manager(factory);
    CompTemplateTree *group = manager.GetTemplateFolder(key, 1);
    if (!group)
        return VESKNGERR_THI_NOTFOUND;
    int32_t may = 0;
    // A refusal leaves rc at 0, so the caller shows no further error and goes on with the next
    // selected group.
    if (const int32_t rc = CanDeleteGroup(*group, may); rc != 0 || !may)
        return rc;
    // Both lists are read before anything moves, so the loops below run over fixed keys while the
    // folders change.
    LBArray2 children, members;
    if (const int32_t rc = manager.ListSubfolderKeys(key, 1, children, 1))
        return rc;
    if (const int32_t rc = manager.ListFolderTemplateKeys(key, 1, members, 1))
        return rc;
    // A copy of the parent's key, taken while the group still exists.
    const thiKeyObj parent(group->GetData().thithikeyi);
    // An empty group is deleted without this question. For a filled one, a different answer than
    // Yes leaves everything in place.
    if ((children.GetCount() > 0 || members.GetCount() > 0) &&
        IxModalAlert(WithGroupName(kAskMoveToParent, group->GetData().thibezc), kYesNo, 0, IxAlertYes) != IxAlertYes)
        return 0;
    // Subgroups move first, then templates, and the folder is deleted only if each move succeeded;
    // otherwise it could be removed with contents still in it.
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < children.GetCount(); ++i)
        rc = manager.MoveTemplateFolder(thiKeyObj(children.GetKeyAt(i)), parent);
    for (int32_t i = 0; rc == 0 && i < members.GetCount(); ++i)
        rc = manager.MoveCompTemplateToFolder(kypKeyObj(members.GetKeyAt(i), 0), parent);
    if (rc == 0)
        rc = manager.DeleteTemplateFolder(key);
    if (rc != 0)
        return rc;
    Changed(front, MessageIds::kCompTemplatesChanged);
    return 0;
}

// Type 2 takes every selection that is not empty, the other types need a single matching frame.
// Type 4 needs a text frame without text; an empty selection or a type without a case here, such
// as 7, is refused.
bool PalCompTemplate::SelectionFitsType(const IxUIDRefList &items, int16_t type) {
    switch (KindOf(items)) {
    case SelectionKind::Several:
    case SelectionKind::Other:
        return type == 2;
    case SelectionKind::TextFrame:
        return type == 1 || type == 2;
    case SelectionKind::EmptyTextFrame:
        return type == 1 || type == 2 || type == 4;
    case SelectionKind::GraphicFrame:
        return type == 2 || type == 3 || type == 5;
    default:
        return false;
    }
}

// The counterpart of SelectionFitsType for templates yet to be made, judged by the palette's
// filter. Filled and empty text frames count alike here, whereas SelectionFitsType accepts type 4
// for an empty one only.
bool PalCompTemplate::SelectionAllowsFilter(const IxUIDRefList &items, int32_t filterKind) {
    switch (KindOf(items)) {
    case SelectionKind::Several:
    case SelectionKind::Other:
        return filterKind == 9002;
    case SelectionKind::TextFrame:
    case SelectionKind::EmptyTextFrame:
        return filterKind == 9002 || filterKind == 9004 || filterKind == 9005 || filterKind == 9006;
    case SelectionKind::GraphicFrame:
        return filterKind == 9002 || filterKind == 9007 || filterKind == 9008;
    default:
        return false;
    }
}

// Replaces the layout of an existing template with the selected items, for one or several of its
// variant types. The selection must fit the template's type, as the type itself is not changed.
int32_t PalCompTemplate::ReadTemplateFromDocument(const kypKeyObj &key) {
    IxUIDRef front;
    DataModelFactory *factory = Factory();
    IxUIDRefList items;
    if (!m_module || !FrontTemplateSelection(factory, front, items))
        return 0;
    ClientCompTemplateMgr manager(factory);
    const CompTemplate *found = manager.GetCompTemplate(key, 1, 0);
    if (!found)
        return VESKNGERR_KYP_NOTFOUND;
    const kypData &row = found->GetData();
    // A mismatch is explained to the user by naming the template's type; the 0 keeps a second
    // error message from following.
    if (!SelectionFitsType(items, row.kyptyps)) {
        ZTWString text = GetTextById(kTypeMismatch);
        text.Replace(u"<COMPTYPE>", TypeName(row.kyptyps).GetText(), 1);
        ZTDiscard(IxModalAlert(text, IxAlertOk, 0, IxAlertOk), "a message");
        return 0;
    }
    ZTObjArr keys;
    // Without a variant type there is nothing to choose, and the template's own key is enough.
    if (row.kypkvtkeyi == 0) {
        if (const int32_t rc = keys.Add(key))
            return rc;
    } else {
        LBArray2 types;
        const DocTemplate *docTemplate = DocTemplateMgr(factory).FindTemplate(m_context.vgbKey, 1);
        LanguageContext language;
        if (ModContextPtr context; context)
            context->GetLanguage(language);
        if (!docTemplate || docTemplate->GetVariantTypeNames(language.m_contentLanguage, types) != 0) {
            // A failed call may have left some names behind, so the list is emptied before the
            // single entry is added.
            types.Clear();
            if (const int32_t rc = types.Add(GetTextById(kAllEntry), 0))
                return rc;
        }
        // Starts with the template's own variant type as the preset choice. The dialog gets a
        // pointer to this array, and its contents are read again after OK.
        ZTKeyArr chosen;
        if (const int32_t rc = chosen.Add(row.kypkvtkeyi))
            return rc;
        DlgSelect dialog(kSelectVariantsTitle);
        if (const int32_t rc = dialog.Init(types, &chosen, kVariantColumn, kChoiceFlags, ZTWString()))
            return rc;
        if (const int32_t rc = dialog.DoModal())
            return rc;
        if (dialog.GetResult() != dialog.GetOkButtonId())
            return 0;
        // "<all>" stands for every listed variant type, itself not one.
        const bool all = chosen.Find(0) >= 0;
        // With the listed keys 0, 4 and 9, choosing 0 gives keys for 4 and 9, choosing 9 gives one
        // for 9. The keys share the kypkeyi and differ in the variant part.
        for (int32_t i = 0; i < types.GetCount(); ++i) {
            const int32_t variant = types.GetKeyAt(i);
            if (variant != 0 && (all || chosen.Find(variant) >= 0))
                if (const int32_t rc = keys.Add(kypKeyObj(key.kypkeyi, variant)))
                    return rc;
        }
        // Nothing to replace, so the module is not called and no message is posted.
        if (keys.GetCount() == 0)
            return 0;
    }
    if (const int32_t rc = m_module->ReplaceCompTemplateLayout(front, items, m_context.vgbKey, keys))
        return rc;
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kCompTemplatesChanged, 1, ZTWString()),
              "the palette reloads at the next change");
    return 0;
}

// Makes templates from the selected items. Their kind comes from the palette's type filter, not
// from the items themselves; UpdateControls enables the button only if the two agree.
int32_t PalCompTemplate::NewTemplateFromDocument(const ZTObjArr &templates, const ZTObjArr &groups) {
    IxUIDRef front;
    DataModelFactory *factory = Factory();
    IxUIDRefList items;
    if (!m_module || !FrontTemplateSelection(factory, front, items))
        return 0;
    kypData prototype;
    KindOfFilter(m_context.typeFilter, prototype);
    // The new template goes into a group only when that group is the sole selection; otherwise the
    // key is 0. Unlike in NewTemplateGroup, a selected template does not lend its group.
    const thiKeyObj group(groups.GetCount() == 1 && templates.GetCount() == 0
                              ? static_cast<const thiKeyObj *>(groups.GetAt(0))->thikeyi
                              : 0);
    ZTObjArr made;
    if (const int32_t rc = m_module->CreateCompTemplate(front, items, m_context.vgbKey, group, prototype, made))
        return rc;
    // The palette is told to reload only if something was really made.
    if (made.GetCount() > 0)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kCompTemplatesCreatedOrDeleted, 1, ZTWString()),
                  "the palette reloads at the next change");
    return 0;
}

// Puts the element list's current raw text into the item. With done set, the caller returns this
// result and places no template; with done false, it ignores the result and goes on with the
// normal placing.
int32_t PalCompTemplate::PutRawTextIntoItem(DataModelFactory *factory, const IxUIDRef &front, Document &document,
                                            const IxUIDRef &item, bool &done) {
    done = false;
    IPalElementList *palette = FindPalElementList();
    if (!palette)
        return 0;
    komData current;
    palette->GetCurrentComponentData(current);
    // Without a current component, or with one that is not a raw text, the method ends with done
    // still false and the template is placed as usual.
    if (current.komkeyi == 0 || current.komlf2i != kRawTextLink)
        return 0;
    const komKeyObj key(current.komkeyi, current.komkavkeyi);
    // The component must still be found by the manager; a key the list holds for a vanished one is
    // not used.
    if (!ClientComponentMgr(factory).FindComponent(key, 0))
        return 0;
    // A raw text the document holds already only takes the caret behind it for what follows.
    if (!document.FindInVariantFiles(key, nullptr)) {
        // Set before the work starts, so that a failure further down reaches the user and is not
        // followed by a template placed on top.
        done = true;
        ModCompUIPtr components;
        if (!components)
            return 0;
        IxUIDRef story;
        // The start of the frame's range in the story is the place of insertion: a frame whose
        // text begins at 40 of a threaded story takes the raw text there, not at 0.
        int32_t offset = 0, end = 0, length = 0;
        if (const int32_t rc = IxTextUtils::GetStoryOfFrame(item, story, offset, end, length))
            return rc;
        ZTObjArr raw;
        if (const int32_t rc = raw.Add(key))
            return rc;
        int32_t choices[IModCompUI::kCopyTextChoices] = {-1, -1, -1, -1, -1};
        if (const int32_t rc = components->PlaceTextComponents(front, document, raw, item, choices, offset))
            return rc;
    }
    // The caret goes behind the raw text, wherever the document holds it.
    ModCompPtr comp;
    DocComponent placed;
    // Equal start and end give a caret without a selection: a TextEnd of 17 puts it at 18. If the
    // component is not found in the document or has no story, the caret stays where it is.
    if (comp && comp->FindDocTextComponent(front, key, placed) && !placed.Story.IsNull())
        return IxTextUtils::SetTextSelection(placed.Story, placed.TextEnd + 1, placed.TextEnd + 1);
    return 0;
}

// Has two ways to work. On a template document the module places the templates themselves; on a
// database document they are placed for each of the current products.
int32_t PalCompTemplate::PutTemplatesIntoDocument(const ZTObjArr &templates, const ZTObjArr &groups) {
    IxUIDRef front;
    DataModelFactory *factory = Factory();
    if (!factory || templates.GetCount() == 0)
        return 0;
    if (FrontTemplateDocument(front)) {
        // On a template document a selection that includes groups is refused as a whole, and so is
        // a palette without its module.
        if (!m_module || groups.GetCount() > 0)
            return 0;
        for (int32_t i = 0; i < templates.GetCount(); ++i)
            if (const int32_t rc = m_module->PlaceCompTemplate(front, m_context.vgbKey,
                                                               *static_cast<const kypKeyObj *>(templates.GetAt(i))))
                return rc;
        return 0;
    }
    Document *document = GetFrontDocDbContext(factory);
    ModCompUIPtr components;
    ModContextPtr context;
    if (!document || !components || !context || !IxDocUtils::GetFrontDocument(front))
        return 0;
    IxUIDRefList selected;
    ZTDiscard(IxDocUtils::GetSelectedItems(selected), "nothing selected: an empty list");
    // One template onto one item while the element list shows a raw text: the raw text goes in.
    if (templates.GetCount() == 1 && selected.GetCount() == 1) {
        // Tells apart the two meanings of a 0 result: the raw text was dealt with, or there was
        // none and the template's turn comes.
        bool done = false;
        const int32_t rc = PutRawTextIntoItem(factory, front, *document, *selected.GetAt(0), done);
        if (done)
            return rc;
    }
    // Placed for the current products are templates only.
    if (groups.GetCount() > 0)
        return 0;
    ZTObjArr elements;
    // Without products the inner loop below has nothing to do, and the command ends with nothing
    // placed and no error.
    context->GetProducts(elements);
    // The current page's top-left corner, each further template a staggered step on.
    ZTRealPoint corner;
    IxUIDRef page;
    if (IxDocUtils::GetCurrentPage(page))
        ZTDiscard(IxLayObjUtils::GetOrigin(page, corner), "without geometry the pasteboard's corner");
    // With the corner at 0, 0 and an offset of 10, the third template lands at 20, 20. The step
    // depends on the template's index alone, so the products of one template are given the same
    // point.
    const double offset = CentralConfig(factory).GetPlaceStaggeredOffset();
    // With Shift held the place command takes the template's own place on the page shown.
    const bool own = (IxUtils::GetModifierKeys() & kShiftKey) != 0;
    // Declared outside both loops, so what one call leaves in the array is passed on to the next
    // template and product.
    int32_t choices[IModCompUI::kCopyTextChoices] = {-1, -1, -1, -1, -1};
    ClientCompTemplateMgr manager(factory);
    // A copy text goes in at the text cursor while the text tool has one in the one selected
    // text frame.
    const IxUIDRef frame = selected.GetCount() == 1 ? *selected.GetAt(0) : IxUIDRef();
    IxUIDRef story;
    int32_t cursor = -1;
    // The cheap tests come first, and the text selection is queried only for a single selected
    // text frame. That query also fills cursor, which starts at -1 and must be 0 or more to count.
    const bool inText = (IxLayoutUtils::GetActiveToolKinds() & kTextToolKind) != 0 && !frame.IsNull() &&
                        IxLayObjUtils::IsTextFrame(frame) && IxTextUtils::HasTextSelection(frame, story, cursor) == 1 &&
                        cursor >= 0;
    ZTObjArr placed;
    for (int32_t i = 0; i < templates.GetCount(); ++i) {
        const auto &key = *static_cast<const kypKeyObj *>(templates.GetAt(i));
        const CompTemplate *found = manager.GetCompTemplate(key, 0, 0);
        if (!found)
            return VESKNGERR_KYP_NOTFOUND;
        // Goes to the cursor only for type 1 with kyplf1i 0; other templates of the same run are
        // placed on the page even while the text tool is active.
        const bool atCursor = inText && found->GetData().kyptyps == 1 && found->GetData().kyplf1i == 0;
        const ZTRealPoint at(corner.x + i * offset, corner.y + i * offset);
        for (int32_t e = 0; e < elements.GetCount(); ++e) {
            // An element that is not a product key is passed over without an error.
            const auto *element = dynamic_cast<const proKeyObj *>(elements.GetAt(e));
            if (!element)
                continue;
            ZTObjArr created;
            // For the placing on the page a null position stands for the template's own place,
            // while the staggered point is handed over otherwise. What was created is reported
            // back through the last argument.
            const int32_t rc = atCursor ? components->PutTemplateIntoText(front, *document, *element, key, frame,
                                                                          cursor, choices, &created)
                                        : components->PutTemplateIntoDoc(front, *document, *element, key,
                                                                         own ? nullptr : &at, choices, &created);
            if (rc)
                return rc;
            // Gathered over the whole run, so that the selection at the end covers the components
            // of all templates and products.
            for (int32_t c = 0; c < created.GetCount(); ++c)
                if (const int32_t rc = placed.Add(*created.GetAt(c)))
                    return rc;
        }
    }
    // The new components end up selected, as one more undo step.
    return placed.GetCount() > 0 ? components->SelectComponents(front, *document, placed) : 0;
}

// Derives the state of the palette's controls from the front document, the tree selection and the
// layout selection. It does nothing until m_ready is set.
void PalCompTemplate::UpdateControls() {
    if (!m_ready)
        return;
    IxUIDRef front;
    const bool any = IxDocUtils::GetFrontDocument(front) != 0;
    // T and D exclude each other: T is a template document, D a document with a database context.
    // If neither holds, the two tree and thumbnail toggles are the only buttons with a rule that
    // stays on.
    const bool T = any && FrontTemplateDocument(front);
    DataModelFactory *factory = Factory();
    const bool D = any && !T && factory && GetFrontDocDbContext(factory);
    ZTObjArr templates, groups;
    if (m_provider)
        ZTDiscard(m_provider->GetTreeSelection(&templates, &groups, nullptr, nullptr), "nothing selected is no error");
    const int32_t t = templates.GetCount(), g = groups.GetCount();
    const bool selected = t + g > 0;
    const bool one = t == 1 && g == 0;
    IxUIDRefList items;
    // The layout selection is needed just for the commands that read from a template document;
    // otherwise the list stays empty, which the fitting tests answer with false.
    if (T)
        TopLevelSelection(items);
    // Also covers an empty layout selection, so the rule for reading from the document needs no
    // test of its own for that.
    bool fits = false;
    if (T && one && factory && m_module)
        if (const CompTemplate *found = ClientCompTemplateMgr(factory).GetCompTemplate(
                *static_cast<const kypKeyObj *>(templates.GetAt(0)), m_context.editMode, 0))
            fits = SelectionFitsType(items, found->GetData().kyptyps);
    // Nothing goes onto or comes from a master spread.
    const bool master = any && IxDocUtils::IsMasterPageActive() != 0;
    // One row per button. Editing needs the module if the template is bound to a variant type,
    // since EditTemplate saves such a template through it; deleting needs it as soon as a template
    // is selected.
    const struct {
        int32_t id;
        bool on;
    } rules[] = {
        {view_pal_comp_template::kImagebutton,
         T && ((one && (m_module || !IsBoundToVariantType(templates))) || (t == 0 && g == 1))},
        {view_pal_comp_template::kReadFromDocument, fits && !master},
        {view_pal_comp_template::kPutIntoDocument,
         selected && !master && ((D && MayPlaceTemplates(templates)) || (T && m_module && t > 0 && g == 0))},
        {view_pal_comp_template::kNewFromDocument,
         T && m_module && !one && !master && SelectionAllowsFilter(items, m_context.typeFilter)},
        {view_pal_comp_template::kDuplicate, T && one},
        {view_pal_comp_template::kNewGroup, T},
        {view_pal_comp_template::kEditTree, T},
        {view_pal_comp_template::kDelete, T && selected && (t == 0 || m_module)},
        {view_pal_comp_template::kToggleTree, true},
        {view_pal_comp_template::kToggleThumbnails, true},
    };
    // Buttons are matched by widget id, so the order of m_buttons and of the table need not agree.
    // Missing buttons are skipped, and one without a rule keeps its state.
    for (int32_t i = 0; i < kButtonCount; ++i)
        for (const auto &rule : rules)
            if (m_buttons[i] && m_buttons[i]->GetWidgetId() == rule.id)
                m_buttons[i]->Enable(rule.on ? 1 : 0);
    // The type filter is of use on both sorts of document, the variant choice just on a template
    // document and the article selection just on a database document.
    if (m_filterPopup)
        m_filterPopup->Enable(D || T ? 1 : 0);
    if (m_variantPopup)
        m_variantPopup->Enable(T ? 1 : 0);
    if (m_useArticleSelection)
        m_useArticleSelection->Enable(D ? 1 : 0);
}

// Answers false as well when the template cannot be looked up. In UpdateControls that leaves
// editing enabled, and EditTemplate then reports the missing template.
bool PalCompTemplate::IsBoundToVariantType(const ZTObjArr &templates) const {
    DataModelFactory *factory = Factory();
    if (!factory || templates.GetCount() != 1)
        return false;
    const CompTemplate *found = ClientCompTemplateMgr(factory).GetCompTemplate(
        *static_cast<const kypKeyObj *>(templates.GetAt(0)), m_context.editMode, 0);
    return found && found->GetData().kypkvtkeyi != 0;
}
