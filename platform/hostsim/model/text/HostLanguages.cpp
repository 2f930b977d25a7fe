/*
 * Offers languages by name from two lists behind the same interface: a constant table for the
 * session and a saved list of UIDs on the document root. LanguageData is the common carrier: it is
 * the object behind each document entry, the result of a session lookup and the input of the copy
 * command. The command takes the language from its own data interface and the document from its
 * item list, then looks the name up before adding. Adding creates the language object first and
 * lists its UID afterwards.
 */
#include "platform/hostsim/model/text/HostLanguages.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace host_languages {

constexpr ClassID kLanguageClass = hostid::kClass_7F1366;

struct SessionLanguage {
    const char16_t *name;
    int16_t id;
};
// The place in this table matters: the session list hands out index + 1 as the language's UID, so
// a new order changes those numbers.
constexpr SessionLanguage kSessionLanguages[] = {
    {u"English: USA", 0x409}, {u"German: 2006 Reform", 0x407}, {u"French", 0x40C}, {u"[No Language]", 0}};

class LanguageData final : public CPMUnknown<ILanguageDescription> {
public:
    using CPMUnknown::CPMUnknown;
    PMString GetLanguageName() const override { return PMString(fName, PMString::kNoTranslate); }
    int16_t GetLanguageID() const override { return fId; }
    // Reads the other language through its interface, so the source may be any implementation.
    // Null changes nothing and does not mark the object dirty.
    void SetLanguageFrom(const ILanguageDescription *language) override {
        if (!language)
            return;
        PreDirty();
        fName = language->GetLanguageName().GetUTF16();
        fId = language->GetLanguageID();
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        // The temporary starts with the current name, so one path serves both directions: saving
        // sends it and assigns the same text back, loading replaces it.
        PMString text(fName);
        s.XferString(text);
        fName = text.GetUTF16();
        s.XferInt16(fId);
    }
    std::u16string fName;
    int16_t fId = 0;
};

class DocumentLanguageList final : public CPMUnknown<ILanguageRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t CountLanguages() const override { return static_cast<int32_t>(fLanguages.size()); }
    // Walks the list in order and returns the first exact match of the UTF-16 text, so upper and
    // lower case differ. An entry whose data cannot be reached is passed over.
    UID FindLanguage(const PMString &name) const override {
        for (const UID uid : fLanguages)
            if (auto *data = ImplAt<LanguageData>(DataBase(), uid, ILanguageDescription::kDefaultIID);
                data && data->fName == name.GetUTF16())
                return uid;
        return kInvalidUID;
    }
    ILanguageDescription *QueryLanguage(const PMString &name) const override {
        const UID uid = FindLanguage(name);
        return uid != kInvalidUID ? static_cast<ILanguageDescription *>(
                                        DataBase()->Instantiate(uid, ILanguageDescription::kDefaultIID))
                                  : nullptr;
    }
    // Does not look for a language of the same name; CopyLanguageCommand does that before calling,
    // while HostLanguages::AddLanguage does not.
    UID Add(const ILanguageDescription &from) {
        IDataBase *db = DataBase();
        const UID uid = db ? db->NewUID(kLanguageClass) : kInvalidUID;
        auto *data = uid != kInvalidUID ? ImplAt<LanguageData>(db, uid, ILanguageDescription::kDefaultIID) : nullptr;
        if (!data)
            return kInvalidUID;
        // Name and ID are filled in before the UID joins the list, so the list does not gain an
        // entry that is still blank.
        data->SetLanguageFrom(&from);
        PreDirty();
        fLanguages.push_back(uid);
        return uid;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = CountLanguages();
        s.XferCount(n, 4);
        // When loading, the list is first sized with placeholders so that the loop below can fill
        // them: a count of 3 makes three slots and reads three references. When saving, the same
        // loop writes the existing ones.
        if (s.IsReading())
            fLanguages.assign(static_cast<size_t>(n), kInvalidUID);
        for (UID &u : fLanguages)
            s.XferReference(u);
    }

private:
    // The cast is unchecked, so this list must sit on a HostObject.
    IDataBase *DataBase() const { return static_cast<HostObject *>(GetBoss())->GetDataBase(); }
    std::vector<UID> fLanguages;
};

// The list lives on the document's root object; null without a document.
DocumentLanguageList *ListOf(IDataBase *db) {
    return db ? ImplAt<DocumentLanguageList>(db, db->GetRootUID(), ILanguageRoster::kDefaultIID) : nullptr;
}

class SessionLanguageList final : public CPMUnknown<ILanguageRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t CountLanguages() const override { return static_cast<int32_t>(std::size(kSessionLanguages)); }
    // The result is a place in the table, not a UID in any database: "French" at index 2 gives 3.
    // QueryLanguage subtracts the 1 again.
    UID FindLanguage(const PMString &name) const override {
        for (size_t i = 0; i < std::size(kSessionLanguages); ++i)
            if (name.GetUTF16() == kSessionLanguages[i].name)
                return static_cast<UID>(i + 1);
        return kInvalidUID;
    }
    ILanguageDescription *QueryLanguage(const PMString &name) const override {
        const UID place = FindLanguage(name);
        if (place == kInvalidUID)
            return nullptr;
        HostRuntime &rt = HostRuntime::Get();
        std::string error;
        // Made with no database and no UID, so each query returns a fresh object that belongs to
        // no document.
        HostObject *object =
            HostObject::Make(kLanguageClass, nullptr, kInvalidUID, rt.Classes(), rt.Implementations(), error);
        if (!object)
            return nullptr;
        // This reference keeps the object alive while its interface is asked for. After Release,
        // face alone holds it, and forget passes that hold on to the caller.
        object->AddRef();
        InterfacePtr<ILanguageDescription> face(object, ILanguageDescription::kDefaultIID);
        object->Release();
        // The cast also covers a null face, in which case null is returned.
        if (auto *data = dynamic_cast<LanguageData *>(face.get())) {
            data->fName = kSessionLanguages[place - 1].name;
            data->fId = kSessionLanguages[place - 1].id;
        }
        return face.forget();
    }
};

// Do returns nothing, so a failure reaches the caller through the global error code.
void LanguageFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// Copies its language into the document of the item list; a language of that name already there
// is kept as it is.
class CopyLanguageCommand final : public Command {
public:
    explicit CopyLanguageCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        DocumentLanguageList *list = ListOf(GetItemListReference(0).GetDataBase());
        InterfacePtr<ILanguageDescription> data(GetBoss(), ILanguageDescription::kDefaultIID);
        if (!list || !data || data->GetLanguageName().GetUTF16().empty()) {
            LanguageFail("no language to copy or no document to take it");
            return;
        }
        // A language already present counts as success, so no error is set and running the command
        // twice adds one entry.
        if (list->FindLanguage(data->GetLanguageName()) != kInvalidUID)
            return;
        if (list->Add(*data) == kInvalidUID)
            LanguageFail("the language could not be made");
    }
};

} // namespace host_languages

UID HostLanguages::AddLanguage(IDataBase *document, const std::u16string &name, int16_t id) {
    host_languages::DocumentLanguageList *list = host_languages::ListOf(document);
    if (!list)
        return kInvalidUID;
    // A temporary carrier without a boss. Its fields are set directly because SetLanguageFrom
    // would call PreDirty on it; Add only reads from it.
    host_languages::LanguageData from(nullptr);
    from.fName = name;
    from.fId = id;
    return list->Add(from);
}

void RegisterLanguageImplementations(ImplementationTable &table) {
    using namespace host_languages;
    table.Add(MakeFactoryRecord<LanguageData, ILanguageDescription>(hostid::kImpl_7F1367, "LanguageData"), 0);
    table.Add(MakeFactoryRecord<DocumentLanguageList, ILanguageRoster>(hostid::kImpl_7F1368, "DocumentLanguageList"),
              0);
    table.Add(MakeFactoryRecord<SessionLanguageList, ILanguageRoster>(hostid::kImpl_7F1369, "SessionLanguageList"), 0);
    table.Add(MakeFactoryRecord<CopyLanguageCommand, ICommand>(hostid::kImpl_7F136A, "CopyLanguageCommand"), 0);
}

} // namespace hostsim
