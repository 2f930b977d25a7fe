/*
 * Builds, reads, writes and applies the configuration that says which palettes, buttons and list
 * columns are visible. FillPaletteSetConfig derives default entries from the windows in the window
 * manager, and ReadPaletteSet lays the stored file over them. ApplyConfigToControls and
 * ApplyVisibility then carry the result to a window's controls by enabling or showing them.
 * Entries are allocated here and belong to the set once it has accepted them; a failed add leaves
 * them to be deleted here.
 */
#include "ix/window/IxPalleteUtils.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxEventHostRoutines.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPaletteSetConfigReadDriver.h"
#include "ix/core/IxPaletteSetConfigXMLHandler.h"
#include "ix/core/IxPaletteSetConfigXMLWriteDriver.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxViewConfig.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/sys/FileSystem.h"

#include <new>
#include <string>

const ZTWString kPaletteSetFileName(u"Default_Palette_Set.xml");

namespace ix_pallete_utils {

// The text of the id without the "&" that marks a mnemonic in host titles.
ZTWString TextWithoutAmpersands(int32_t textId) {
    ZTWString text;
    if (IxPlugin *plugin = IxPlugin::Get())
        ZTDiscard(plugin->GetText(textId, text), "an unknown id gives an empty title");
    text.Replace(u"&", u"", 1);
    return text;
}

int16_t Available(const IxPaletteSetConfig &set, const ZTKeyArr &featureIds) {
    // Without feature ids there is nothing to restrict, so the result is 1. With ids {3, 8} one
    // enabled feature is enough; 0 comes back only when neither is enabled.
    return featureIds.GetCount() > 0 && !set.IsAnyFeatureEnabled(featureIds) ? 0 : 1;
}

// A column's title for its entry: the text of its title id, else its own title, without "&".
ZTWString ColumnName(MCDataBas2 &list, int32_t column) {
    const int32_t textId = list.GetColumnTitleId(column);
    ZTWString name = textId != -1 ? TextWithoutAmpersands(textId) : list.GetColumnTitle(column);
    // Needed for the column's own title, which has not passed through TextWithoutAmpersands.
    name.Replace(u"&", u"", 1);
    return name;
}

// Each list view of the list box that has a view id, with its columns that have an entry id: a
// column's visibility is the set's to keep and to store.
int32_t AddListViews(IxListBox &listBox, IxPaletteConfig &palette) {
    const MCDataBas2Arr &lists = listBox.GetListViews();
    for (int32_t l = 0; l < lists.GetCount(); ++l) {
        auto *list = static_cast<MCDataBas2 *>(lists.GetAt(l));
        // One entry per view id: a view shown in two lists is one view of the palette.
        if (!list || list->m_listId == -1 || palette.FindView(list->m_listId))
            continue;
        auto *view = new (std::nothrow) IxViewConfig(ZTWString(), list->m_listId, 1, 1);
        if (!view)
            return ZTErr::ALLOCERR;
        // On success the palette owns the view, so the later error returns leave it alone; only a
        // refused view is deleted here.
        if (const int32_t rc = palette.AddView(view)) {
            delete view;
            return rc;
        }
        for (int32_t c = 0; c < list->GetColumnCount(); ++c) {
            // c is a position; the titles and entry ids are looked up by column id, which can
            // differ from it.
            const int32_t column = list->GetColumnIdAt(c);
            const int32_t entryId = list->GetColumnPaletteId(column);
            if (entryId == -1)
                continue;
            // Columns have no picture, so -1 stands where a button's entry has its picture id.
            // They start with 1 and 1, as they have no feature ids to check.
            auto *entry = new (std::nothrow) IxControlConfig(ColumnName(*list, column), -1, entryId, 1, 1);
            if (!entry)
                return ZTErr::ALLOCERR;
            if (const int32_t rc = view->GetActions().Add(entry)) {
                delete entry;
                return rc;
            }
        }
    }
    return 0;
}

// Adds the window's configurable controls to the palette: list boxes through their views and
// columns, image buttons as entries of their own. It stops at the first error and leaves what was
// added so far to the caller, which drops the whole palette.
int32_t AddControls(IxWindow *window, IxPaletteConfig &palette, const IxPaletteSetConfig &set) {
    const IxControlManager &controls = window->GetControlManager();
    for (int32_t i = 0; i < controls.GetCount(); ++i) {
        IxControl *control = controls.GetAt(i);
        if (control && control->GetControlType() == kIxListBox) {
            if (const int32_t rc = AddListViews(*static_cast<IxListBox *>(control), palette))
                return rc;
            continue;
        }
        // The other kinds are not part of the set.
        if (!control || control->GetControlType() != kIxImageButton || control->GetViewId() == -1)
            continue;
        const int16_t available = Available(set, control->GetActionIds());
        // The type check above is what makes this cast valid.
        auto *button = static_cast<IxImageButton *>(control);
        // The view id becomes the entry's id; ApplyConfigToControls and IsGranted later look the
        // control up by it. Availability is passed twice, so a button without its feature starts
        // with both values at 0.
        auto *entry =
            new (std::nothrow) IxControlConfig(TextWithoutAmpersands(control->GetTextId()), button->GetValue(),
                                               control->GetViewId(), available, available);
        if (!entry)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = palette.GetControls().Add(entry)) {
            delete entry;
            return rc;
        }
    }
    return 0;
}

// Each listed control the window has, in the list's order.
template <typename Visit>
void ForEachListedControl(IxWindow &window, const ZTKeyArr &widgetIds, Visit visit) {
    // An id without a control is skipped, so one list can serve windows that have only some of the
    // buttons.
    for (int32_t i = 0; i < widgetIds.GetCount(); ++i)
        if (IxControl *control = window.GetControlManager().FindControl(widgetIds.GetAt(i)))
            visit(*control);
}

bool FileExists(const ZTWString &path) {
    psys::FileAttributes attributes;
    // An empty path, which GetPaletteSetPath gives without a folder, counts as a missing file, so
    // reading falls back to the defaults.
    return path.GetLength() > 0 && psys::QueryFileAttributes(std::u16string(path.GetText()), attributes) == 0;
}

} // namespace ix_pallete_utils

// Adds to the set without emptying it, so the caller clears the palettes first. The set's features
// have to be in place as well, because availability is worked out from them here.
int32_t IxPalleteUtils::FillPaletteSetConfig(IxPaletteSetConfig &set) {
    IxWindowManager *windows = IxWindowManager::Get();
    if (!windows)
        return 0;
    for (int32_t i = 0; i < windows->GetCount(); ++i) {
        IxWindow *window = windows->GetAt(i);
        // Windows without a configuration id or a title are left out; this covers dialog
        // sub-panels, which pass -1 as their configuration id.
        if (!window || window->GetConfigId() == -1 || window->GetTitleTextId() == -1)
            continue;
        const int16_t available = ix_pallete_utils::Available(set, window->GetFeatureIds());
        auto *palette = new (std::nothrow)
            IxPaletteConfig(ix_pallete_utils::TextWithoutAmpersands(window->GetTitleTextId()),
                            window->GetParentWindowId(), window->GetConfigId(), available, available);
        if (!palette)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = set.AddPalette(palette)) {
            delete palette;
            return rc;
        }
        if (const int32_t rc = ix_pallete_utils::AddControls(window, *palette, set)) {
            // The palette already belongs to the set, so it is taken out before it is deleted. It
            // is the last entry, as AddControls adds no palettes; those of earlier windows stay.
            delete static_cast<IxPaletteConfig *>(set.GetPalettes().RemoveAt(set.GetPalettes().GetCount() - 1));
            return rc;
        }
    }
    return 0;
}

// Reads in two passes, because availability depends on features that are themselves in the file.
// Suppose the file enables feature 7 and a palette needs it: pass 1 brings 7 into the set, the
// fill then makes the palette available, and pass 2 applies the stored visibility. Filling before
// the features are known would judge the palette by the modules' features.
int32_t IxPalleteUtils::ReadPaletteSet(const ZTWString &configName, IxPaletteSetConfig &set) {
    const ZTWString path = GetPaletteSetPath(configName);
    // Entries are built afresh each time, so a second read does not list a window twice.
    set.GetPalettes().DeleteEntries();
    if (!ix_pallete_utils::FileExists(path))
        return FillPaletteSetConfig(set);
    // Pass 1 only takes the file's features, so that availability follows them before the
    // file's visibility is applied.
    IxPaletteSetConfig first;
    int32_t rc = FillPaletteSetConfig(first);
    if (rc == 0) {
        IxPaletteSetConfigXMLHandler handler(first);
        rc = handler.ParseFile(path);
    }
    if (rc != 0) {
        // The user hears of the file through the log; it is left as it is until the next save.
        if (SubErrHand *handler = SubErrHand::GetInstance()) {
            handler->SetErrorText(ZTWideToString(path, 0), rc);
            ZTString message;
            ZTDiscard(handler->GetMessage(rc, message, nullptr), "without a text the path alone is logged");
            message.Append(": ");
            message.Append(ZTWideToString(path, 0));
            ZTDiscard(handler->WriteLogA(message), "the log is the last resort; nothing to tell if it fails");
        }
        // A file that cannot be read leaves the set as the windows and the modules build it.
        ZTDiscard(FillPaletteSetConfig(set), "the read's error is what the caller gets; the defaults are the fallback");
        // The caller gets the error and a usable default set together, so a non-zero result does
        // not mean an empty set.
        return rc;
    }
    // A file without features keeps the modules' ones: an empty list would hide every palette,
    // button and entry that has a feature id.
    if (first.GetFeatures().GetCount() > 0)
        ZTDiscard(set.GetFeatures().CopyFrom(first.GetFeatures()), "a short copy keeps the features it could copy");
    rc = FillPaletteSetConfig(set);
    if (rc != 0)
        return rc;
    IxPaletteSetConfigXMLHandler handler(set);
    // Parses the same file again, now into the caller's set, so that its visibility replaces the
    // defaults just built.
    return handler.ParseFile(path);
}

int32_t IxPalleteUtils::WritePaletteSet(const ZTWString &configName, const IxPaletteSetConfig &set) {
    // A set that only has features is written too, or they would be lost.
    if (set.IsDefault() && set.GetFeatures().GetCount() == 0)
        return 0;
    const ZTWString path = GetPaletteSetPath(configName);
    // Without a folder nothing is written and the result is 0, the same as for a default set.
    if (path.GetLength() == 0)
        return 0;
    // Each object holds a pointer to the one before it, and they are destroyed in reverse order,
    // so the file outlives the writers that use it. The walk visits the set and the XML driver
    // turns each visit into output.
    ZTUTF8XMLFileWriter file(path, true);
    ZTXMLWriter writer(&file);
    IxPaletteSetConfigXMLWriteDriver xml(&writer);
    IxPaletteSetConfigReadDriver walk(&xml);
    return walk.Run(set, 1);
}

int32_t IxPalleteUtils::ApplyConfigToControls(IxWindow *window, const IxPaletteConfig &config,
                                              const ZTKeyArr &widgetIds) {
    if (!window)
        return 0;
    ix_pallete_utils::ForEachListedControl(*window, widgetIds, [&config](IxControl &control) {
        // A control without a view id is enabled whatever its feature ids are. With one, it needs
        // to be visible in the configuration and, if it has feature ids, to have at least one
        // enabled. IsGranted differs: it checks the features even without a view id.
        int32_t enable = 1;
        if (control.GetViewId() != -1) {
            enable = config.IsControlVisible(control.GetViewId());
            if (enable && control.GetActionIds().GetCount() > 0)
                enable = config.IsAnyFeatureEnabled(control.GetActionIds());
        }
        control.Enable(enable ? 1 : 0);
    });
    return 0;
}

int32_t IxPalleteUtils::ApplyVisibility(IxWindow *window, const ZTKeyArr &widgetIds, const IxPaletteConfig &config) {
    if (!window)
        return 0;
    ix_pallete_utils::ForEachListedControl(*window, widgetIds, [&config](IxControl &control) {
        // Shows or hides the control, where ApplyConfigToControls only enables or disables it.
        ShowAsAllowed(control, IsGranted(control, config));
    });
    return 0;
}

bool IxPalleteUtils::IsGranted(const IxControl &control, const IxPaletteConfig &config) {
    const int32_t id = control.GetViewId();
    if (id != -1 && config.IsControlVisible(id) == 0)
        return false;
    return control.GetActionIds().GetCount() == 0 || config.IsAnyFeatureEnabled(control.GetActionIds()) != 0;
}

// Hides a control and later shows it again without overriding its window. A visible control that
// is denied is hidden and marked; when allowed again, the mark is cleared and it is shown. One
// that its window had already hidden gets no mark, so a later permission leaves it hidden.
void IxPalleteUtils::ShowAsAllowed(IxControl &control, bool allowed) {
    if (!allowed) {
        if (control.IsVisible()) {
            control.Show(0);
            control.SetHiddenByPaletteSet(true);
        }
        return;
    }
    if (control.IsHiddenByPaletteSet()) {
        control.SetHiddenByPaletteSet(false);
        control.Show(1);
    }
}

// Builds the path from the roaming application data folder, a fixed subfolder, the configuration
// name and the fixed file name. The result is empty when the folder is unknown, which reading and
// writing both check for.
ZTWString IxPalleteUtils::GetPaletteSetPath(const ZTWString &configName) {
    std::u16string folder;
    if (!psys::GetKnownFolder(psys::KnownFolder::RoamingAppData, folder))
        return ZTWString();
    ZTWString path(folder.c_str());
    // Adds the separator only when the folder does not already end in one, so that it is not
    // doubled.
    if (path.GetLength() > 0 && path.GetText()[path.GetLength() - 1] != u'\\')
        path.AppendChar(u'\\');
    path.Append(u"zentavia\\");
    path.Append(configName);
    path.AppendChar(u'\\');
    path.Append(kPaletteSetFileName);
    return path;
}

int32_t IxPalleteUtils::IsBlockingWindowInFront() {
    const IxEventHostRoutines &host = IxEventHostRoutinesSlot.Get();
    // Without a host test the answer is 0, so callers carry on as if nothing were in front.
    return host.testActiveContext ? host.testActiveContext() : 0;
}

// Bundles the routines as function pointers, so that code holding an IxPaletteSetFile can call
// them without depending on this class.
IxPaletteSetFile IxPalleteUtilsFileRoutines() {
    IxPaletteSetFile file;
    file.read = &IxPalleteUtils::ReadPaletteSet;
    file.write = &IxPalleteUtils::WritePaletteSet;
    file.createPalettes = &IxPalleteUtils::CreatePalettes;
    return file;
}

// Places the buttons at the top and gives the rest of the palette to the fill control. With width
// 300, height 500, the control at x 4 and below returned as 40, it moves to (4, 40) and becomes
// 296 by 460, ending at the palette's right and bottom edges.
void IxPalleteUtils::LayoutMenuAboveControl(IxWindow *palette, const ZTKeyArr &buttonIds,
                                            const IxPaletteConfig &config, int32_t width, int32_t height,
                                            IxControl &fill) {
    int32_t below = 0;
    // Has to come first: the row where the fill control starts is known only once the buttons are
    // laid out.
    ZTDiscard(CreatePaletteMenu(palette, buttonIds, config, width, below),
              "without the host the buttons stay where they are");
    int32_t x = 0, y = 0;
    fill.GetPosition(x, y);
    if (y != below)
        fill.MoveTo(x, below);
    fill.SetSize(width - x, height - below);
}
