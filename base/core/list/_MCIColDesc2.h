// The editor of a column, or of one cell, in the in-place editing grid: kind, edit flags, text
// limit, button text, an own copy of the choices, a drawing primitive (not owned) and a format.
#pragma once

#include <cstdint>

#include "base/core/container/LBArray2.h"
#include "base/core/list/EditFormat.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

class ZTCellRenderer2;

class _MCIColDesc2 : public ZTHashObj {
public:
    explicit _MCIColDesc2(int32_t columnId) : m_columnId(columnId) {}
    ~_MCIColDesc2() override { delete m_choices; }
    _MCIColDesc2(const _MCIColDesc2 &) = delete;
    _MCIColDesc2 &operator=(const _MCIColDesc2 &) = delete;

    int32_t Hash() const override { return m_columnId; }
    bool HasChoices() const { return m_choices && m_choices->GetCount() > 0; }

    int32_t m_columnId;
    int32_t m_kind = 0;
    int32_t m_editFlags = 1;
    int32_t m_limit = -1;
    ZTWString m_buttonText;
    LBArray2 *m_choices = nullptr;
    ZTCellRenderer2 *m_graphic = nullptr;
    EditFormat m_format;
};
