/*
 * Translates swatches and stroke styles between a host document's database and the framework's
 * attribute objects, and answers questions about documents, layers, spreads and pages. On the way
 * in, GetSwatchAttribute and PutStrokeStyle look for a resource of the wanted name, then reuse it,
 * bring it in line or create it; ReadSwatch and ReadStrokeStyleAttribute go the other way and
 * build an attribute that the caller owns. Swatch names are English in the attributes and in the
 * interface language in the host, so they pass through TranslateSwatchName in both directions.
 * Changes to existing resources run as host commands filled through the command's interfaces.
 * Nothing is kept between calls: the database, or the session's front view, is asked afresh.
 */
#include "host/document/documents/common/InDocUtils.h"

#include <algorithm>
#include <vector>

#include "base/core/misc/ZTDiscard.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "ix/objects/InErrors.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayoutUtils.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/Session.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

#include "base/core/object/ZTErrors.h"
#include "host/core/InTextUtils.h"
#include "host/core/InPaletteUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeDashStroke.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InAttributeStripeStroke.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InColorDataArr.h"
#include "host/values/graphics/InGradientData.h"
#include "platform/sys/Memory.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeIdName.h"

namespace in_doc_utils {

// One row pairs an English name with its form in one interface language. TranslateSwatchName walks
// the table from the top and takes the first row that fits, so a name must not occur twice within
// a language.
struct SwatchName {
    const char16_t *english;
    // Compared with the plug-in's language number. A language without rows is no error: its names
    // go through untranslated in both directions.
    int32_t language;
    const char16_t *local;
};

// The built-in swatches' local names, by interface language.
constexpr SwatchName kSwatchNames[] = {
    {u"None", 2, u"Ohne"},
    {u"Black", 2, u"Schwarz"},
    {u"Registration", 2, u"Passermarken"},
    {u"Paper", 2, u"Papier"},
    {u"None", 4, u"Sans"},
    {u"Black", 4, u"Noir"},
    {u"Registration", 4, u"Rep\u00E9rage"},
    {u"Paper", 4, u"Papier"},
    {u"None", 8, u"[Ei mit\u00E4\u00E4n]"},
    {u"Black", 8, u"Musta"},
    {u"Registration", 8, u"Rekister\u00F6innit"},
    {u"Paper", 8, u"Paperi"},
    {u"None", 10, u"Ingen"},
    {u"Black", 10, u"Sort"},
    {u"Registration", 10, u"Registrering"},
    {u"Paper", 10, u"Papir"},
    {u"None", 11, u"Geen"},
    {u"Black", 11, u"Zwart"},
    {u"Registration", 11, u"Registratie"},
    {u"Paper", 11, u"Papier"},
    {u"None", 9, u"Inget"},
    {u"Black", 9, u"Svart"},
    {u"Registration", 9, u"Passm\u00E4rke"},
    {u"Paper", 9, u"Papper"},
};

// MakeLower changes the string in place, so a copy is lowered and the caller's text keeps its
// case.
ZTWString Lower(const ZTWString &text) {
    ZTWString copy(text);
    copy.MakeLower();
    return copy;
}

// Hands back a counted reference, or null when the host offers no such utility; the callers put it
// into an InterfacePtr, which releases it, and test it before use.
ISwatchRoutines *QuerySwatchUtils() {
    return static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID));
}

// The roster sits on the database's root object. A null database gives null instead of a crash,
// which ReadSwatch relies on: it asks for the roster before it has tested its database.
IDocSwatchRoster *QuerySwatchList(IDataBase *db) {
    return db ? static_cast<IDocSwatchRoster *>(db->Instantiate(db->GetRootUID(), IDocSwatchRoster::kDefaultIID))
              : nullptr;
}

// The handler's answer counts only when it is exactly 1; with another answer, or with no handler,
// the name comes back as it was.
ZTWString Replaced(const ZTWString &name, IxLayObjReplaceHandler *names) {
    ZTWString replacement;
    if (names && names->GetReplacement(IxLayObjReplaceHandler::ColorKind, name, replacement) == 1)
        return replacement;
    return name;
}

} // namespace in_doc_utils

// Gives the front document as its database plus root UID, the form in which documents are handed
// around here. With no front document the handle is left empty and the result is 0, so an old
// value in it never survives the call.
int32_t InDocUtils::GetFrontDocument(IxUIDRef &doc) {
    // Emptied through the conversion, so that the caller's spare word stays.
    UIDRefToIxUIDRef(doc, UIDRef());
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    IDataBase *front = layout ? layout->GetFrontDocument() : nullptr;
    if (!front)
        return 0;
    UIDRefToIxUIDRef(doc, UIDRef(front, front->GetRootUID()));
    return 1;
}

// Asks the document state on the root object. A handle without a database answers 0; the front
// document is not taken in its place, unlike in the methods that go through DocumentOf.
int32_t InDocUtils::IsDocRecovered(const IxUIDRef &doc) {
    const UIDRef ref = IxUIDRefToUIDRef(doc);
    if (!ref.GetDataBase())
        return 0;
    InterfacePtr<IDocumentState> document(static_cast<IDocumentState *>(
        ref.GetDataBase()->Instantiate(ref.GetDataBase()->GetRootUID(), IDocumentState::kDefaultIID)));
    return document && document->IsRecovered() ? 1 : 0;
}

// Looks the name up without regard to case and returns the table's own spelling. With language 2,
// "schwarz" and toEnglish 1 give "Black", while "black" and toEnglish 0 give "Schwarz". A name
// without a row, such as a user's own swatch, comes back unchanged, case included.
ZTWString InDocUtils::TranslateSwatchName(const ZTWString &name, int32_t toEnglish) {
    const IxPlugin *plugin = IxPlugin::Get();
    // Without a plug-in object the rows of language 2 are used.
    const int32_t language = plugin ? plugin->GetLanguage() : 2;
    const ZTWString lower = in_doc_utils::Lower(name);
    for (const in_doc_utils::SwatchName &row : in_doc_utils::kSwatchNames) {
        if (row.language != language)
            continue;
        // The direction decides which column is searched; the return below takes the opposite one.
        const char16_t *from = toEnglish ? row.local : row.english;
        if (in_doc_utils::Lower(ZTWString(from)).Compare(lower) == 0)
            return ZTWString(toEnglish ? row.english : row.local);
    }
    return name;
}

// Looks the name up as given, so a caller that holds an English name has to translate it first.
// kInvalidUID stands for no database, no roster and no match alike.
UID InDocUtils::FindSwatchByName(IDataBase *db, const ZTWString &name, int32_t visibleOnly) {
    InterfacePtr<IDocSwatchRoster> list(in_doc_utils::QuerySwatchList(db));
    if (!list)
        return kInvalidUID;
    const UID found = list->FindSwatch(InTextUtils::ToPMString(name));
    // A swatch can be in the roster and still have a negative position; with visibleOnly such a
    // swatch counts as not found.
    if (found != kInvalidUID && visibleOnly && list->GetSwatchPosition(found) < 0)
        return kInvalidUID;
    return found;
}

// Finds a swatch by name and, for a tint of 0 or more, goes on to the tint swatch based on it. The
// four English names lead straight to the host's own swatches, whatever visibleOnly says; other
// names, translated ones included, go through FindSwatchByName.
UID InDocUtils::FindColorSwatch(IDataBase *db, const ZTWString &name, double tint, int32_t visibleOnly) {
    InterfacePtr<IDocSwatchRoster> list(in_doc_utils::QuerySwatchList(db));
    InterfacePtr<ISwatchRoutines> utils(in_doc_utils::QuerySwatchUtils());
    if (!list || !utils)
        return kInvalidUID;
    UID found = kInvalidUID;
    // These comparisons are made without lowering the names, so "black" is not taken for the
    // host's black here and is looked up by name instead.
    if (name.Compare(u"None") == 0)
        found = utils->GetNoneSwatch(db);
    else if (name.Compare(u"Black") == 0)
        found = utils->GetBlackSwatch(db);
    else if (name.Compare(u"Paper") == 0)
        found = list->GetPaperSwatch();
    else if (name.Compare(u"Registration") == 0)
        found = list->GetRegistrationSwatch();
    else
        found = FindSwatchByName(db, name, visibleOnly);
    // A negative tint means no tint, while 0 is a real one. "Black" with tint 50 gives the 50 tint
    // swatch of the black swatch; with tint -1 it gives the black swatch itself.
    if (found != kInvalidUID && tint >= 0)
        return utils->GetTintSwatch(UIDRef(db, found), tint);
    return found;
}

// Turns a name, colour or gradient attribute into a swatch of the database; the result is the same
// UID as in out. The steps are: find by name, then on a miss follow the error handler's policy, or
// on a hit bring the swatch in line if update asks for it. Attributes of another kind give
// kInvalidUID.
UID InDocUtils::GetSwatchAttribute(UID &out, const IxAttribute &attribute, IDataBase *db, IStyleTablesHolder *target,
                                   int32_t visibleOnly, int32_t update, IxLayObjReplaceHandler *names,
                                   IxLayObjErrHandler *errors) {
    using namespace in_doc_utils;
    // Set before the first return, so that a caller who reads only out never sees a stale UID.
    out = kInvalidUID;
    InterfacePtr<ISwatchRoutines> utils(QuerySwatchUtils());
    InterfacePtr<IDocSwatchRoster> list(QuerySwatchList(db));
    if (!utils || !list)
        return out;
    const int32_t kind = attribute.GetType();
    if (kind == IxAttributeType::IdName) {
        const ZTWString &name = static_cast<const IxAttributeIdName &>(attribute).GetName();
        // Replacement comes before translation: the handler is asked with the attribute's own
        // name, and an English replacement such as "Paper" still gets its local form before the
        // lookup.
        out = FindSwatchByName(db, TranslateSwatchName(Replaced(name, names), 0), visibleOnly);
        // A bare name carries no colour to create a swatch from, so the None swatch takes its
        // place and the error handler is not asked.
        if (out == kInvalidUID)
            out = utils->GetNoneSwatch(db);
        return out;
    }
    if (kind == IxAttributeType::Color) {
        const auto &color = static_cast<const InAttributeColor &>(attribute);
        const ZTWString &own = color.GetName();
        const double tint = color.GetTint();
        // The attribute's own name is tested before the replacement handler has a say, so these
        // four names reach the host's swatches directly. None does so with a tint too; the other
        // three only without one. "Black" with tint 50 therefore falls through to FindColorSwatch,
        // where replacement and translation do apply.
        if (own.Compare(u"None") == 0)
            out = utils->GetNoneSwatch(db);
        else if (own.Compare(u"Black") == 0 && tint < 0)
            out = utils->GetBlackSwatch(db);
        else if (own.Compare(u"Paper") == 0 && tint < 0)
            out = list->GetPaperSwatch();
        else if (own.Compare(u"Registration") == 0 && tint < 0)
            out = list->GetRegistrationSwatch();
        else
            out = FindColorSwatch(db, TranslateSwatchName(Replaced(own, names), 0), tint, visibleOnly);
    } else if (kind == IxAttributeType::Gradient) {
        // Gradients have no reserved names and no tint, so a plain lookup by name is enough.
        const ZTWString &name = static_cast<const InAttributeGradient &>(attribute).GetName();
        out = FindSwatchByName(db, TranslateSwatchName(Replaced(name, names), 0), visibleOnly);
    } else {
        // Neither a name, a colour nor a gradient: out is still kInvalidUID. The casts further
        // down rely on kind being Color or Gradient from here on.
        return out;
    }
    if (out == kInvalidUID) {
        // Policy 0 puts the None swatch in place of the missing one, 1 the black swatch, and -1,
        // which also holds without a handler, creates the swatch from the attribute. Another value
        // leaves out invalid, and so does a creation that fails.
        const int32_t policy = errors ? errors->GetMissingSwatchPolicy() : -1;
        if (policy == 0)
            out = utils->GetNoneSwatch(db);
        else if (policy == 1)
            out = utils->GetBlackSwatch(db);
        else if (policy == -1 && kind == IxAttributeType::Color)
            out = CreateColorSwatchFor(target, db, static_cast<const InAttributeColor &>(attribute));
        else if (policy == -1)
            out = CreateGradientSwatch(target, db, static_cast<const InAttributeGradient &>(attribute));
        // Leaves before the update step: a replacement such as None must not be recoloured with
        // the attribute's values, and a swatch just created already comes from them.
        return out;
    }
    // Reached only with a swatch that was found. It is changed when the caller asks for it and the
    // host's check answers 0; otherwise the document's own definition wins over the attribute's.
    if (update && utils->CheckSwatchUpdate(UIDRef(db, out)) == 0) {
        // The caller gets the found swatch whether or not the change took.
        if (kind == IxAttributeType::Color)
            ZTDiscard(UpdateColorSwatch(UIDRef(db, out), static_cast<const InAttributeColor &>(attribute)),
                      "the caller gets the found swatch whether or not the change took");
        else
            ZTDiscard(
                UpdateGradientSwatch(UIDRef(db, out), target, static_cast<const InAttributeGradient &>(attribute)),
                "the caller gets the found swatch whether or not the change took");
    }
    return out;
}

// Builds a colour or gradient attribute from a swatch. The result is an error code, not a yes or
// no: 0 with a null attribute means there was nothing to read. On success the caller owns the
// attribute and frees it with psys::Delete; on failure it stays null.
int32_t InDocUtils::ReadSwatch(const UIDRef &swatch, IxAttribute *&attribute, int32_t classId) {
    using namespace in_doc_utils;
    attribute = nullptr;
    IDataBase *db = swatch.GetDataBase();
    InterfacePtr<ISwatchRoutines> utils(QuerySwatchUtils());
    InterfacePtr<IDocSwatchRoster> list(QuerySwatchList(db));
    // An empty reference is not an error, merely nothing to read.
    if (!db || swatch.GetUID() == kInvalidUID || !utils)
        return 0;
    PMString hostName;
    utils->GetSwatchName(hostName, db, swatch.GetUID());
    // Back to English, so that the attribute does not depend on the interface language: under
    // language 2 a swatch called "Schwarz" is handed on as "Black", which GetSwatchAttribute
    // recognises.
    const ZTWString name = TranslateSwatchName(InTextUtils::ToWString(hostName), 1);
    const UID uid = swatch.GetUID();
    // The marks that are no colours of their own travel by name alone.
    if (uid == utils->GetNoneSwatch(db) || uid == utils->GetBlackSwatch(db) ||
        (list && uid == list->GetRegistrationSwatch())) {
        // Colour data and tint stay as the constructor leaves them. Paper is not among these
        // swatches, so it is read further down with its real components.
        auto *mark = psys::New<InAttributeColor>(classId);
        if (!mark)
            return ZTErr::ALLOCERR;
        mark->SetName(name);
        attribute = mark;
        return 0;
    }
    // This interface tells colours from gradients: a swatch that has it is read as a colour, and
    // the gradient path is tried only without it.
    InterfacePtr<ISwatchColorValues> color(
        static_cast<ISwatchColorValues *>(db->Instantiate(uid, ISwatchColorValues::kDefaultIID)));
    if (color) {
        auto *made = psys::New<InAttributeColor>(classId);
        if (!made)
            return ZTErr::ALLOCERR;
        made->SetName(name);
        InterfacePtr<ISwatchColorModel> models(
            static_cast<ISwatchColorModel *>(db->Instantiate(uid, ISwatchColorModel::kDefaultIID)));
        if (models)
            made->SetColorIndex(models->GetColorModel());
        // A tint swatch refers to a base swatch. The colour space and components then come from
        // the base, while the name, model and tint stay those of the swatch itself; without a
        // readable base the swatch's own colour is used.
        const UID baseUID = utils->GetBaseSwatch(db, uid);
        InterfacePtr<ISwatchColorValues> base(
            baseUID != kInvalidUID
                ? static_cast<ISwatchColorValues *>(db->Instantiate(baseUID, ISwatchColorValues::kDefaultIID))
                : nullptr);
        ISwatchColorValues *from = base ? base.get() : color.get();
        InColorData data;
        data.SetColorSpace(from->GetColorSpace());
        for (const double component : from->GetComponents()) {
            // Until it is assigned to attribute, the new object belongs to this method alone, so a
            // failure has to delete it here.
            if (data.AddValue(component) != 0) {
                psys::Delete(made);
                return ZTErr::ALLOCERR;
            }
        }
        made->SetColorData(data);
        // Asked of the swatch's own colour object and not of the base, since the tint belongs to
        // the swatch. A swatch without this interface keeps the attribute's default tint.
        InterfacePtr<ISwatchTintValues> tints(
            static_cast<ISwatchTintValues *>(color->QueryInterface(ISwatchTintValues::kDefaultIID)));
        if (tints) {
            made->SetColorReference(tints->GetTintProperty());
            made->SetTint(tints->GetTintValue());
        }
        attribute = made;
        return 0;
    }
    InterfacePtr<IGradientStops> gradient(
        static_cast<IGradientStops *>(db->Instantiate(uid, IGradientStops::kDefaultIID)));
    // Neither a colour nor a gradient: the result is 0 and the attribute stays null.
    if (!gradient)
        return 0;
    auto *made = psys::New<InAttributeGradient>(classId);
    if (!made)
        return ZTErr::ALLOCERR;
    made->SetName(name);
    InGradientData data;
    // The gradient is read into a local first, so the attribute receives it complete or is
    // deleted.
    if (const int32_t rc = ReadSwatchGradient(swatch, data); rc != 0) {
        psys::Delete(made);
        return rc;
    }
    made->SetGradientData(data);
    attribute = made;
    return 0;
}

// Fills data with type, locations, midpoints and colours. A swatch that is no gradient gives 0 and
// empty data, which a caller can tell from a gradient by its missing stops. After an error data
// may be partly filled and should be dropped.
int32_t InDocUtils::ReadSwatchGradient(const UIDRef &swatch, InGradientData &data) {
    data.Clear();
    IDataBase *db = swatch.GetDataBase();
    InterfacePtr<IGradientStops> gradient(
        db && swatch.GetUID() != kInvalidUID
            ? static_cast<IGradientStops *>(db->Instantiate(swatch.GetUID(), IGradientStops::kDefaultIID))
            : nullptr);
    if (!gradient)
        return 0;
    data.SetGradientType(gradient->GetGradientType());
    const int32_t stops = gradient->CountStops();
    // Locations and midpoints go in together and the colours follow in a loop of their own. After
    // success the three lists have one entry per stop, so index i means the same stop in each.
    for (int32_t i = 0; i < stops; ++i) {
        if (data.GetLocations().Add(gradient->GetStopLocation(i)) != 0 ||
            data.GetMidpoints().Add(gradient->GetStopMidpoint(i)) != 0)
            return ZTErr::ALLOCERR;
    }
    for (int32_t i = 0; i < stops; ++i) {
        InColorData *color = psys::New<InColorData>();
        if (!color)
            return ZTErr::ALLOCERR;
        color->SetColorSpace(gradient->GetStopColorSpace(i));
        int32_t rc = 0;
        // The first failure is kept: later components are skipped, so a successful AddValue cannot
        // cover it up.
        for (const double component : gradient->GetStopComponents(i))
            if (rc == 0)
                rc = color->AddValue(component);
        // A successful Add passes the colour to the list; before that, or when Add fails, it still
        // belongs to this loop and is deleted below.
        if (rc == 0)
            rc = data.GetColors().Add(color);
        if (rc != 0) {
            psys::Delete(color);
            return ZTErr::ALLOCERR;
        }
    }
    return 0;
}

namespace in_doc_utils {

IStrokeKindRoutines *QueryStrokeUtils() {
    return static_cast<IStrokeKindRoutines *>(UtilsBoss::QueryUtils(IStrokeKindRoutines::kDefaultIID));
}

// These two classes are handled as dashed styles throughout: they are read through
// IDashStyleSettings and written by PutDashStrokeStyle.
bool IsDashClass(ClassID cls) {
    return cls == hostid::kClass_5A43 || cls == hostid::kClass_5A5C;
}

// The style's root and class; null for no style.
IPMUnknown *QueryStyleRoot(const UIDRef &style, ClassID &cls) {
    IDataBase *db = style.GetDataBase();
    IPMUnknown *root = db && style.GetUID() != kInvalidUID
                           ? db->Instantiate(style.GetUID(), IStrokeStyleClassSource::kDefaultIID)
                           : nullptr;
    // Set on both paths, so callers can branch on the class without a leftover value from before.
    cls = root ? GetClass(root) : kInvalidClass;
    return root;
}

// Copies the framework's list into the vector form that the host's dash settings take.
std::vector<double> Values(const DoubleArr &values) {
    std::vector<double> out;
    for (int32_t i = 0; i < values.GetCount(); ++i)
        out.push_back(values.GetAt(i));
    return out;
}

} // namespace in_doc_utils

// Looks a stroke type up by name in the document's list and reports its UID and class. The answer
// is 1 when a class came back; without one, or without a database or list, it is 0.
int32_t InDocUtils::GetStrokeType(IDataBase *db, const ZTWString &name, UID &uid, ClassID &cls, int32_t fallback) {
    uid = kInvalidUID;
    cls = kInvalidClass;
    InterfacePtr<IStrokeKindRoutines> utils(db ? in_doc_utils::QueryStrokeUtils() : nullptr);
    InterfacePtr<IStrokeKindRoutinesEntry> list(utils ? utils->QueryStrokeTypeList(db) : nullptr);
    if (!list)
        return 0;
    PMString wanted = InTextUtils::ToPMString(name);
    // Marks the name as literal text, so that the host does not treat it as a key into its string
    // tables.
    wanted.SetTranslatable(false);
    int32_t index = utils->FindStrokeType(list.get(), wanted, 0);
    // A negative index means no match. The same name is tried a second time with the other value
    // of the last argument, and only after both misses does fallback settle for "Solid".
    if (index < 0)
        index = utils->FindStrokeType(list.get(), wanted, 1);
    if (index < 0 && fallback)
        index = utils->FindStrokeType(list.get(), PMString(u"Solid", PMString::kNoTranslate), 0);
    if (index >= 0)
        list->GetStrokeTypeEntry(index, cls, uid);
    return cls != kInvalidClass ? 1 : 0;
}

// Reads name, class, dash values and both settings of a dashed style. A style of another class is
// no error: the result is 0 with the outputs cleared, so cls tells whether anything was read. A
// non-zero result means that the dash list could not grow and may be incomplete.
int32_t InDocUtils::ReadDashStrokeStyle(const UIDRef &style, ZTWString &name, ClassID &cls, DoubleArr &dashes,
                                        int16_t &shortSetting, int32_t &longSetting) {
    name = ZTWString();
    cls = kInvalidClass;
    dashes.SetSize(0);
    shortSetting = 0;
    longSetting = 0;
    // The style's class is held apart from the output, which must stay kInvalidClass until the
    // class and both interfaces have been checked.
    ClassID own = kInvalidClass;
    InterfacePtr<IPMUnknown> root(in_doc_utils::QueryStyleRoot(style, own));
    if (!root || !in_doc_utils::IsDashClass(own))
        return 0;
    InterfacePtr<IDashStyleSettings> dash(
        static_cast<IDashStyleSettings *>(root->QueryInterface(IDashStyleSettings::kDefaultIID)));
    InterfacePtr<IStrokeKindRoutines> utils(in_doc_utils::QueryStrokeUtils());
    if (!dash || !utils)
        return 0;
    name = InTextUtils::ToWString(utils->GetStrokeTypeName(root.get(), 0));
    cls = own;
    shortSetting = dash->GetDashShortSetting();
    longSetting = dash->GetDashLongSetting();
    for (int32_t i = 0; i < dash->CountDashValues(); ++i)
        if (const int32_t rc = dashes.Add(dash->GetDashValue(i)); rc != 0)
            return rc;
    return 0;
}

// The stripe counterpart of ReadDashStrokeStyle, with the same meaning of 0 and cls. Each stripe
// gives one value to first and one to second, so after success both lists are equally long and
// index i belongs to stripe i.
int32_t InDocUtils::ReadStripeStrokeStyle(const UIDRef &style, ZTWString &name, ClassID &cls, DoubleArr &first,
                                          DoubleArr &second) {
    name = ZTWString();
    cls = kInvalidClass;
    first.SetSize(0);
    second.SetSize(0);
    ClassID own = kInvalidClass;
    InterfacePtr<IPMUnknown> root(in_doc_utils::QueryStyleRoot(style, own));
    if (!root || own != hostid::kClass_B016)
        return 0;
    InterfacePtr<IStripePattern> stripes(
        static_cast<IStripePattern *>(root->QueryInterface(IStripePattern::kDefaultIID)));
    InterfacePtr<IStrokeKindRoutines> utils(in_doc_utils::QueryStrokeUtils());
    if (!stripes || !utils)
        return 0;
    name = InTextUtils::ToWString(utils->GetStrokeTypeName(root.get(), 0));
    cls = own;
    for (int32_t i = 0; i < stripes->CountStripes(); ++i) {
        double a = 0, b = 0;
        stripes->GetStripe(i, a, b);
        if (const int32_t rc = first.Add(a); rc != 0)
            return rc;
        if (const int32_t rc = second.Add(b); rc != 0)
            return rc;
    }
    return 0;
}

// Wraps a style into a dash or stripe attribute according to its class. As with ReadSwatch, 0 with
// a null attribute means that the class is not one of those handled, an error leaves the attribute
// null, and the caller deletes what it gets.
int32_t InDocUtils::ReadStrokeStyleAttribute(const UIDRef &style, IxAttribute *&attribute) {
    attribute = nullptr;
    ClassID cls = kInvalidClass;
    InterfacePtr<IPMUnknown> root(in_doc_utils::QueryStyleRoot(style, cls));
    if (!root)
        return 0;
    ZTWString name;
    ClassID read = kInvalidClass;
    if (in_doc_utils::IsDashClass(cls)) {
        auto *made = psys::New<InAttributeDashStroke>(static_cast<int32_t>(cls));
        if (!made)
            return ZTErr::ALLOCERR;
        int16_t shortSetting = 0;
        int32_t longSetting = 0;
        // The dash values are written straight into the new attribute, so when reading fails the
        // whole object is dropped and no half-filled one gets out.
        if (const int32_t rc = ReadDashStrokeStyle(style, name, read, made->GetDashes(), shortSetting, longSetting);
            rc != 0) {
            psys::Delete(made);
            return rc;
        }
        made->SetName(name);
        // PutDashStrokeStyle sets the same fields on the attribute it compares with this one. A
        // field added here has to be added there too, or equal styles would be taken for
        // different.
        made->SetNumber(static_cast<int32_t>(cls));
        made->SetShortOption(shortSetting);
        made->SetLongOption(longSetting);
        attribute = made;
    } else if (cls == hostid::kClass_B016) {
        auto *made = psys::New<InAttributeStripeStroke>(static_cast<int32_t>(cls));
        if (!made)
            return ZTErr::ALLOCERR;
        // Stripes and widths are filled in step by the reader; a failure between the two must not
        // get out, hence the delete.
        if (const int32_t rc = ReadStripeStrokeStyle(style, name, read, made->GetStripes(), made->GetWidths());
            rc != 0) {
            psys::Delete(made);
            return rc;
        }
        made->SetName(name);
        // Matches what PutStripeStrokeStyle sets on its own attribute, for the comparison in
        // PutStyle.
        made->SetNumber(static_cast<int32_t>(cls));
        attribute = made;
    }
    return 0;
}

namespace in_doc_utils {

// Runs a command of that class on one item; the command's code, or a failure when it cannot be made
// or lacks its data.
template <class Fill> int32_t RunOn(ClassID cls, const UIDList &items, Fill fill, UIDList *after = nullptr) {
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    // The fill callback runs before the command does. When it returns false, for want of an
    // interface, the command is dropped without running and the document is unchanged.
    if (!cmd || !fill(cmd.Get()))
        return InErr::COMMAND_FAILED;
    cmd->SetItemList(items);
    const int32_t rc = InCmdRunner::Process(cmd.Get(), 0);
    // Read after processing, because a create command reports the new object there. It is copied
    // even when the command failed, so callers look at the result code first.
    if (after)
        *after = cmd->GetItemListReference(0);
    return rc;
}

// Finds the style by name or makes and names it; a found one is brought in line on update.
// The made style is dropped again when its naming fails.
template <class Change, class Create>
int32_t PutStyle(UID &out, const ZTWString &name, ClassID strokeClass, const IxAttribute &wanted,
                 const UIDRef &document, int32_t update, ClassID changeClass, Change change, ClassID createClass,
                 Create create) {
    out = kInvalidUID;
    IDataBase *db = document.GetDataBase();
    if (!db)
        return 0;
    UID found = kInvalidUID;
    ClassID foundClass = kInvalidClass;
    // Asked without fallback: with it, an unknown name would come back as "Solid" and pass for an
    // existing style instead of being created.
    if (InDocUtils::GetStrokeType(db, name, found, foundClass, 0)) {
        // The name is taken by a style of another class. It is neither changed nor doubled: the
        // result is 0 and out stays invalid, so a caller must look at out as well as at the code.
        if (foundClass != strokeClass)
            return 0;
        // Set before the update, so the found style is handed back even when bringing it in line
        // fails.
        out = found;
        if (!update)
            return 0;
        IxAttribute *current = nullptr;
        if (const int32_t rc = InDocUtils::ReadStrokeStyleAttribute(UIDRef(db, found), current); rc != 0)
            return rc;
        // A style that could not be read as an attribute counts as different, so the change
        // command runs for it.
        const bool same = current && current->Compare(wanted) == 0;
        psys::Delete(current);
        return same ? 0 : RunOn(changeClass, UIDList(UIDRef(db, found)), change);
    }
    // The create command works on the document's root object and reports the new style in its item
    // list. Success with an empty list is treated as a failure, since there would be nothing to
    // name.
    UIDList made;
    if (const int32_t rc = RunOn(
            createClass, UIDList(UIDRef(db, db->GetRootUID())), [&](ICommand *cmd) { return create(cmd, foundClass); },
            &made);
        rc != 0 || made.Length() == 0)
        return rc != 0 ? rc : InErr::COMMAND_FAILED;
    const UIDList style(UIDRef(db, made.At(0)));
    // The new style gets its name from a command of its own. Without the string interface the
    // callback returns false, RunOn reports a failure and the clean-up below removes the style.
    int32_t rc = RunOn(hostid::kClass_5A49, style, [&name](ICommand *cmd) {
        HostInterfacePtr<IStringData> text(QueryHostInterface(cmd, IStringData::kDefaultIID));
        PMString fixed = InTextUtils::ToPMString(name);
        fixed.SetTranslatable(false);
        if (text)
            text->Set(fixed);
        return text.Get() != nullptr;
    });
    // Runs only when naming went through; a failure of either command leads to the same clean-up.
    if (rc == 0)
        rc = RunOn(hostid::kClass_5A44, style, [](ICommand *) { return true; });
    if (rc != 0) {
        // The unnamed style is gone after the clean-up: nothing to hand back.
        (void)RunOn(hostid::kClass_5A45, style, [](ICommand *) { return true; });
        return rc;
    }
    // Handed out last, so a new style is reported only after all its commands have succeeded.
    out = made.At(0);
    return 0;
}

} // namespace in_doc_utils

// Checks the class, then leaves finding, comparing and creating to PutStyle and supplies what is
// special about dashes: the attribute to compare with and the two callbacks that fill the
// commands. Another class gives 0 and an invalid out.
int32_t InDocUtils::PutDashStrokeStyle(UID &out, const ZTWString &name, ClassID strokeClass, const DoubleArr &dashes,
                                       int16_t shortSetting, int32_t longSetting, const UIDRef &document,
                                       int32_t update) {
    out = kInvalidUID;
    if (!in_doc_utils::IsDashClass(strokeClass))
        return 0;
    // Never stored in the document: it describes the wanted style in the form
    // ReadStrokeStyleAttribute produces, so that PutStyle can tell whether an existing style
    // already matches.
    InAttributeDashStroke wanted(static_cast<int32_t>(strokeClass));
    wanted.SetName(name);
    wanted.SetNumber(static_cast<int32_t>(strokeClass));
    wanted.SetShortOption(shortSetting);
    wanted.SetLongOption(longSetting);
    for (int32_t i = 0; i < dashes.GetCount(); ++i)
        if (wanted.GetDashes().Add(dashes.GetAt(i)) != 0)
            return ZTErr::ALLOCERR;
    const std::vector<double> values = in_doc_utils::Values(dashes);
    // The callbacks hold references to locals and parameters of this method. That works because
    // PutStyle runs them before it returns; they must not be kept for later.
    const auto change = [&values](ICommand *cmd) {
        HostInterfacePtr<IDashStyleSettings> dash(QueryHostInterface(cmd, IDashStyleSettings::kDefaultIID));
        if (dash)
            dash->SetDashValues(values);
        return dash.Get() != nullptr;
    };
    const auto create = [&](ICommand *cmd, ClassID looked) {
        HostInterfacePtr<IDashStyleSettings> dash(QueryHostInterface(cmd, IDashStyleSettings::kDefaultIID));
        HostInterfacePtr<IClassIdValue> cls(QueryHostInterface(cmd, IClassIdValue::kDefaultIID));
        // Both interfaces are checked before the first value is set, so a command that lacks one
        // is given up untouched.
        if (!dash || !cls)
            return false;
        dash->SetDashSettings(shortSetting, longSetting);
        dash->SetDashValues(values);
        cls->Set(looked);
        return true;
    };
    return in_doc_utils::PutStyle(out, name, strokeClass, wanted, document, update, hostid::kClass_5A47, change,
                                  hostid::kClass_5A53, create);
}

// The same course as PutDashStrokeStyle for the stripe class. The first list sets the number of
// stripes: 0 and 50 with a second list of just 30 give the stripes (0, 30) and (50, 0).
int32_t InDocUtils::PutStripeStrokeStyle(UID &out, const ZTWString &name, ClassID strokeClass, const DoubleArr &first,
                                         const DoubleArr &second, const UIDRef &document, int32_t update) {
    out = kInvalidUID;
    if (strokeClass != hostid::kClass_B016)
        return 0;
    InAttributeStripeStroke wanted(static_cast<int32_t>(strokeClass));
    wanted.SetName(name);
    wanted.SetNumber(static_cast<int32_t>(strokeClass));
    // The short second list is padded here just as in the callback below. Without that, a style
    // made from a short list would look different from the wanted one at the next update.
    for (int32_t i = 0; i < first.GetCount(); ++i)
        if (wanted.GetStripes().Add(first.GetAt(i)) != 0 ||
            wanted.GetWidths().Add(i < second.GetCount() ? second.GetAt(i) : 0.0) != 0)
            return ZTErr::ALLOCERR;
    // As many stripes as the first list has values; a short second list gives 0.
    const auto stripes = [&](ICommand *cmd) {
        HostInterfacePtr<IStripeStyleCmdData> data(QueryHostInterface(cmd, IStripeStyleCmdData::kDefaultIID));
        if (!data)
            return false;
        // The count is set before the stripes, which are then filled in by index.
        data->SetStripeCount(first.GetCount());
        for (int32_t i = 0; i < first.GetCount(); ++i)
            data->SetStripe(i, first.GetAt(i), i < second.GetCount() ? second.GetAt(i) : 0.0);
        return true;
    };
    // One callback serves both commands; creating passes a class as well, which stripes have no
    // use for.
    return in_doc_utils::PutStyle(out, name, strokeClass, wanted, document, update, hostid::kClass_B018, stripes,
                                  hostid::kClass_B01C, [&](ICommand *cmd, ClassID) { return stripes(cmd); });
}

// Sends an attribute to the writer for its kind, the reverse of ReadStrokeStyleAttribute. The
// result 0 with an invalid out means that nothing was put, for instance for an attribute that is
// neither dashes nor stripes.
int32_t InDocUtils::PutStrokeStyle(UID &out, const IxAttribute &attribute, const UIDRef &document, int32_t update) {
    out = kInvalidUID;
    const auto cls = static_cast<ClassID>(attribute.GetId());
    // Type and class must both fit: the type makes the cast valid, the class is what the new style
    // is created with.
    if (attribute.GetType() == IxAttributeType::DashStroke && in_doc_utils::IsDashClass(cls)) {
        const auto &dash = static_cast<const InAttributeDashStroke &>(attribute);
        return PutDashStrokeStyle(out, dash.GetName(), cls, dash.GetDashes(), dash.GetShortOption(),
                                  dash.GetLongOption(), document, update);
    }
    if (attribute.GetType() == IxAttributeType::StripeStroke && cls == hostid::kClass_B016) {
        const auto &stripe = static_cast<const InAttributeStripeStroke &>(attribute);
        return PutStripeStrokeStyle(out, stripe.GetName(), cls, stripe.GetStripes(), stripe.GetWidths(), document,
                                    update);
    }
    return 0;
}

// Reads the raw colour of a swatch for comparison. When the swatch lacks one of the three
// interfaces the result is still 0, data is empty and tint, tintProperty and model are not
// touched, so the caller has to preset them.
int32_t InDocUtils::ReadSwatchColor(const UIDRef &swatch, InColorData &data, double &tint, int32_t &tintProperty,
                                    int16_t &model) {
    data.Clear();
    IDataBase *db = swatch.GetDataBase();
    if (!db || swatch.GetUID() == kInvalidUID)
        return 0;
    InterfacePtr<ISwatchColorValues> color(
        static_cast<ISwatchColorValues *>(db->Instantiate(swatch.GetUID(), ISwatchColorValues::kDefaultIID)));
    InterfacePtr<ISwatchTintValues> tints(
        static_cast<ISwatchTintValues *>(db->Instantiate(swatch.GetUID(), ISwatchTintValues::kDefaultIID)));
    InterfacePtr<ISwatchColorModel> models(
        static_cast<ISwatchColorModel *>(db->Instantiate(swatch.GetUID(), ISwatchColorModel::kDefaultIID)));
    if (!color || !tints || !models)
        return 0;
    InterfacePtr<ISwatchRoutines> utils(in_doc_utils::QuerySwatchUtils());
    const UID baseUID = utils ? utils->GetBaseSwatch(db, swatch.GetUID()) : kInvalidUID;
    InterfacePtr<ISwatchColorValues> base(baseUID != kInvalidUID ? static_cast<ISwatchColorValues *>(db->Instantiate(
                                                                       baseUID, ISwatchColorValues::kDefaultIID))
                                                                 : nullptr);
    // Stricter than ReadSwatch: when a base is named but has no readable colour, nothing is
    // reported, rather than the swatch's own values.
    if (baseUID != kInvalidUID && !base)
        return 0;
    ISwatchColorValues *from = base ? base.get() : color.get();
    data.SetColorSpace(from->GetColorSpace());
    for (const double component : from->GetComponents())
        if (const int32_t rc = data.AddValue(component); rc != 0)
            return rc;
    tint = tints->GetTintValue();
    tintProperty = tints->GetTintProperty();
    model = models->GetColorModel();
    return 0;
}

// Chooses the host call by model and colour space: model 0 makes a process colour, 1 a spot
// colour; space 5 is RGB, 6 CMYK and 7 Lab. Other models and spaces, and colours with too few
// components, give kInvalidUID.
UID InDocUtils::CreateColorSwatch(IStyleTablesHolder *target, const ZTWString &name, const InColorData &data,
                                  int16_t model) {
    InterfacePtr<ISwatchRoutines> utils(in_doc_utils::QuerySwatchUtils());
    if (!utils || !target)
        return kInvalidUID;
    const PMString host = InTextUtils::ToPMString(name);
    const int32_t space = data.GetColorSpace();
    // CMYK needs four components, the other two three. A colour in space 6 with only three values
    // is refused by the next test, before anything reads a fourth; surplus values are ignored.
    const int32_t count = space == 6 ? 4 : 3;
    if ((space != 5 && space != 6 && space != 7) || data.GetValueCount() < count)
        return kInvalidUID;
    const auto v = [&data](int32_t i) { return data.GetValue(i); };
    // A model of -1 means that none was given, and process is the default for a new swatch.
    // UpdateColorSwatch reads the same -1 as leaving the model alone.
    if (model == -1)
        model = 0;
    if (model == 0)
        return space == 5   ? utils->CreateProcessRGB(target, host, v(0), v(1), v(2))
               : space == 6 ? utils->CreateProcessCMYK(target, host, v(0), v(1), v(2), v(3))
                            : utils->CreateProcessLab(target, host, v(0), v(1), v(2));
    if (model == 1)
        return space == 5   ? utils->CreateSpotRGB(target, host, v(0), v(1), v(2))
               : space == 6 ? utils->CreateSpotCMYK(target, host, v(0), v(1), v(2), v(3))
                            : utils->CreateSpotLab(target, host, v(0), v(1), v(2));
    return kInvalidUID;
}

// Makes the swatch for a colour attribute that GetSwatchAttribute could not find, including a tint
// swatch on top when the attribute has a tint of 0 or more.
UID InDocUtils::CreateColorSwatchFor(IStyleTablesHolder *target, IDataBase *db, const InAttributeColor &color) {
    InterfacePtr<ISwatchRoutines> utils(in_doc_utils::QuerySwatchUtils());
    if (!utils)
        return kInvalidUID;
    // Searched again without the visible-only limit: a swatch that the first lookup passed over
    // because of its position is reused, instead of a second one being made under the same name.
    UID swatch = FindSwatchByName(db, color.GetName(), 0);
    if (swatch == kInvalidUID)
        swatch = CreateColorSwatch(target, color.GetName(), color.GetColorData(), color.GetColorIndex());
    if (swatch != kInvalidUID && color.GetTint() >= 0)
        return utils->CreateTintSwatch(UIDRef(db, swatch), color.GetTint());
    return swatch;
}

namespace in_doc_utils {

// Sets type, stops, stop colours, locations and midpoints; false when a stop colour can be
// neither found nor made, which leaves the later stops unset.
bool FillGradient(IGradientStops *gradient, IStyleTablesHolder *target, IDataBase *db, IDocSwatchRoster *list,
                  const InGradientData &data) {
    // A stop needs both a location and a colour, so the shorter list decides: three locations and
    // two colours give two stops.
    const int32_t n = std::min(data.GetLocations().GetCount(), data.GetColors().GetCount());
    gradient->SetGradientType(data.GetGradientType());
    gradient->SetStopCount(n);
    for (int32_t i = 0; i < n; ++i) {
        const InColorData *stop = data.GetColors().GetAt(i);
        if (!stop)
            return false;
        std::vector<double> components;
        for (int32_t k = 0; k < stop->GetValueCount(); ++k)
            components.push_back(stop->GetValue(k));
        // Stops refer to swatches, not to colour values. One with the same space and components is
        // shared if the roster has it; otherwise an unnamed process swatch is made for the stop.
        UID swatch = list->FindColorSwatch(stop->GetColorSpace(), components);
        if (swatch == kInvalidUID)
            swatch = InDocUtils::CreateColorSwatch(target, ZTWString(), *stop, 0);
        if (swatch == kInvalidUID)
            return false;
        gradient->SetStopColor(i, UIDRef(db, swatch));
        gradient->SetStopLocation(i, data.GetLocations().GetAt(i));
        // A short midpoint list leaves the stop's midpoint halfway.
        gradient->SetStopMidpoint(i, i < data.GetMidpoints().GetCount() ? data.GetMidpoints().GetAt(i) : 50.0);
    }
    // A gradient without stops also answers false. CreateGradientSwatch then makes nothing, while
    // UpdateGradientSwatch tells this case apart by looking at the lists itself.
    return n > 0;
}

} // namespace in_doc_utils

// Prepares a loose gradient object with name and stops, and then has the host create the swatch
// from it. If an interface is missing or the stops cannot be filled, the method ends before that
// last call and returns kInvalidUID.
UID InDocUtils::CreateGradientSwatch(IStyleTablesHolder *target, IDataBase *db, const InAttributeGradient &gradient) {
    using namespace in_doc_utils;
    InterfacePtr<IDocSwatchRoster> list(QuerySwatchList(db));
    InterfacePtr<ISwatchRoutines> utils(QuerySwatchUtils());
    InterfacePtr<IObjectMakerRoutines> objects(
        static_cast<IObjectMakerRoutines *>(UtilsBoss::QueryUtils(IObjectMakerRoutines::kDefaultIID)));
    if (!list || !utils || !objects)
        return kInvalidUID;
    InterfacePtr<IGradientStops> prepared(
        static_cast<IGradientStops *>(objects->CreateObject(hostid::kClass_5503, IGradientStops::kDefaultIID)));
    InterfacePtr<IResourceNameValue> named(
        prepared ? static_cast<IResourceNameValue *>(prepared->QueryInterface(IResourceNameValue::kDefaultIID))
                 : nullptr);
    if (!prepared || !named)
        return kInvalidUID;
    // The name is used as the attribute carries it, without replacement or translation.
    named->SetSwatchName(InTextUtils::ToPMString(gradient.GetName()));
    named->SetSecondProperty(1);
    if (!FillGradient(prepared.get(), target, db, list.get(), gradient.GetGradientData()))
        return kInvalidUID;
    return utils->CreateGradientSwatch(target, hostid::kClass_5503, prepared.get());
}

// Compares the swatch with the attribute and runs a change command only if they differ. The result
// 0 covers a change made, no change needed, and a swatch or command that lacks an interface; other
// values come from reading or from the command.
int32_t InDocUtils::UpdateColorSwatch(const UIDRef &swatch, const InAttributeColor &color) {
    IDataBase *db = swatch.GetDataBase();
    InterfacePtr<ISwatchColorValues> own(
        db && swatch.GetUID() != kInvalidUID
            ? static_cast<ISwatchColorValues *>(db->Instantiate(swatch.GetUID(), ISwatchColorValues::kDefaultIID))
            : nullptr);
    InterfacePtr<IDocSwatchRoster> list(in_doc_utils::QuerySwatchList(db));
    if (!own || !list)
        return 0;
    InColorData current;
    // Presets for the case where ReadSwatchColor returns 0 without touching them; the comparison
    // below needs defined values.
    double tint = InAttributeColor::kNoTint;
    int32_t property = 0;
    int16_t model = -1;
    if (const int32_t rc = ReadSwatchColor(swatch, current, tint, property, model); rc != 0)
        return rc;
    const int16_t wantedModel = color.GetColorIndex();
    // Compared exactly, without tolerance. A wanted model of -1 matches whatever model the swatch
    // has, so it alone never causes a change.
    if (current == color.GetColorData() && tint == color.GetTint() && property == color.GetColorReference() &&
        (model == wantedModel || wantedModel == -1))
        return 0;
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_1F0E));
    HostInterfacePtr<ISwatchColorValues> newColor(QueryHostInterface(cmd.Get(), ISwatchColorValues::kDefaultIID));
    HostInterfacePtr<ISwatchTintValues> newTint(QueryHostInterface(cmd.Get(), ISwatchTintValues::kDefaultIID));
    HostInterfacePtr<ICmdItemRefData> target(QueryHostInterface(cmd.Get(), ICmdItemRefData::kDefaultIID));
    HostInterfacePtr<IColorChangeSwitch> toggle(QueryHostInterface(cmd.Get(), IColorChangeSwitch::kDefaultIID));
    HostInterfacePtr<ISwatchColorModel> newModel(QueryHostInterface(cmd.Get(), ISwatchColorModel::kDefaultIID));
    // The command is useless with a part missing, so all of them are checked before the first
    // value is set.
    if (!cmd || !newColor || !newTint || !target || !toggle || !newModel)
        return 0;
    toggle->Set(1);
    target->Set(UIDRef(db, db->GetRootUID()));
    std::vector<double> components;
    for (int32_t i = 0; i < color.GetColorData().GetValueCount(); ++i)
        components.push_back(color.GetColorData().GetValue(i));
    newColor->SetColor(color.GetColorData().GetColorSpace(), components);
    newTint->SetTintValue(color.GetTint());
    newTint->SetTintProperty(color.GetColorReference());
    // With no model wanted, the command's own model data is left as it was created.
    if (wantedModel != -1)
        newModel->SetColorModel(wantedModel);
    cmd->SetItemList(UIDList(swatch));
    return InCmdRunner::Process(cmd.Get(), 0);
}

// Replaces type and stops of a gradient swatch while keeping its other options. An equal gradient,
// or a missing interface, ends with 0 and no command run.
int32_t InDocUtils::UpdateGradientSwatch(const UIDRef &swatch, IStyleTablesHolder *target,
                                         const InAttributeGradient &gradient) {
    IDataBase *db = swatch.GetDataBase();
    InterfacePtr<IGradientStops> own(
        db && swatch.GetUID() != kInvalidUID
            ? static_cast<IGradientStops *>(db->Instantiate(swatch.GetUID(), IGradientStops::kDefaultIID))
            : nullptr);
    InterfacePtr<ISwatchGradientOptions> options(own ? static_cast<ISwatchGradientOptions *>(db->Instantiate(
                                                           swatch.GetUID(), ISwatchGradientOptions::kDefaultIID))
                                                     : nullptr);
    if (!own || !options)
        return 0;
    InGradientData current;
    if (const int32_t rc = ReadSwatchGradient(swatch, current); rc != 0)
        return rc;
    // Spares the document a command, and FillGradient the making of stop swatches, when nothing
    // would change.
    if (current == gradient.GetGradientData())
        return 0;
    InterfacePtr<IDocSwatchRoster> list(in_doc_utils::QuerySwatchList(db));
    if (!list)
        return 0;
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_5508));
    HostInterfacePtr<IGradientStops> data(QueryHostInterface(cmd.Get(), IGradientStops::kDefaultIID));
    HostInterfacePtr<ICmdItemRefData> item(QueryHostInterface(cmd.Get(), ICmdItemRefData::kDefaultIID));
    HostInterfacePtr<ISwatchGradientOptions> newOptions(
        QueryHostInterface(cmd.Get(), ISwatchGradientOptions::kDefaultIID));
    if (!cmd || !data || !item || !newOptions)
        return 0;
    item->Set(swatch);
    int16_t first = 0, second = 0, fifth = 0;
    int32_t third = 0, fourth = 0;
    // The options are not part of the attribute. They are read from the swatch and passed on
    // unchanged, so that the command carries the swatch's present ones along with the new stops.
    options->GetGradientOptions(first, second, third, fourth, fifth);
    newOptions->SetGradientOptions(first, second, third, fourth, fifth);
    // A stop colour that can be neither found nor made would leave the swatch with stops of
    // no colour: nothing is changed and the failure is the caller's.
    if (!in_doc_utils::FillGradient(data.Get(), target, db, list.get(), gradient.GetGradientData()) &&
        gradient.GetGradientData().GetLocations().GetCount() > 0 &&
        gradient.GetGradientData().GetColors().GetCount() > 0)
        return InErr::COMMAND_FAILED;
    // Reached with all stops filled, or with a gradient whose locations or colours are empty; the
    // latter is a wanted state and no failure.
    cmd->SetItemList(UIDList(swatch));
    return InCmdRunner::Process(cmd.Get(), 0);
}

// Tells whether the database is the session's own rather than a document's. A null argument
// answers 0, also when the session has no database.
int32_t InDocUtils::IsSessionDatabase(const IDataBase *db) {
    InterfacePtr<ISessionDatabaseSource> session(static_cast<ISessionDatabaseSource *>(
        QueryHostInterface(GetExecutionContextSession(), ISessionDatabaseSource::kDefaultIID)));
    IDataBase *own = session ? session->GetDataBase() : nullptr;
    return own && own == db ? 1 : 0;
}

namespace in_doc_utils {

// The document of the handle, or the front document for a null handle; null without either.
IDataBase *DocumentOf(const IxUIDRef &doc) {
    // The front document stands in only for a null handle. A handle that is not null is taken at
    // its word, even if it leads to no database.
    if (!doc.IsNull())
        return IxUIDRefToUIDRef(doc).GetDataBase();
    IxUIDRef front;
    return InDocUtils::GetFrontDocument(front) ? IxUIDRefToUIDRef(front).GetDataBase() : nullptr;
}

// The document state from the database's root object; a null database gives a null pointer, so
// callers can pass the result of DocumentOf straight in and test once.
HostInterfacePtr<IDocumentState> DocumentData(IDataBase *db) {
    return HostInterfacePtr<IDocumentState>(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID) : nullptr);
}

// The front view of the session, whichever document it shows. For the view of one particular
// document, use DocumentFrontView.
HostInterfacePtr<ILayoutViewState> FrontView() {
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    return HostInterfacePtr<ILayoutViewState>(layout ? layout->QueryFrontViewData() : nullptr);
}

// The view of the document's front layout window (its windows are kept front first); null without one.
HostInterfacePtr<ILayoutViewState> DocumentFrontView(IDataBase *db) {
    HostInterfacePtr<IDocWindowRoster> windows(
        db ? InstantiateInterface(UIDRef(db, db->GetRootUID()), IDocWindowRoster::kDefaultIID) : nullptr);
    HostInterfacePtr<IPMUnknown> window(windows && windows->GetWindowCount() > 0 ? windows->QueryNthWindow(0)
                                                                                 : nullptr);
    return HostInterfacePtr<ILayoutViewState>(
        window ? QueryHostInterface(window.Get(), ILayoutViewState::kDefaultIID) : nullptr);
}

} // namespace in_doc_utils

// A null handle means the front document. The name is emptied first and stays empty when there is
// no document, utility or active layer.
void InDocUtils::GetActiveLayerName(ZTWString &name, const IxUIDRef &doc) {
    name = ZTWString();
    HostInterfacePtr<IDocumentState> document = in_doc_utils::DocumentData(in_doc_utils::DocumentOf(doc));
    InterfacePtr<ILayerRoutines> layers(
        static_cast<ILayerRoutines *>(UtilsBoss::QueryUtils(ILayerRoutines::kDefaultIID)));
    if (!document || !layers)
        return;
    HostInterfacePtr<IDocLayerState> layer(layers->QueryActiveLayer(document.Get()));
    if (layer)
        name = InTextUtils::ToWString(layer->GetName());
}

// Gives the spread shown in the session's front view and returns 1, or empties the handle and
// returns 0 without one. The view's shown object is not used directly: the spread belonging to it
// is asked for, and that one's reference is returned.
int32_t InDocUtils::GetCurrentSpread(IxUIDRef &spread) {
    UIDRefToIxUIDRef(spread, UIDRef());
    HostInterfacePtr<ILayoutViewState> view = in_doc_utils::FrontView();
    if (!view)
        return 0;
    HostInterfacePtr<IPMUnknown> shown(view->QueryShownSpreadObject(0));
    InterfacePtr<IViewSpreadRoutines> spreads(
        static_cast<IViewSpreadRoutines *>(UtilsBoss::QueryUtils(IViewSpreadRoutines::kDefaultIID)));
    HostInterfacePtr<IPageItemTree> object(spreads && shown ? spreads->QueryViewSpread(shown.Get()) : nullptr);
    if (!object)
        return 0;
    UIDRefToIxUIDRef(spread, GetUIDRef(object.Get()));
    return 1;
}

// Looks for the current spread among the master spreads of that spread's own database. UIDs are
// unique only within a database, so the list must come from the same one.
int32_t InDocUtils::IsMasterPageActive() {
    IxUIDRef spread;
    if (!GetCurrentSpread(spread))
        return 0;
    const UIDRef ref = IxUIDRefToUIDRef(spread);
    IDataBase *db = ref.GetDataBase();
    if (!db)
        return 0;
    HostInterfacePtr<IMasterSpreadRoster> masters(
        InstantiateInterface(UIDRef(db, db->GetRootUID()), IMasterSpreadRoster::kDefaultIID));
    for (int32_t i = 0; masters && i < masters->GetMasterSpreadCount(); ++i)
        if (masters->GetNthMasterSpreadUID(i) == ref.GetUID())
            return 1;
    return 0;
}

// Works on the given document's own front window, so the answer also holds for a document that is
// not in front. A document without a window, or an empty handle, gives 0. Here the UID of the
// shown object itself is compared with the master spreads.
int32_t InDocUtils::IsOnMasterPage(const IxUIDRef &doc) {
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    if (!db)
        return 0;
    HostInterfacePtr<ILayoutViewState> view = in_doc_utils::DocumentFrontView(db);
    HostInterfacePtr<IPMUnknown> shown(view ? view->QueryShownSpreadObject(0) : nullptr);
    if (!shown)
        return 0;
    const UID spread = GetUIDRef(shown.Get()).GetUID();
    HostInterfacePtr<IMasterSpreadRoster> masters(
        InstantiateInterface(UIDRef(db, db->GetRootUID()), IMasterSpreadRoster::kDefaultIID));
    for (int32_t i = 0; masters && i < masters->GetMasterSpreadCount(); ++i)
        if (masters->GetNthMasterSpreadUID(i) == spread)
            return 1;
    return 0;
}

// The page shown in the given document's front window, whether or not that document is the front
// one.
int32_t InDocUtils::GetDocumentCurrentPage(const IxUIDRef &doc, IxUIDRef &page) {
    UIDRefToIxUIDRef(page, UIDRef());
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    if (!db)
        return 0;
    HostInterfacePtr<ILayoutViewState> view = in_doc_utils::DocumentFrontView(db);
    const UID uid = view ? view->GetShownPageUID() : kInvalidUID;
    // The view's page UID is checked against the database before it is used, so a UID that is not
    // valid there is never handed out.
    if (uid == kInvalidUID || !db->IsValidUID(uid))
        return 0;
    UIDRefToIxUIDRef(page, UIDRef(db, uid));
    return 1;
}

// Like GetDocumentCurrentPage, but for the session's front view.
int32_t InDocUtils::GetCurrentPage(IxUIDRef &page) {
    UIDRefToIxUIDRef(page, UIDRef());
    HostInterfacePtr<ILayoutViewState> view = in_doc_utils::FrontView();
    if (!view)
        return 0;
    HostInterfacePtr<IPMUnknown> shown(view->QueryShownSpreadObject(0));
    const UID uid = view->GetShownPageUID();
    if (!shown || uid == kInvalidUID)
        return 0;
    // The view gives a bare UID; the database that makes it a full reference is taken from the
    // shown spread object.
    UIDRefToIxUIDRef(page, UIDRef(GetDataBase(shown.Get()), uid));
    return 1;
}

// Builds a command aimed at the front view and returns 1 only if it ran without an error. A
// missing view, page interface or command part gives 0 before anything has run.
int32_t InDocUtils::ShowPage(const IxUIDRef &page) {
    const UIDRef ref = IxUIDRefToUIDRef(page);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<ILayoutViewState> view = in_doc_utils::FrontView();
    if (!db || !view)
        return 0;
    const UIDRef document(db, db->GetRootUID());
    HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(ref, IPageItemTree::kDefaultIID));
    HostInterfacePtr<IItemBoundsSpace> geometry(InstantiateInterface(ref, IItemBoundsSpace::kDefaultIID));
    if (!hierarchy || !geometry)
        return 0;
    const UID spread = hierarchy->GetSpreadUID();
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_53A));
    HostInterfacePtr<ICmdViewTarget> target(QueryHostInterface(cmd.Get(), ICmdViewTarget::kDefaultIID));
    HostInterfacePtr<IBooleanValue> flag(QueryHostInterface(cmd.Get(), IBooleanValue::kDefaultIID));
    HostInterfacePtr<ICmdItemRefData> item(QueryHostInterface(cmd.Get(), ICmdItemRefData::kDefaultIID));
    if (!cmd || !target || !flag || !item)
        return 0;
    // The command's item is the spread that holds the page; the page itself comes in through its
    // geometry, set below.
    cmd->SetItemList(UIDList(UIDRef(db, spread)));
    target->Set(document, view.Get());
    flag->Set(1);
    item->SetGeometry(geometry.Get());
    return InCmdRunner::Process(cmd.Get(), 0) == 0 ? 1 : 0;
}

// The handle decides which document is asked; the front document is used only when the handle is
// null. The answer is 0 without a document too.
int32_t InDocUtils::IsFrontDocDirty(const IxUIDRef &doc) {
    HostInterfacePtr<IDocumentState> document = in_doc_utils::DocumentData(in_doc_utils::DocumentOf(doc));
    return document && document->IsModified() ? 1 : 0;
}

void InDocUtils::SetFrontDocDirty(const IxUIDRef &doc, int16_t flag) {
    HostInterfacePtr<IDocumentState> document = in_doc_utils::DocumentData(in_doc_utils::DocumentOf(doc));
    if (!document)
        return;
    // Opens a command sequence around the change. The flag is set even when no sequence could be
    // begun; only the closing call depends on it.
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    // Brings any non-zero value down to 1.
    document->SetModified(flag != 0 ? 1 : 0);
    if (sequence)
        ZTDiscard(CmdUtils::EndCommandSequence(sequence), "the flag is set; closing the undo step changes none of it");
}

// Applies the host's document utility to the given document, or to the front one for a null
// handle; without either, or without the utility, nothing happens.
void InDocUtils::ApplyDocUtility(const IxUIDRef &doc) {
    HostInterfacePtr<IDocumentState> document = in_doc_utils::DocumentData(in_doc_utils::DocumentOf(doc));
    InterfacePtr<IDocumentRoutines> utility(
        static_cast<IDocumentRoutines *>(UtilsBoss::QueryUtils(IDocumentRoutines::kDefaultIID)));
    if (document && utility)
        utility->ApplyToDocument(document.Get());
}

// The first entry alone picks the document, so a list is expected to hold items of one document.
// An empty list does nothing, and the result is 0 in each case.
int32_t InDocUtils::ApplyDocUtilityToItems(const IxUIDRefList &items) {
    const IxUIDRef *first = items.GetCount() > 0 ? items.GetAt(0) : nullptr;
    IDataBase *db = first ? IxUIDRefToUIDRef(*first).GetDataBase() : nullptr;
    // The item's handle is turned into a document handle: same database, but the root UID in place
    // of the item's.
    if (db)
        ApplyDocUtility(IxUIDRef(first->GetDatabase(), static_cast<int64_t>(db->GetRootUID())));
    return 0;
}

// Counts the spreads of the given document, or of the front one for a null handle; 0 also stands
// for no document.
int32_t InDocUtils::GetSpreadCount(const IxUIDRef &doc) {
    IDataBase *db = in_doc_utils::DocumentOf(doc);
    HostInterfacePtr<IDocSpreadRoster> spreads(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocSpreadRoster::kDefaultIID) : nullptr);
    return spreads ? spreads->GetSpreadCount() : 0;
}

// The document argument is not used: the items tested are the layout's current targets. The first
// non-zero answer ends the search, so with answers 0, 3 and 1 the result is 3 and the third item
// is never asked.
int32_t InDocUtils::TestFrontItems(const IxUIDRef &) {
    UIDList items;
    if (!InLayoutUtils::GetLayoutTargetItems(items))
        return 0;
    InterfacePtr<IDocumentRoutines> utility(
        static_cast<IDocumentRoutines *>(UtilsBoss::QueryUtils(IDocumentRoutines::kDefaultIID)));
    for (int32_t i = 0; utility && i < items.Length(); ++i) {
        const int16_t answer = utility->TestItem(items.GetDataBase(), items.At(i));
        if (answer != 0)
            return answer;
    }
    return 0;
}

// Collects the functions that the event code calls back into. The braces clear the table first, so
// an entry not assigned here does not hold a random address.
IxEventHostRoutines InDocEventHostRoutines() {
    IxEventHostRoutines routines{};
    routines.getFrontDocument = &InDocUtils::GetFrontDocument;
    routines.isDocRecovered = &InDocUtils::IsDocRecovered;
    routines.testActiveContext = &InPaletteUtils::TestActiveContext;
    return routines;
}
