// The style commands of a template document: locking or unlocking all its text styles, and
// bringing its paragraph and character styles in line with the style rows stored for the
// template. The document changes are left to the host undo.
#pragma once

#include "datamodel/kvtData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;

class CmdLockAllStyles : public IxCommand {
public:
    static constexpr int32_t kNumber = 112;
    static constexpr int32_t kTextId = 0x16006C;

    CmdLockAllStyles();

    // 1 locks, 0 unlocks.
    void SetLock(int32_t flag) { m_lock = flag; }
    int32_t GetLock() const { return m_lock; }

    // The paragraph styles, then the character styles, handed to the host's style lock; the
    // first error.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    int32_t m_lock = 0;
};

class CmdUpdateStyles : public IxCommand {
public:
    static constexpr int32_t kNumber = 111;
    static constexpr int32_t kTextId = 0x16006B;

    CmdUpdateStyles();

    void SetFactory(DataModelFactory *factory) { m_factory = factory; }
    void SetTemplate(const vgbKeyObj &key) { m_template = key; }
    void SetVariantType(const kvtKeyObj &key) { m_variantType = key; }
    // 1: the editable template and styles, with a handler of its own that shows what is missing;
    // 0: the stored ones, with the plug-in's handler of the document.
    void SetEdit(int32_t flag) { m_edit = flag; }

    // The template's styles of the variant type (or of none, where the template keeps that kind
    // of style for all variant types) put into the document, character styles first; a style of
    // the same name is updated. 0xE005F without the template.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    DataModelFactory *m_factory = nullptr;
    vgbKeyObj m_template;
    kvtKeyObj m_variantType;
    int32_t m_edit = 0;
};
