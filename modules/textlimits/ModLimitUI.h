// The interactive side of the text limits (module 1043): the answers to the framework's
// text-limit questions from the text limits module and the user's rights, and the text-limit
// palette that follows the active document, the selection and the text selection.
#pragma once

#include "app/core/ModVeskLayoutBase.h"
#include "ix/core/IxLimitEventReceiver.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>
#include <memory>

class ComponentRightsMgr;
class DataModelFactory;
class Document;
class IModLimit;
class PalLimitText;
class IModuleApp;

class ModLimitUI : public ModVeskLayoutBase {
public:
    static constexpr int32_t kModuleId = 1043;

    ModLimitUI();
    ~ModLimitUI() override;

    // Both receivers, also in automation mode; 0x70019 when one cannot be made.
    [[nodiscard]] int32_t Init() override;
    // Made from the module's receiver rows (tools/receivers_gen.py).
    [[nodiscard]] int32_t CreateListedReceivers();
    // The palette outside automation mode.
    [[nodiscard]] int32_t CreatePalettes() override;
    // The palette gets the limit settings after login while text limits are on.
    [[nodiscard]] int32_t ReadConfiguration() override;
    void Logout() override;

    // The palette while it exists (the host's window list decides once it was handed over).
    PalLimitText *GetPalette() const;

private:
    PalLimitText *m_palette = nullptr;
    std::unique_ptr<PalLimitText> m_ownPalette;
};

// The framework's text-limit questions answered from the text limits module (absent: the answer
// in brackets of each operation) and the user's rights; no state besides the application.
class ModLimitUILimitEventReceiver : public IxLimitEventReceiver {
public:
    static constexpr int16_t kTextComponent = 1;
    static constexpr int16_t kLayoutComponent = 2;
    static constexpr int16_t kAssetComponent = 3;
    static constexpr int16_t kCopyTextBox = 4;
    static constexpr int16_t kLogoComponent = 5;
    static constexpr int16_t kTableComponent = 7;

    explicit ModLimitUILimitEventReceiver(IModuleApp *app) : m_app(app) {}

    [[nodiscard]] int32_t MayEditItem(const IxUIDRef &doc, const IxUIDRef &item) override;      // (0 for an item)
    // By the user's content rights on the frame's component and the active text limits; 0 for
    // an item of the other kind, 1 outside a database document.
    [[nodiscard]] int32_t MayEditTextFrame(int32_t actionId, const IxUIDRef &object) override;
    [[nodiscard]] int32_t MayEditGraphicFrame(int32_t actionId, const IxUIDRef &object) override;
    [[nodiscard]] int32_t MayModifyImage(const IxUIDRef &doc, const IxUIDRef &item) override;    // (1)
    // Minimum and maximum 0.0 first; 0 for an item that is no graphic frame.
    [[nodiscard]] int32_t GetImageScaleLimits(int32_t value, const IxUIDRef &item, double &minimum, double &maximum,
                                int32_t &equalScaling) override;
    int32_t IsLimitTextOn() override;                        // (0)
    int32_t IsLimitLanguageOn() override;                    // (0)
    int32_t IsUserRestricted(const IxUIDRef &doc) override;  // (0)
    int32_t HasFreeEditRight(const IxUIDRef &doc) override;  // needs no module
    int32_t IsDatabaseDocument(const IxUIDRef &doc) override;
    int32_t IsLimitActive(const IxUIDRef &doc) override;     // (0)
    [[nodiscard]] int32_t Reserved13(const IxUIDRef &doc) override;        // as IsLimitActive
    int32_t HasLimitDefinition(const IxUIDRef &doc, const IxUIDRef &item) override;
    int32_t GetForbiddenFaceMask() override;                 // (0)
    int32_t IsParagraphStyleAllowed(const IxUIDRef &doc, const IxUIDRef &item,
                                    const ZTWString &paragraphStyle) override; // (0)
    int32_t IsCharacterStyleAllowed(const IxUIDRef &doc, const IxUIDRef &item, const ZTWString &characterStyle,
                                    const ZTWString &paragraphStyle) override; // (0)
    // (0, the name untouched)
    [[nodiscard]] int32_t GetDefaultParagraphStyle(const IxUIDRef &doc, const IxUIDRef &item, ZTWString &name) override;
    // Of this receiver only: (0).
    int32_t IsSpecialFontAllowed(int16_t hostFontIndex);

private:
    IModLimit *Module() const;
    DataModelFactory *Factory() const;
    Document *DatabaseDocument(const IxUIDRef &doc) const;
    // The steps the text and graphic frame questions share; text 1 for a text frame.
    [[nodiscard]] int32_t MayEditFrame(const IxUIDRef &object, int32_t text);

    IModuleApp *m_app; // not owned
};

// Messages 9, 10 and 11 passed to the palette; a failure is shown and delivery goes on.
class ModLimitUIMsgEventReceiver : public IxMsgEventReceiver {
public:

    explicit ModLimitUIMsgEventReceiver(ModLimitUI *module) : IxMsgEventReceiver(0), m_module(module) {}

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModLimitUI *m_module; // not owned
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModLimitUI();
