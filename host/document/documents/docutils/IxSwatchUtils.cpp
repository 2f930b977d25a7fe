#include "host/document/documents/docutils/IxSwatchUtils.h"

#include <vector>

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/IxColorInImpl.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/sys/Memory.h"

namespace ix_swatch_utils {

// The swatch utilities and the swatch list of the database the document handle leads to: the
// document's own, else the session workspace's (the application's swatches).
struct Source {
    IDataBase *db = nullptr;
    InterfacePtr<ISwatchRoutines> utils;
    InterfacePtr<IDocSwatchRoster> list;

    explicit Source(const IxUIDRef &document) {
        utils = InterfacePtr<ISwatchRoutines>(
            static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
        const UIDRef ref = IxUIDRefToUIDRef(document);
        if (ref.GetDataBase() && ref.GetUID() != kInvalidUID) {
            InterfacePtr<IDocumentState> doc(static_cast<IDocumentState *>(
                ref.GetDataBase()->Instantiate(ref.GetUID(), IDocumentState::kDefaultIID)));
            if (doc)
                db = ref.GetDataBase();
        }
        if (!db) {
            InterfacePtr<ISessionAppAccess> session(static_cast<ISessionAppAccess *>(
                QueryHostInterface(GetExecutionContextSession(), ISessionAppAccess::kDefaultIID)));
            InterfacePtr<IPMUnknown> workspace(session ? session->QueryWorkspace() : nullptr);
            db = workspace ? ::GetDataBase(workspace.get()) : nullptr;
        }
        if (db && utils)
            list = InterfacePtr<IDocSwatchRoster>(utils->QuerySwatchList(db));
    }
    bool IsReady() const { return db && utils && list; }
    ZTWString NameOf(UID swatch) const {
        PMString name;
        utils->GetSwatchName(name, db, swatch);
        return InTextUtils::ToWString(name);
    }
};

struct DisplayName {
    const char16_t *host;
    int32_t text;
    const char16_t *english;
};

// The built-in swatches as the user sees them.
constexpr DisplayName kDisplayNames[] = {
    {u"Black", 0x170002, u"[Black]"},
    {u"None", 0x170003, u"[None]"},
    {u"Paper", 0x170004, u"[Paper]"},
    {u"Registration", 0x170005, u"[Registration]"},
};

// The process inks are no swatches the user picks.
constexpr const char16_t *kHidden[] = {u"Cyan", u"Magenta", u"Yellow"};

// False for a hidden ink; else the text the user sees for the host name.
bool ToDisplay(const ZTWString &host, ZTWString &display) {
    for (const char16_t *hidden : kHidden)
        if (host == ZTWString(hidden))
            return false;
    for (const DisplayName &d : kDisplayNames) {
        if (host != ZTWString(d.host))
            continue;
        GetTextById(display, d.text);
        if (display.IsEmpty())
            display = d.english;
        return true;
    }
    display = host;
    return true;
}

// The colour attribute of the swatch read for a fill; null (and 0) for no colour.
int32_t ReadFill(const IxUIDRef &swatch, IxAttribute *&attribute) {
    return InDocUtils::ReadSwatch(IxUIDRefToUIDRef(swatch), attribute, InGraphicAttribute::kFillColor);
}

} // namespace ix_swatch_utils

int32_t IxSwatchUtils::GetSwatchList(const IxUIDRef &document, IxUIDRefList &swatches) {
    swatches.SetSize(0);
    const ix_swatch_utils::Source source(document);
    if (!source.IsReady())
        return 0;
    for (int32_t i = 0; i < source.list->CountSwatches(); ++i) {
        if (const int32_t rc = swatches.Add(UIDRefToIxUIDRef(UIDRef(source.db, source.list->GetNthSwatch(i))));
            rc != 0) {
            swatches.SetSize(0);
            return rc;
        }
    }
    return 0;
}

int32_t IxSwatchUtils::GetSwatchNames(const IxUIDRef &document, LBArray2 &displayNames, LBArray2 *hostNames) {
    displayNames.Clear();
    if (hostNames)
        hostNames->Clear();
    const ix_swatch_utils::Source source(document);
    if (!source.IsReady())
        return 0;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < source.list->CountSwatches(); ++i) {
        const ZTWString host = source.NameOf(source.list->GetNthSwatch(i));
        ZTWString display;
        if (!ix_swatch_utils::ToDisplay(host, display))
            continue;
        rc = displayNames.Add(display, i);
        if (rc == 0 && hostNames)
            rc = hostNames->Add(host, i);
    }
    if (rc == 0)
        rc = displayNames.SortByText(1);
    return rc;
}

ZTWString IxSwatchUtils::GetSwatchName(const IxUIDRef &document, const IxUIDRef &swatch) {
    const ix_swatch_utils::Source source(document);
    if (!source.IsReady())
        return ZTWString();
    return source.NameOf(IxUIDRefToUIDRef(swatch).GetUID());
}

IxUIDRef IxSwatchUtils::GetListedSwatch(const IxUIDRef &document, ZTWString &name) {
    name = ZTWString();
    const ix_swatch_utils::Source source(document);
    const UID listed = source.IsReady() ? source.list->GetDesignatedSwatch() : kInvalidUID;
    if (listed == kInvalidUID)
        return IxUIDRef();
    name = source.NameOf(listed);
    return UIDRefToIxUIDRef(UIDRef(source.db, listed));
}

int32_t IxSwatchUtils::GetSwatchRGB(const IxUIDRef &document, const ZTWString &name, IxRgbColor &color) {
    color.Reset();
    const ix_swatch_utils::Source source(document);
    if (!source.IsReady())
        return 0;
    UID found = kInvalidUID;
    for (int32_t i = 0; found == kInvalidUID && i < source.list->CountSwatches(); ++i) {
        const UID swatch = source.list->GetNthSwatch(i);
        if (source.NameOf(swatch) == name)
            found = swatch;
    }
    if (found == kInvalidUID)
        return 0;
    // This host's class of plain colour swatches; gradients keep the initial colour.
    if (source.db->GetClass(found) != hostid::kClass_7F00B1)
        return 1;
    InterfacePtr<ISwatchColorValues> values(
        static_cast<ISwatchColorValues *>(source.db->Instantiate(found, ISwatchColorValues::kDefaultIID)));
    if (!values)
        return 1;
    std::vector<double> c = values->GetComponents();
    c.resize(4, 0.0);
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    if (values->GetColorSpace() == 5) {
        r = c[0];
        g = c[1];
        b = c[2];
    } else if (values->GetColorSpace() == 6) {
        r = g = b = 0.0;
        InterfacePtr<IColorConvertRoutines> convert(
            static_cast<IColorConvertRoutines *>(UtilsBoss::QueryUtils(IColorConvertRoutines::kDefaultIID)));
        if (c[3] != 1.0 && convert)
            convert->ConvertCMYKToRGB(c[0], c[1], c[2], c[3], r, g, b);
    }
    color.SetRed(r);
    color.SetGreen(g);
    color.SetBlue(b);
    return 1;
}

void IxSwatchUtils::GetColorText(const IxColor &color, int32_t, ZTWString &text) {
    const IxColorInImpl *impl = IxColorInImpl::Of(color);
    text = impl ? impl->GetDisplayName() : ZTWString();
}

int32_t IxSwatchUtils::ApplySwatchColor(const IxUIDRef &, const IxUIDRef &swatch, const IxUIDRef &item) {
    IxAttribute *attribute = nullptr;
    int32_t rc = ix_swatch_utils::ReadFill(swatch, attribute);
    const UIDRef target = IxUIDRefToUIDRef(item);
    InterfacePtr<IDocSwatchRoster> list(
        target.GetDataBase() ? static_cast<IDocSwatchRoster *>(target.GetDataBase()->Instantiate(
                                   target.GetDataBase()->GetRootUID(), IDocSwatchRoster::kDefaultIID))
                             : nullptr);
    const bool toSwatch = list && list->GetSwatchPosition(target.GetUID()) >= 0;
    if (rc == 0 && attribute && toSwatch) {
        // A swatch takes the colour itself; its name stays.
        if (attribute->GetType() == IxAttributeType::Color)
            rc = InDocUtils::UpdateColorSwatch(target, *static_cast<InAttributeColor *>(attribute));
    } else if (rc == 0 && attribute) {
        if (attribute->GetType() == IxAttributeType::Color)
            rc = InDocUtils::ApplyColorAttribute(item, *attribute);
        else if (attribute->GetType() == IxAttributeType::Gradient)
            rc = InDocUtils::ApplyGradientAttribute(item, IxUIDRefToUIDRef(swatch), *attribute);
    }
    psys::Delete(attribute);
    return rc;
}

int32_t IxSwatchUtils::DeleteSwatch(const IxUIDRef &, const IxUIDRef &swatch, const IxUIDRef &replacement) {
    const UIDRef gone = IxUIDRefToUIDRef(swatch), kept = IxUIDRefToUIDRef(replacement);
    if (!gone.GetDataBase() || gone.GetDataBase() != kept.GetDataBase())
        return InErr::UNKNOWN_ERROR;
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_7F00B6));
    HostInterfacePtr<ICmdItemRefData> target(QueryHostInterface(cmd.Get(), ICmdItemRefData::kDefaultIID));
    if (!cmd || !target)
        return InErr::UNKNOWN_ERROR;
    target->Set(kept);
    cmd->SetItemList(UIDList(gone));
    return InCmdRunner::Process(cmd.Get(), 0);
}

int32_t IxSwatchUtils::DuplicateSwatch(const IxUIDRef &, const IxUIDRef &swatch, const ZTWString &name,
                                       IxUIDRef &copy) {
    copy.Clear();
    if (name.IsEmpty())
        return 0;
    IxAttribute *attribute = nullptr;
    const int32_t rc = ix_swatch_utils::ReadFill(swatch, attribute);
    const UIDRef from = IxUIDRefToUIDRef(swatch);
    IDataBase *db = from.GetDataBase();
    if (rc != 0 || !attribute || !db) {
        psys::Delete(attribute);
        return rc;
    }
    InterfacePtr<ISwatchRoutines> utils(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
    if (attribute->GetType() == IxAttributeType::Color) {
        auto *color = static_cast<InAttributeColor *>(attribute);
        // The document's Black has no colour of its own to copy: the copy is a rich black.
        if (utils && from.GetUID() == utils->GetBlackSwatch(db)) {
            InColorData rich;
            rich.SetColorSpace(InColorData::kSpaceCMYK);
            for (int32_t i = 0; i < 4; ++i)
                ZTDiscard(rich.AddValue(1.0), "without memory the colour has fewer channels");
            color->SetColorData(rich);
            color->SetTint(-1.0);
        }
        color->SetName(name);
    } else if (attribute->GetType() == IxAttributeType::Gradient) {
        static_cast<InAttributeGradient *>(attribute)->SetName(name);
    }
    InterfacePtr<IDocumentState> doc(
        static_cast<IDocumentState *>(db->Instantiate(db->GetRootUID(), IDocumentState::kDefaultIID)));
    const UIDRef workspace = doc ? doc->GetDocumentRef() : UIDRef();
    InterfacePtr<IStyleTablesHolder> target(
        workspace.GetDataBase() ? static_cast<IStyleTablesHolder *>(workspace.GetDataBase()->Instantiate(
                                      workspace.GetUID(), IStyleTablesHolder::kDefaultIID))
                                : nullptr);
    UID made = kInvalidUID;
    (void)InDocUtils::GetSwatchAttribute(made, *attribute, db, target.get(), 0, 0, nullptr, nullptr);
    psys::Delete(attribute);
    if (made != kInvalidUID)
        UIDRefToIxUIDRef(copy, UIDRef(db, made));
    return 0;
}

int32_t IxSwatchUtils::ApplySwatch(const IxUIDRefList &items, const IxUIDRef &swatch, const IxUIDRef &) {
    const UIDRef ref = IxUIDRefToUIDRef(swatch);
    InterfacePtr<ISwatchRoutines> utils(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
    if (!utils)
        return 0;
    UIDList list(items.GetCount() > 0 ? IxUIDRefToUIDRef(*items.GetAt(0)).GetDataBase() : ref.GetDataBase());
    for (int32_t i = 0; i < items.GetCount(); ++i)
        list.Append(IxUIDRefToUIDRef(*items.GetAt(i)).GetUID());
    utils->ApplySwatchToItems(list, ref.GetUID());
    return 0;
}
