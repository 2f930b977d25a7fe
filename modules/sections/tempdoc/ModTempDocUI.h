// The temporary documents' interactive side (module 1032): the user's way to open an element, or
// one of its components, for editing. An element already open in a project or a temporary
// document is brought forward instead; otherwise the mode is asked in DlgTempDoc and the
// template in a popup, and the project document or a temporary document opens.
#pragma once

#include "app/contracts/IModTempDocUI.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/proData.h"

#include <cstdint>

class katData;
class komKeyObj;
class proKeyObj;
class vgbKeyObj;

class ModTempDocUI : public ModVeskLayoutBase, public IModTempDocUI {
public:
    static constexpr int32_t kModuleId = 1032;
    static constexpr int32_t kTextOpenInProjectDocument = 0x602FB;
    static constexpr int32_t kTextOpenInTempDocument = 0x602FC;
    static constexpr int32_t kTextSelectTemplate = 0x60578;
    // Without the dialog: print and internet, every component type.
    static constexpr int32_t kDefaultTarget = 2, kDefaultFlags = 63;

    // What an opening knows of the element before it asks: its row, its one project document
    // (document 0 when its pages lie in none or in several), that document's one file, the
    // template and the catalogue's type and pagination.
    struct ElementPlan {
        proData element;
        int32_t document = 0, docVariant = 0, file = 0;
        int32_t docTemplate = 0, catalogType = 0, pagination = 0;
        // The project document's workflow statuses.
        ZTKeyArr statuses;
        // Whether the dialog may offer the element layout mode, and the element is a group or a page.
        int32_t layoutUnusable = 1, groupOrPage = 0;
    };

    ModTempDocUI();
    ~ModTempDocUI() override;

    // Makes the receiver of 1017; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t Init() override;

    [[nodiscard]] int32_t OpenElement(const proKeyObj &element, const komKeyObj *component,
                                      int32_t alwaysAsk) override;
    [[nodiscard]] int32_t OpenComponent(const proKeyObj &element, const komKeyObj &component) override;

    // The templates of the catalogue's type in a popup. The template found for the element is
    // preselected; the last choice (INI "ModTempDoc", "VgbKey") only when none was found. OK
    // writes the choice back; Cancel is 0x70001 and leaves the key as it was.
    [[nodiscard]] int32_t ChooseTemplate(const katData &catalog, vgbKeyObj &docTemplate);
    // 1 when the element is open in a temporary document, which was then named and brought
    // forward; else 0.
    [[nodiscard]] int32_t ShowExistingTempDoc(const proKeyObj &element);
    // The element's row, its project document, file and template, read before the mode is
    // asked, into a fresh plan. A document or file not in the database counts as none.
    [[nodiscard]] int32_t FindElementPlan(const proKeyObj &element, ElementPlan &plan);
    // A temporary document came forward whose element is not the current one: the element list
    // palette selects it, a group with its linked elements. 0 or a result code.
    [[nodiscard]] int32_t ShowElementInList(const proKeyObj &element);

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
};

// The start-up table's maker of the module.
ModVeskLayoutBase *MakeModTempDocUI();
