// One job setting of the automation (a jse row) as the automation manager keeps it: the row,
// and the objects the manager attaches when it loads the setting. It has no setters.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/objects/BusinessObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/jseData.h"
#include "managers/values/SelectableObject.h"
#include "managers/values/ValueObject.h"

#include <cstddef>
#include <cstdint>

class AutomatJobSetting : public ZTUnknown, public SelectableObject {
public:
    static constexpr int32_t kClassId = 4511;

    // The factory is the data-model context, not owned.
    AutomatJobSetting(ZTUnknown *factory, const jseData &row);
    AutomatJobSetting(const AutomatJobSetting &other);
    AutomatJobSetting &operator=(const AutomatJobSetting &) = delete;
    ~AutomatJobSetting() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override;
    int32_t HashValue() const override { return m_key.HashValue(); }
    // Itself for its own class id (with a reference), else the factory's manager of the id.
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_factory, id); }

    // jself1i to jself4i for 0 to 3, else 0.
    int32_t GetFreeNumber(int32_t index) const;
    // jsetf1c to jsetf4c for 0 to 3, else an empty text.
    ZTWString GetFreeText(int32_t index) const;
    int16_t GetPlaceholderMode() const;
    void GetPlaceholderColour(int16_t &red, int16_t &green, int16_t &blue) const;

    // The job-setting selectors read the row.
    const ZTDataSet2 *SelectedRow() const override { return &m_data; }

    const jseKeyObj &GetKey() const { return m_key; }
    const jseData &GetData() const { return m_data; }
    ZTObjArr &GetAttachedObjects() { return m_attached; }
    ZTUnknown *GetFactory() const { return m_factory; }

private:
    ZTUnknown *m_factory;
    jseKeyObj m_key;
    jseData m_data;
    ZTObjArr m_attached;
};
