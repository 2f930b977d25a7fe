// "Export settings": the export dialog's page beside its document list. It edits one run's
// settings and the box settings: the export mode, the target folder, which boxes stay visible and
// the six options, and the black part's colours. The folder of a mode is taken only from the
// folder chooser, so it exists.
#pragma once

#include "app/contracts/BatchProp.h"
#include "app/contracts/ExportSettings.h"
#include "base/core/container/LBArray2.h"
#include "base/io/file/ZTWPath.h"
#include "data/views/PalExportParams.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"
#include "modules/export/ImageTypeModeData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class IxButton;
class IxCheckBox;
class IxEdit;
class IxListBox;
class IxPopup;
class IxStaticText;
class DataModelFactory;
class ZTWConfig;

class PalExportParams : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalExportParams;
    static constexpr int32_t kResourceId = view_pal_export_params::kView;
    static constexpr int32_t kChooserWindowId = inid::kWindowDlgSelectDoc;
    static constexpr int32_t kKind = 3;
    static constexpr int32_t kTitleTextId = 0xDC0001;
    // The image file type that stands for every type without an entry of its own.
    static constexpr const char16_t *kNoImageType = u"<none>";
    // The kind of the transfer configurations a translation uses.
    static constexpr int16_t kTranslationConfigurationKind = 5;

    PalExportParams();
    ~PalExportParams() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    // The user's choices, section "PalExportParams": the two folders, the mode (0 while a current
    // document is exported), the six options, the visible boxes and the mode of each image type.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalExportParams"); }

    // The mode choices (text, mode) and the visible-box choices (text, classes), in popup order.
    [[nodiscard]] static int32_t FillModeChoices(LBArray2 &modes);
    [[nodiscard]] static int32_t FillBoxChoices(LBArray2 &boxes);
    // The export modes of the image-type list (text, mode); "VFS export" only with the file
    // server's export folder.
    [[nodiscard]] static int32_t FillImageModeChoices(LBArray2 &modes, bool vfsExport);
    void SetVfsExport(bool vfsExport) { m_vfsExport = vfsExport; }
    // The image file types the list offers (name, key): "<none>" first, then those of the
    // pictures module's connector.
    [[nodiscard]] static int32_t ListImageTypes(LBArray2 &types);
    ImageTypeModeData *GetImageTypeList() const { return m_imageTypes.get(); }
    // A mode's folder: the one chosen for print in mode 0, the asset list's in mode 2, else none.
    void TakeModeFolder();
    // The folder chooser's answer: an existing folder becomes the mode's folder; a cancel is none.
    [[nodiscard]] int32_t ChooseFolder();

    // The database the translation choices come from.
    void SetDataModelFactory(DataModelFactory *factory) { m_factory = factory; }
    // The original-variant choice for a catalogue type and catalogue: the catalogue's variants
    // by their variant type, its main variant's type chosen; without catalogue the variant types
    // of the catalogue type, its default one chosen (else the smallest key). Nothing when the
    // pair is the last one.
    [[nodiscard]] int32_t SetCatalog(int32_t catalogType, int32_t catalog);
    // The translation configurations (kind 5) and the transfer servers' names, sorted by name.
    [[nodiscard]] int32_t FillTransferChoices();
    // Where the dialog's tree stands: its catalogue type and catalogue.
    void SetTreeReader(std::function<void(int32_t &, int32_t &)> reader) { m_tree = std::move(reader); }
    const LBArray2 &GetOriginalChoices() const { return m_originals; }
    const LBArray2 &GetConfigurationChoices() const { return m_configurations; }
    const LBArray2 &GetServerChoices() const { return m_servers; }

    // Called after each control event: the dialog's OK follows the settings.
    void SetChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    ExportSettings &GetSettings() { return m_settings; }
    BatchProp &GetBoxSettings() { return m_boxSettings; }
    void CopyBoxSettings(BatchProp &out) const { out = m_boxSettings; }
    void SetFolders(const ZTWPath &printFolder, const ZTWPath &listFolder) {
        m_printFolder = printFolder;
        m_listFolder = listFolder;
    }

private:
    // The original-variant list and the preselected variant of the pair; the first error.
    [[nodiscard]] int32_t FillOriginals(int32_t catalogType, int32_t catalog);
    void ShowFolder();
    void TakeChoice(IxPopup *popup, const LBArray2 &choices, int32_t &value);

    IxStaticText *m_modeLabel = nullptr;
    IxPopup *m_mode = nullptr;
    IxStaticText *m_boxesLabel = nullptr;
    IxPopup *m_boxes = nullptr;
    IxCheckBox *m_flags[6] = {};
    IxEdit *m_folderText = nullptr;
    IxButton *m_path = nullptr;
    IxStaticText *m_colorsLabel = nullptr;
    IxButton *m_colors = nullptr;
    IxListBox *m_imageList = nullptr;
    std::unique_ptr<ImageTypeModeData> m_imageTypes;
    LBArray2 m_imageModes;
    bool m_vfsExport = false;
    IxStaticText *m_translationLabels[3] = {};
    IxPopup *m_original = nullptr;
    IxPopup *m_configuration = nullptr;
    IxPopup *m_server = nullptr;
    LBArray2 m_originals;
    LBArray2 m_configurations;
    LBArray2 m_servers;
    int32_t m_lastCatalogType = -1, m_lastCatalog = -1;
    DataModelFactory *m_factory = nullptr;
    std::function<void(int32_t &, int32_t &)> m_tree;
    LBArray2 m_modes;
    LBArray2 m_boxChoices;
    ZTWPath m_printFolder;
    ZTWPath m_listFolder;
    ExportSettings m_settings;
    BatchProp m_boxSettings;
    std::function<void()> m_changed;
};

// The page's view resource, in the host's view-resource form.
const char *ExportSettingsViewResources();
