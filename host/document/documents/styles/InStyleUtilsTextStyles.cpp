/*
 * Reads paragraph and character styles of a host document into InTextStyle values, compares such a
 * value with a host style, and spreads a style's inherited attributes over text runs. The readers
 * turn UIDs into typed interfaces through QueryAt, take name, shortcut and related styles from the
 * style description, and leave each stored attribute to InTextDocUtils::ReadTextAttributes. The
 * run builders handle the based-on style first, so that a nearer style replaces what its ancestors
 * set. In the readers an interface that cannot be had means an empty result and 0, not an error.
 */
#include "host/document/documents/common/InStyleUtils.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InStoryUtils.h"
#include "host/values/text/InTextStyle.h"
#include "host/values/text/IxStyleInImpl.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/VirtualKey.h"
#include "platform/sys/Memory.h"

namespace in_style_utils_text_styles {

// The cast is right because the object is asked for by the IID that Face itself declares. A null
// database or kInvalidUID gives null without a lookup, so callers can chain these calls and test
// only the result. Each caller here puts the pointer into an InterfacePtr at once.
template <class Face> Face *QueryAt(IDataBase *db, UID uid) {
    return db && uid != kInvalidUID ? static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID)) : nullptr;
}

// The style tree's root node of the kind in the database's document; null when a step is missing.
IStyleGroupTree *QueryStyleRoot(IDataBase *db, int32_t paragraph) {
    InterfacePtr<IDocumentState> document(QueryAt<IDocumentState>(db, db ? db->GetRootUID() : kInvalidUID));
    if (!document)
        return nullptr;
    const UIDRef workspace = document->GetDocumentRef();
    IDataBase *wdb = workspace.GetDataBase();
    InterfacePtr<IStyleTablesHolder> prefs(QueryAt<IStyleTablesHolder>(wdb, workspace.GetUID()));
    if (!prefs)
        return nullptr;
    if (paragraph) {
        InterfacePtr<IParagraphStyleCatalog> table(QueryAt<IParagraphStyleCatalog>(wdb, workspace.GetUID()));
        return table ? table->QueryRootNode() : nullptr;
    }
    InterfacePtr<ICharacterStyleCatalog> table(QueryAt<ICharacterStyleCatalog>(wdb, workspace.GetUID()));
    return table ? table->QueryRootNode() : nullptr;
}

// The escaped stored name and UID of a referenced style; nothing when it is no style.
void SetReference(IDataBase *db, UID uid, ZTWString &name, int32_t &uidOut) {
    // Both outputs stay untouched when the UID is no style, so they have to be cleared beforehand:
    // ReadTextStyleHeader resets the fields first, and ReadTextStyles fills a newly made style.
    InterfacePtr<ITextStyleDescription> info(QueryAt<ITextStyleDescription>(db, uid));
    if (!info)
        return;
    name = InTextUtils::EscapeText(InStyleUtils::GetStyleName(UIDRef(db, uid), 0));
    uidOut = static_cast<int32_t>(uid);
}

// The style's shortcut and the names and UIDs of the styles it is based on, is followed by and links.
void ReadShortcutAndLinks(IDataBase *db, ITextStyleDescription &info, InTextStyle &value) {
    VirtualKey key;
    int16_t modifiers = 0;
    info.GetShortcut(key, modifiers);
    value.shortcutKey = static_cast<int16_t>(key.GetKeyCode());
    value.shortcutChar = static_cast<uint8_t>(key.GetChar());
    value.shortcutModifiers = modifiers;
    SetReference(db, info.GetBasedOnUID(), value.baseStyleName, value.baseStyleUid);
    SetReference(db, info.GetNextStyleUID(), value.nextStyleName, value.nextStyleUid);
    SetReference(db, info.GetLinkedStyleUID(), value.charStyleName, value.charStyleUid);
}

// The style's own attributes, as they are, appended to the value's character or paragraph list; the
// first reader error ends it.
int32_t AppendOwnAttributes(IDataBase *db, const AttributeBossList &list, InTextStyle &value) {
    // The paragraph flag that the reader returns with each attribute picks the list. A class the
    // reader does not treat as a text attribute, or whose value is empty, comes back as null with
    // 0 and is passed over. The null last argument means that no swatch names are replaced.
    for (int32_t n = 0; n < list.CountBosses(); ++n) {
        IxAttribute *attribute = nullptr;
        int32_t paragraph = 0;
        if (const int32_t rc =
                InTextDocUtils::ReadTextAttributes(list.GetClassN(n), list, db, attribute, paragraph, nullptr);
            rc != 0)
            return rc;
        // An attribute that the list did not take has no other owner, so it is freed here.
        if (attribute && (paragraph ? value.paraAttributes : value.charAttributes).Add(attribute) != 0)
            psys::Delete(attribute);
    }
    return 0;
}

// The attribute of the same id in the list compares equal.
bool HasEqual(const IxAttributeArr &list, const IxAttribute &attribute) {
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const IxAttribute *other = list.GetAttribute(i);
        if (other && other->GetId() == attribute.GetId())
            return other->Compare(attribute) == 0;
    }
    return false;
}

bool HasEqualIn(const IxAttributeArr &first, const IxAttributeArr &second, const IxAttribute &attribute) {
    for (const IxAttributeArr *list : {&first, &second})
        for (int32_t i = 0; i < list->GetCount(); ++i)
            if (const IxAttribute *other = list->GetAttribute(i); other && other->GetId() == attribute.GetId())
                return other->Compare(attribute) == 0;
    return false;
}

// The list holds plain pointers to styles that psys::New made, so each is deleted before the size
// drops to zero. Emptying the list afterwards keeps a second call from deleting them again.
void DeleteStyles(ZTPtrArr &styles) {
    for (int32_t i = 0; i < styles.GetCount(); ++i)
        psys::Delete(static_cast<IxStyle *>(styles.GetAt(i)));
    styles.SetSize(0);
}

// The style's own attributes into the runs, each replacing one of its id; the first error ends it.
int32_t AddOwnAttributeRuns(IDataBase *db, UID style, int32_t start, int32_t end, InStoryThread &runs) {
    InterfacePtr<ITextStyleAttributeSet> attributes(QueryAt<ITextStyleAttributeSet>(db, style));
    if (!attributes)
        return 0;
    const AttributeBossList &list = attributes->GetAttributeList();
    for (int32_t n = 0; n < list.CountBosses(); ++n) {
        IxAttribute *attribute = nullptr;
        int32_t paragraph = 0;
        if (const int32_t rc =
                InTextDocUtils::ReadTextAttributes(list.GetClassN(n), list, db, attribute, paragraph, nullptr);
            rc != 0)
            return rc;
        if (!attribute)
            continue;
        // Replacing is what makes inheritance work: if the base style gave the runs a value of 10
        // and this style holds 12 under the same id, the runs from start to end finish with 12.
        if (const int32_t rc = InStoryUtils::AddAttributeToRuns(runs, start, end, attribute, paragraph,
                                                                InStoryUtils::kReplaceAttribute);
            rc != 0)
            return rc;
    }
    return 0;
}

} // namespace in_style_utils_text_styles

const char16_t *InStyleUtils::GetNoParagraphStyleName() {
    return u"[No paragraph style]";
}

const char16_t *InStyleUtils::GetNoCharacterStyleName() {
    return u"[No character style]";
}

int32_t InStyleUtils::ReadTextStyleHeader(const UIDRef &style, InTextStyle &value) {
    using namespace in_style_utils_text_styles;
    // The header fields are reset before the lookup, so a UID that is no style yields an empty
    // header and 0, with nothing left from an earlier use of the value. The attribute lists are
    // not touched; ReadTextStyleAttributes fills those.
    value.isParagraphStyle = 0;
    for (ZTWString *name : {&value.name, &value.baseStyleName, &value.nextStyleName, &value.charStyleName})
        *name = ZTWString();
    value.nameUid = value.baseStyleUid = value.nextStyleUid = value.charStyleUid = 0;
    value.shortcutKey = 0;
    value.shortcutChar = 0;
    value.shortcutModifiers = 0;
    IDataBase *db = style.GetDataBase();
    InterfacePtr<ITextStyleDescription> info(QueryAt<ITextStyleDescription>(db, style.GetUID()));
    if (!info)
        return 0;
    if (info->GetStyleKind() == 1)
        value.isParagraphStyle = 1;
    value.name = InTextUtils::EscapeText(GetStyleName(style, 0));
    value.nameUid = static_cast<int32_t>(style.GetUID());
    ReadShortcutAndLinks(db, *info, value);
    return 0;
}

int32_t InStyleUtils::ReadTextStyleAttributes(const UIDRef &style, InTextStyle &value) {
    using namespace in_style_utils_text_styles;
    // Clearing comes first because AppendOwnAttributes only appends; without it a value read twice
    // would hold each attribute twice.
    value.charAttributes.SetSize(0);
    value.paraAttributes.SetSize(0);
    InterfacePtr<ITextStyleAttributeSet> attributes(
        QueryAt<ITextStyleAttributeSet>(style.GetDataBase(), style.GetUID()));
    if (!attributes)
        return 0;
    return AppendOwnAttributes(style.GetDataBase(), attributes->GetAttributeList(), value);
}

bool InStyleUtils::IsTextStyleUnchanged(const InTextStyle &style, const UIDRef &host) {
    using namespace in_style_utils_text_styles;
    // The header is compared before the attributes are read at all, and a read error also answers
    // false. A host UID that is no style gives an empty header, so a style with a name already
    // differs there.
    InTextStyle h;
    if (ReadTextStyleHeader(host, h) != 0)
        return false;
    if (h.isParagraphStyle != style.isParagraphStyle)
        return false;
    if (!ZTWStringEqual(h.name, style.name) || !ZTWStringEqual(h.baseStyleName, style.baseStyleName) ||
        !ZTWStringEqual(h.nextStyleName, style.nextStyleName) || !ZTWStringEqual(h.charStyleName, style.charStyleName))
        return false;
    if (h.shortcutKey != style.shortcutKey || h.shortcutModifiers != style.shortcutModifiers)
        return false; // the key character is not compared
    if (ReadTextStyleAttributes(host, h) != 0)
        return false;
    // A family to be renewed makes the style count as changed, so that a put applies it anew.
    if (HasFontToRefresh(h, host))
        return false;
    // The loops below only look up the host's attributes in the given style, so an extra attribute
    // in the given style would go unseen. Comparing the counts first catches it: two in the host
    // against three in the style is a change.
    if (h.GetCharAttributeCount() != style.GetCharAttributeCount() ||
        h.GetParaAttributeCount() != style.GetParaAttributeCount())
        return false;
    // A host character attribute may match in either list of the given style, with its character
    // list searched first, while a host paragraph attribute must be in the paragraph list.
    for (int32_t i = 0; i < h.GetCharAttributeCount(); ++i)
        if (const IxAttribute *a = h.GetCharAttributeAt(i);
            !a || !HasEqualIn(style.charAttributes, style.paraAttributes, *a))
            return false;
    for (int32_t i = 0; i < h.GetParaAttributeCount(); ++i)
        if (const IxAttribute *a = h.GetParaAttributeAt(i); !a || !HasEqual(style.paraAttributes, *a))
            return false;
    return true;
}

int32_t InStyleUtils::GetTextStyleNames(const IxUIDRef &document, int32_t paragraph, LBArray2 &names) {
    using namespace in_style_utils_text_styles;
    names.Clear();
    const UIDRef ref = IxUIDRefToUIDRef(document);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<IStyleGroupTree> root(QueryStyleRoot(db, paragraph));
    if (!root)
        return 0;
    UIDList styles(db);
    root->CollectDescendants(styles, ITextStyleDescription::kDefaultIID);
    for (int32_t i = 0; i < styles.Length(); ++i) {
        const ZTWString name = InTextUtils::EscapeText(GetStyleName(UIDRef(db, styles[i]), 1));
        // The number stored beside each name is its position, taken before the entry is added: the
        // third name gets 2.
        if (const int32_t rc = names.Add(name, names.GetCount()); rc != 0)
            return rc;
    }
    return 0;
}

int32_t InStyleUtils::ReadTextStyles(const IxUIDRef &document, int32_t paragraph, ZTPtrArr &styles) {
    using namespace in_style_utils_text_styles;
    DeleteStyles(styles);
    const UIDRef ref = IxUIDRefToUIDRef(document);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<IDocumentState> doc(QueryAt<IDocumentState>(db, db ? db->GetRootUID() : kInvalidUID));
    if (!doc)
        return 0;
    const UIDRef workspace = doc->GetDocumentRef();
    IDataBase *wdb = workspace.GetDataBase();
    InterfacePtr<IStyleTablesHolder> prefs(QueryAt<IStyleTablesHolder>(wdb, workspace.GetUID()));
    InterfacePtr<IParagraphStyleCatalog> paragraphs(QueryAt<IParagraphStyleCatalog>(wdb, workspace.GetUID()));
    InterfacePtr<ICharacterStyleCatalog> characters(QueryAt<ICharacterStyleCatalog>(wdb, workspace.GetUID()));
    // The character catalog is needed for both kinds, as a paragraph read also skips the character
    // root style; the paragraph catalog is needed only when paragraphs are asked for.
    if (!prefs || !characters || (paragraph && !paragraphs))
        return 0;
    InterfacePtr<IStyleGroupTree> root(paragraph ? paragraphs->QueryRootNode() : characters->QueryRootNode());
    if (!root)
        return 0;
    // The root styles stand for no style; they are not styles of the list.
    const UID rootStyle = paragraph ? paragraphs->GetRootStyleUID() : characters->GetRootStyleUID();
    const UID characterRoot = paragraph ? characters->GetRootStyleUID() : kInvalidUID;
    UIDList found(db);
    root->CollectDescendants(found, ITextStyleDescription::kDefaultIID);
    for (int32_t i = 0; i < found.Length(); ++i) {
        const UID uid = found[i];
        if (uid == rootStyle || uid == characterRoot)
            continue;
        InterfacePtr<ITextStyleDescription> info(QueryAt<ITextStyleDescription>(db, uid));
        InterfacePtr<ITextStyleAttributeSet> attributes(QueryAt<ITextStyleAttributeSet>(db, uid));
        // The last test compares two truth values: with paragraph 0 a style of kind 1 gives true
        // != false and is left out, and with paragraph 1 a style of any other kind is.
        if (!info || !attributes || (info->GetStyleKind() == 1) != (paragraph != 0))
            continue;
        auto *style = psys::New<IxStyle>();
        IxStyleInImpl *impl = style ? IxStyleInImpl::Of(*style) : nullptr;
        if (!impl) {
            psys::Delete(style);
            return ZTErr::ALLOCERR;
        }
        // The style goes into the list before it is filled. From then on the list holds it, so a
        // later error can return at once, and the caller keeps the styles read so far, the last
        // one perhaps incomplete.
        if (const int32_t rc = styles.Add(style); rc != 0) {
            psys::Delete(style);
            return rc;
        }
        InTextStyle &value = impl->GetStyle();
        value.name = InTextUtils::EscapeText(GetStyleName(UIDRef(db, uid), 0));
        value.nameUid = static_cast<int32_t>(uid);
        value.isParagraphStyle = paragraph ? 1 : 0;
        ReadShortcutAndLinks(db, *info, value);
        // Its own attributes only, as they are: no ancestors, no check for duplicates.
        if (const int32_t rc = AppendOwnAttributes(db, attributes->GetAttributeList(), value); rc != 0)
            return rc;
    }
    return 0;
}

int32_t InStyleUtils::AddStyleAttributeRuns(const UIDRef &style, int32_t start, int32_t end, InStoryThread &runs) {
    using namespace in_style_utils_text_styles;
    IDataBase *db = style.GetDataBase();
    InterfacePtr<ITextStyleDescription> info(QueryAt<ITextStyleDescription>(db, style.GetUID()));
    if (!info)
        return 0;
    const UID basedOn = info->GetBasedOnUID();
    // Ancestors come first and the style's own attributes last. For A based on B based on C the
    // runs receive C, then B, then A, each replacing equal ids. The recursion ends at a based-on
    // UID that gives no style description.
    if (InterfacePtr<ITextStyleDescription> base{QueryAt<ITextStyleDescription>(db, basedOn)})
        if (const int32_t rc = AddStyleAttributeRuns(UIDRef(db, basedOn), start, end, runs); rc != 0)
            return rc;
    return AddOwnAttributeRuns(db, style.GetUID(), start, end, runs);
}

int32_t InStyleUtils::AddLinkedStyleAttributeRuns(const UIDRef &paragraphStyle, const UIDRef &characterStyle,
                                                  int32_t start, int32_t end, InStoryThread &runs) {
    using namespace in_style_utils_text_styles;
    IDataBase *db = characterStyle.GetDataBase();
    // The chain of paragraph styles is walked while the character style moves one step along.
    // Called with P and X, where P links C and is based on Q, and Q links D and is based on
    // nothing, it adds D, then C, then X, each after its own ancestors, so X wins.
    if (InterfacePtr<ITextStyleDescription> paragraph{QueryAt<ITextStyleDescription>(db, paragraphStyle.GetUID())}) {
        const UIDRef linked(db, paragraph->GetLinkedStyleUID());
        const UIDRef basedOn(db, paragraph->GetBasedOnUID());
        if (const int32_t rc = AddLinkedStyleAttributeRuns(basedOn, linked, start, end, runs); rc != 0)
            return rc;
    }
    InterfacePtr<ITextStyleDescription> character(QueryAt<ITextStyleDescription>(db, characterStyle.GetUID()));
    if (!character)
        return 0;
    if (const int32_t rc = AddStyleAttributeRuns(UIDRef(db, character->GetBasedOnUID()), start, end, runs); rc != 0)
        return rc;
    return AddOwnAttributeRuns(db, characterStyle.GetUID(), start, end, runs);
}
