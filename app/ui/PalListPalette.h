// A palette of one list over its model with a row of picture buttons, the buttons a table: each
// button's widget, tooltip, palette-set action (the feature the set grants it), picture and the
// palette's handler. The palette makes the controls and the model, hands a button's click to its
// handler and the list's events to the palette, and enables the buttons as the palette rules.
#pragma once

#include "app/ui/AttachControls.h"
#include "app/ui/PalBasePalette.h"
#include "app/ui/PaletteButtons.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>

template <class Derived, class Model> class PalListPalette : public PalBasePalette {
public:
    static constexpr std::size_t kMaxButtons = 8;

    struct Button : PaletteButton {
        int32_t (Derived::*run)();
    };
    // The list's row counts, one row and more rows.
    struct ListTexts {
        int32_t one;
        int32_t many;
    };

    PalListPalette(IModuleApp &app, int32_t windowId, int32_t resourceId, int32_t parentWindowId,
                   int32_t titleTextId, int32_t configId, int32_t listId, ListTexts texts,
                   std::span<const Button> buttons)
        : PalBasePalette(app, windowId, resourceId, parentWindowId, titleTextId, configId), m_listId(listId),
          m_texts(texts), m_table(buttons.size() <= kMaxButtons ? buttons : buttons.first(kMaxButtons)) {}

    // The list lets go of its model before the model goes.
    ~PalListPalette() override {
        if (m_list)
            m_list->SetListData(nullptr);
    }

    void CreateControls() override {
        std::array<IxControl *, kMaxButtons + 1> controls{};
        m_list = new (std::nothrow) IxListBox(this, m_listId);
        controls[0] = m_list;
        const bool made = m_list && MakePaletteButtons(this, m_table, m_buttons.data());
        for (std::size_t i = 0; i < m_table.size(); ++i)
            controls[i + 1] = m_buttons[i];
        const int32_t rc = made ? AttachEachControl(std::span<IxControl *const>(controls.data(), m_table.size() + 1))
                                : ZTErr::ALLOCERR;
        if (rc != 0) {
            m_list = nullptr;
            m_buttons.fill(nullptr);
            IxErrorAlert(rc);
            return;
        }
        m_list->SetDisplayParams(m_texts.one, m_texts.many);
    }

    void InitControls() override {
        m_model.reset(NewModel());
        if (!m_model) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
        if (const int32_t rc = m_model->DefineColumns()) {
            IxErrorAlert(rc);
            return;
        }
        if (m_list)
            m_list->SetListData(m_model.get());
        // A palette that names a list option hands it to the list box.
        if constexpr (requires { Derived::kListOption; })
            if (m_list)
                m_list->SetOption(Derived::kListOption);
        ShowPaletteButtonPictures(m_table, m_buttons.data());
    }

    void OnControlEvent(int32_t widgetId, int32_t event) override {
        int32_t rc = 0;
        if (widgetId == m_listId) {
            rc = OnListEvent(event);
        } else {
            for (const Button &b : m_table)
                if (b.widget == widgetId) {
                    rc = (static_cast<Derived *>(this)->*b.run)();
                    break;
                }
        }
        if (rc != 0)
            IxErrorAlert(rc);
    }

    void UpdateControls() override { UpdateButtons(); }

    // Each button enabled as the palette rules, while the panel shows.
    void UpdateButtons() {
        if (!m_buttons[0] || !IsShown())
            return;
        std::array<int32_t, kMaxButtons> enabled{};
        if (!RuleButtons(std::span<int32_t>(enabled.data(), m_table.size())))
            return;
        for (std::size_t i = 0; i < m_table.size(); ++i)
            if (m_buttons[i])
                m_buttons[i]->Enable(enabled[i]);
    }

    Model *GetModel() const { return m_model.get(); }
    IxListBox *GetList() const { return m_list; }
    // The button of the widget; null for another widget or before the controls are made.
    IxImageButton *GetButton(int32_t widgetId) const {
        for (std::size_t i = 0; i < m_table.size(); ++i)
            if (m_table[i].widget == widgetId)
                return m_buttons[i];
        return nullptr;
    }

protected:
    [[nodiscard]] virtual Model *NewModel() = 0;
    // An event of the list; its code.
    [[nodiscard]] virtual int32_t OnListEvent(int32_t event) = 0;
    // Whether each button of the table is enabled; false leaves the buttons as they are.
    virtual bool RuleButtons(std::span<int32_t> enabled) = 0;

    std::span<const Button> Buttons() const { return m_table; }
    int32_t ListId() const { return m_listId; }

    IxListBox *m_list = nullptr;
    std::unique_ptr<Model> m_model;

private:
    int32_t m_listId;
    ListTexts m_texts;
    std::span<const Button> m_table;
    std::array<IxImageButton *, kMaxButtons> m_buttons{};
};
