#pragma once
// The article, attribute and price palettes: one list over its model below the button row, the
// list's column layout kept in the palette's settings, a cell dragged as its placeholder, a double
// click and a new selection handed to the palette.
#include "app/contracts/IModuleApp.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/PlhMessage.h"
#include "app/ui/PalListPalette.h"
#include "base/core/container/ZTKeyArr.h"
#include "modules/elementlists/InfoListPaletteLayout.h"

#include <cstdint>
#include <new>
#include <span>

class DataModelFactory;
class IxStorageWriter;

template <class Derived, class Model> class InfoListPalette : public PalListPalette<Derived, Model> {
    using Base = PalListPalette<Derived, Model>;

public:
    static constexpr int32_t kListDoubleClick = 5;
    // The storage kind of a placeholder dragged from a list.
    static constexpr int32_t kPlaceholderDrag = 8;

    // The host ids, the title, the palette-set entry and the list widget are the palette's own
    // constants; the model is made over the application.
    InfoListPalette(IModuleApp &app, typename Base::ListTexts texts, std::span<const typename Base::Button> buttons)
        : Base(app, Derived::kWindowId, Derived::kResourceId, Derived::kParentWindowId, Derived::kTitleTextId,
               Derived::kConfigId, Derived::kList, texts, buttons) {}
    InfoListPalette(const InfoListPalette &) = delete;
    InfoListPalette &operator=(const InfoListPalette &) = delete;

    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override {
        ZTKeyArr buttons;
        for (const typename Base::Button &b : this->Buttons())
            if (buttons.Add(b.widget) != 0)
                return;
        info_list_palette::LayOutButtonsAndList(this, buttons, config, width, height, this->m_list);
    }
    void LoadSettings(ZTWConfig &config) override { info_list_palette::LoadListLayout(this->m_model.get(), config); }
    void SaveSettings(ZTWConfig &config) override { info_list_palette::SaveListLayout(this->m_model.get(), config); }

    // A cell of the list dragged as its placeholder, from a database document in front.
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override {
        if (source != this->ListId())
            return 0;
        return info_list_palette::WriteCurrentCellDrag(
            this->m_list, kPlaceholderDrag, data,
            [this](int32_t row, int32_t column, PlhMessage &message) { return FillDragMessage(row, column, message); });
    }
    // The placeholder of the clicked cell (a widget row, the header row first); whether it gives one.
    [[nodiscard]] bool FillDragMessage(int32_t listRow, int32_t column, PlhMessage &message) {
        const int32_t row = info_list_palette::PlaceholderDragRow(Factory(), listRow, column);
        return this->m_model && row >= 0 && this->m_model->FillPlaceholderMessage(row, column, message);
    }

    void SetDisplayMode(int32_t mode) {
        if (this->m_model)
            this->m_model->SetDisplayMode(mode);
    }
    void SetLanguageContext(const LanguageContext &context) {
        if (this->m_model)
            this->m_model->SetLanguageContext(context);
    }

protected:
    Model *NewModel() override { return new (std::nothrow) Model(this->GetApp()); }
    DataModelFactory *Factory() const { return this->GetApp().GetDataModelFactory(); }
    // The double click on a row; its code.
    [[nodiscard]] virtual int32_t OnListDoubleClick() = 0;
    // The selected rows made the context's current ones.
    virtual void OnListSelection() = 0;

    [[nodiscard]] int32_t OnListEvent(int32_t event) override {
        if (event == kListDoubleClick)
            return OnListDoubleClick();
        OnListSelection();
        return 0;
    }
};
