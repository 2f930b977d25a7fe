// "Box identification": the page items of the layout selection with their kind, their own name
// and the component they belong to. The user renames the item of the chosen row or selects it in
// the document.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalBoxName.h"
#include "host/values/InPlugInIds.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>
#include <map>

class IxImageButton;
class IxListBox;

class PalBoxName : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalBoxName;
    static constexpr int32_t kResourceId = view_pal_box_name::kView;
    static constexpr int32_t kParentWindowId = 4010;
    static constexpr int32_t kTitleTextId = 0xF30001;
    static constexpr int32_t kConfigId = 55;
    static constexpr int32_t kEditText = 0x6002F;
    static constexpr int32_t kSelectText = 0x60030;
    static constexpr int32_t kEditValue = 10079;
    static constexpr int32_t kSelectValue = 10080;
    static constexpr int32_t kEditIcon = 20000;
    static constexpr int32_t kSelectIcon = 23135;
    static constexpr int32_t kTextBoxText = 0x60031;
    static constexpr int32_t kPictureBoxText = 0x60032;
    static constexpr int32_t kEmptyBoxText = 0x60033;
    static constexpr int32_t kLinkedBoxesText = 0x60034;
    static constexpr int32_t kEditTitle = 0x602C0;
    static constexpr int32_t kMaxNameLength = 32;
    // The columns: kind, name, component.
    static constexpr int32_t kTypeColumn = 1, kNameColumn = 2, kComponentColumn = 3;

    explicit PalBoxName(IModuleApp &app);
    ~PalBoxName() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    // Shown, the palette lists the selection as it is.
    void OnActivate() override;
    ZTWString GetClassName() override { return ZTWString(u"PalBoxName"); }
    // The list's column order and widths, kept in the palette's section.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;

    // The items' outermost page items, groups as their members and threads through their first
    // frame, each once; without force the same items leave the rows alone.
    void ShowItems(const IxUIDRefList &items, int32_t force);
    // The rows of the shown items, in order, from row key 1; the first error is shown.
    void FillRows();
    void UpdateButtons();
    // Asks for the item's new name (none that another row shows) and writes it on the item.
    void EditBoxName(const IxUIDRef &item);
    // A text frame selects its whole thread.
    void SelectInDocument(const IxUIDRef &item);

    const IxUIDRefList &GetShownItems() const { return m_shown; }
    MCVarData2 *GetListData() const { return m_listData; }

private:
    ZTWString TypeText(const IxUIDRef &item) const;
    // Component and template names by key, read once per fill.
    using NameCache = std::map<int32_t, ZTWString>;
    ZTWString ComponentText(const IxUIDRef &item, int32_t databaseDocument, int32_t templateDocument,
                            NameCache &components, NameCache &templates);
    int32_t SelectedIndex() const;

    IxListBox *m_listBox = nullptr;
    IxImageButton *m_edit = nullptr;
    IxImageButton *m_select = nullptr;
    MCVarData2 *m_listData = nullptr;
    ZTWString m_textBox, m_pictureBox, m_emptyBox, m_linkedBoxes;
    IxUIDRefList m_shown;
};

// The palette's view resource.
const char *BoxNameViewResources();
