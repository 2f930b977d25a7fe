/*
 * Keeps a document's font families as stored objects listed on its root, and answers font queries
 * from that list. FontFamilyList finds, adds and removes families, DocumentFontMgr turns a listed
 * name into a font object, and HostFonts lets other code add a family or change its status. A font
 * is made only for a name already on the list, so a family has to be added, by FindFamily or an
 * adding call, before it can be queried.
 */
#include "platform/hostsim/model/text/HostFonts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/text/FontResolver.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/Session.h"

namespace hostsim {

namespace host_fonts {

constexpr ClassID kFamilyClass = hostid::kClass_7F1360;
constexpr ClassID kFontClass = hostid::kClass_7F1361;

class FontFamilyName final : public CPMUnknown<IFontFamilyDescription> {
public:
    using CPMUnknown::CPMUnknown;
    void GetFamilyName(PMString &name) const override { name.SetString(fName); }
    // Serves both reading and writing, so the order, name and then status, is the stored format.
    // On reading, XferString replaces the text and the new name is copied back into fName.
    void ReadWrite(IPMStream &s, ImplementationID) {
        PMString text(fName);
        s.XferString(text);
        fName = text.GetUTF16();
        s.XferInt32(fStatus);
    }
    std::u16string fName;
    int32_t fStatus = 0;
};

// Folds ASCII letters only, whatever the locale: "ÉTUDE Sans" becomes "Étude sans", with the
// accented capital left as it is.
std::u16string Folded(std::u16string text) {
    for (char16_t &c : text)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return text;
}

class FontFamilyList final : public CPMUnknown<IFontFamilyRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t CountFamilies() const override { return static_cast<int32_t>(fFamilies.size()); }
    // An index outside the list gives kInvalidUID, so callers may probe without checking the
    // count.
    UID GetFamilyUID(int32_t index) const override {
        return index >= 0 && index < CountFamilies() ? fFamilies[static_cast<size_t>(index)] : kInvalidUID;
    }
    // Looks through the document's list first, where the earliest match wins; a nonzero inexact
    // ignores ASCII case. The style argument plays no part. A name not listed is added if the
    // system has the family, so this const lookup can change the document, hence the cast below.
    UID FindFamily(const PMString &family, const PMString &, int32_t inexact) const override {
        const std::u16string wanted = inexact ? Folded(family.GetUTF16()) : family.GetUTF16();
        for (const UID uid : fFamilies) {
            auto *name = ImplAt<FontFamilyName>(DataBase(), uid, IFontFamilyDescription::kDefaultIID);
            if (name && (inexact ? Folded(name->fName) : name->fName) == wanted)
                return uid;
        }
        // As on a desktop, every family installed on the system is the document's to use: it joins
        // the list when a text first asks for it.
        if (!FontResolver::OfSession().HasFamily(family.GetUTF8String()))
            return kInvalidUID;
        return const_cast<FontFamilyList *>(this)->Add(family.GetUTF16(), 0x2);
    }
    // Does not look for the name first: one added twice takes two places, and lookups by name give
    // the earlier. The list grows only after the family object is found and filled, so a failure
    // returns kInvalidUID with the list unchanged. PreDirty comes before the fields change, as in
    // RemoveFamily and SetFamilyStatus.
    UID Add(const std::u16string &name, int32_t status) {
        IDataBase *db = DataBase();
        const UID uid = db ? db->NewUID(kFamilyClass) : kInvalidUID;
        auto *family =
            uid != kInvalidUID ? ImplAt<FontFamilyName>(db, uid, IFontFamilyDescription::kDefaultIID) : nullptr;
        if (!family)
            return kInvalidUID;
        family->PreDirty();
        family->fName = name;
        family->fStatus = status;
        PreDirty();
        fFamilies.push_back(uid);
        return uid;
    }
    // Takes the family off the list but does not delete its object. Later families move down one:
    // after B leaves A, B, C, index 1 gives C. An unlisted UID is ignored.
    void RemoveFamily(UID family) override {
        const auto it = std::find(fFamilies.begin(), fFamilies.end(), family);
        if (it == fFamilies.end())
            return;
        PreDirty();
        fFamilies.erase(it);
    }
    // Adds the family whether or not the session's font manager knows it; the answer only picks
    // the status. With no manager, no font or bit 0x1 clear, the status is 0x10, otherwise 0x2.
    UID AddFamilyByName(const PMString &name) override {
        InterfacePtr<IFontMgr> session(GetExecutionContextSession(), IFontMgr::kDefaultIID);
        InterfacePtr<IPMFont> font(session ? session->QueryFontScaled(name, 2.0, 0.7, 0) : nullptr);
        const int32_t status = font && (font->GetFontStatus() & 0x1) != 0 ? 0x2 : 0x10;
        return Add(name.GetUTF16(), status);
    }
    // The family of exactly that name.
    FontFamilyName *Exact(const std::u16string &name) const {
        for (const UID uid : fFamilies)
            if (auto *family = ImplAt<FontFamilyName>(DataBase(), uid, IFontFamilyDescription::kDefaultIID);
                family && family->fName == name)
                return family;
        return nullptr;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = CountFamilies();
        s.XferCount(n, 4);
        // On reading, the list is first sized to the stored count, so that the same loop fills the
        // slots on reading and writes them out on writing.
        if (s.IsReading())
            fFamilies.assign(static_cast<size_t>(n), kInvalidUID);
        for (UID &u : fFamilies)
            s.XferReference(u);
    }
    IDataBase *DataBase() const { return static_cast<HostObject *>(GetBoss())->GetDataBase(); }

private:
    std::vector<UID> fFamilies;
};

// The list lives on the document's root object. Callers must expect null, for want of either a
// document or a list.
FontFamilyList *ListOf(IDataBase *db) {
    return db ? ImplAt<FontFamilyList>(db, db->GetRootUID(), IFontFamilyRoster::kDefaultIID) : nullptr;
}

// A passing copy of a family's name and status, filled in by DocumentFontMgr::Make. A later change
// to the family does not reach fonts already handed out.
class DocumentFontFace final : public CPMUnknown<IPMFont> {
public:
    using CPMUnknown::CPMUnknown;
    PMString GetFontName() const override { return PMString(fName, PMString::kNoTranslate); }
    int32_t GetStyle() const override { return fStyle; }
    int32_t GetFontStatus() const override { return fStatus; }
    PMString GetFaceName() const override { return PMString(fFace, PMString::kNoTranslate); }
    std::u16string fName;
    std::u16string fFace;
    int32_t fStyle = 0;
    int32_t fStatus = 0;
};

class DocumentFontMgr final : public CPMUnknown<IFontMgr> {
public:
    using CPMUnknown::CPMUnknown;
    // The sizes are ignored here and in the other queries; this one also has no style to pass on
    // and uses 0.
    IPMFont *QueryFontScaled(const PMString &name, double, double, int32_t) const override { return Make(name, 0); }
    IPMFont *QueryFont(const PMString &name, int32_t style, int32_t, double, int32_t) const override {
        return Make(name, style);
    }
    IPMFont *QueryFontStyled(const PMString &name, double, int32_t style, int32_t) const override {
        return Make(name, style);
    }
    // A document's family has one face.
    int32_t GetNumFontFamilies() const override {
        FontFamilyList *list = ListOf(static_cast<HostObject *>(GetBoss())->GetDataBase());
        return list ? list->CountFamilies() : 0;
    }
    PMString GetFontFamilyName(int32_t family) const override {
        const FontFamilyName *f = FamilyAt(family);
        return f ? PMString(f->fName, PMString::kNoTranslate) : PMString();
    }
    int32_t GetNumFaces(int32_t family) const override { return FamilyAt(family) ? 1 : 0; }
    IPMFont *QueryFace(int32_t family, int32_t face, int32_t style, double, int32_t) const override {
        const FontFamilyName *f = FamilyAt(family);
        if (!f || face != 0)
            return nullptr;
        IPMFont *font = Make(PMString(f->fName, PMString::kNoTranslate), style);
        // The face name is set only on this path, so fonts from the other queries have an empty
        // one. The cast of a null font gives null, and the null is returned.
        if (auto *d = dynamic_cast<DocumentFontFace *>(font))
            d->fFace = u"Regular";
        return font;
    }

private:
    // Turns an index into the stored family, or null when it is out of range. GetNumFaces,
    // GetFontFamilyName and QueryFace rely on that null for their 0, empty and null answers.
    const FontFamilyName *FamilyAt(int32_t index) const {
        FontFamilyList *list = ListOf(static_cast<HostObject *>(GetBoss())->GetDataBase());
        if (!list || index < 0 || index >= list->CountFamilies())
            return nullptr;
        IDataBase *db = static_cast<HostObject *>(GetBoss())->GetDataBase();
        return ImplAt<FontFamilyName>(db, list->GetFamilyUID(index), IFontFamilyDescription::kDefaultIID);
    }

    // A font answers only for a family of the document's own list.
    IPMFont *Make(const PMString &name, int32_t style) const {
        FontFamilyList *list = ListOf(static_cast<HostObject *>(GetBoss())->GetDataBase());
        const FontFamilyName *family = list ? list->Exact(name.GetUTF16()) : nullptr;
        if (!family)
            return nullptr;
        HostRuntime &rt = HostRuntime::Get();
        std::string error;
        // The font object is made with no database and no UID, so it is not part of the document.
        HostObject *object =
            HostObject::Make(kFontClass, nullptr, kInvalidUID, rt.Classes(), rt.Implementations(), error);
        if (!object)
            return nullptr;
        // This reference keeps the object alive until the smart pointer holds its own; forget then
        // hands that one to the caller, who must release it.
        object->AddRef();
        InterfacePtr<IPMFont> face(object, IPMFont::kDefaultIID);
        object->Release();
        if (auto *f = dynamic_cast<DocumentFontFace *>(face.get())) {
            f->fName = family->fName;
            f->fStyle = style;
            f->fStatus = family->fStatus;
        }
        return face.forget();
    }
};

} // namespace host_fonts

UID HostFonts::AddFamily(IDataBase *document, const std::u16string &name, int32_t status) {
    host_fonts::FontFamilyList *list = host_fonts::ListOf(document);
    return list ? list->Add(name, status) : kInvalidUID;
}

// Checks the class of the object but not its place on the list, so a family taken off the list can
// still be changed. Returns false, with nothing altered, when the UID is not a family of this
// document.
bool HostFonts::SetFamilyStatus(IDataBase *document, UID family, int32_t status) {
    if (!document || family == kInvalidUID || document->GetClass(family) != host_fonts::kFamilyClass)
        return false;
    auto *name = ImplAt<host_fonts::FontFamilyName>(document, family, IFontFamilyDescription::kDefaultIID);
    if (!name)
        return false;
    name->PreDirty();
    name->fStatus = status;
    return true;
}

void RegisterFontImplementations(ImplementationTable &table) {
    using namespace host_fonts;
    table.Add(MakeFactoryRecord<FontFamilyName, IFontFamilyDescription>(hostid::kImpl_7F1362, "FontFamilyName"), 0);
    table.Add(MakeFactoryRecord<DocumentFontFace, IPMFont>(hostid::kImpl_7F1363, "DocumentFontFace"), 0);
    table.Add(MakeFactoryRecord<FontFamilyList, IFontFamilyRoster>(hostid::kImpl_7F1364, "FontFamilyList"), 0);
    table.Add(MakeFactoryRecord<DocumentFontMgr, IFontMgr>(hostid::kImpl_7F1365, "DocumentFontMgr"), 0);
}

} // namespace hostsim
