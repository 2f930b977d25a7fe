// Fills the interchange value of a host table (IxTabObjInImpl) from a table stream: its size,
// row kinds, attributes of the table, rows, columns and cells, spans, styles and slugs, and the
// text of each cell through a nested story writer.
#pragma once

#include "interchange/drivers/IInTableDriverOverrides.h"

#include <cstdint>

class IxAttributeArr;
class IxTabObjInImpl;
class InStoryThread;
class InStoryWriteDriver;
class InTableCell;
class InTableCol;
class InTableRow;

class InTableWriteDriver : public IInTableDriver {
public:
    InTableWriteDriver();
    InTableWriteDriver(const InTableWriteDriver &) = delete;
    InTableWriteDriver &operator=(const InTableWriteDriver &) = delete;
    ~InTableWriteDriver() override;

    // The table to fill (not owned); null: every call is taken and nothing kept.
    void SetTarget(IxTabObjInImpl *table);
    IxTabObjInImpl *GetTarget() const { return m_table; }

    IN_TABLE_DRIVER_OVERRIDES

    // The most cells (and rows or columns) BeginTable creates. A larger table, or a negative
    // count, is refused with 0x70035 and the table left empty: a hostile file must not make it
    // allocate without bound.
    static constexpr int64_t kMaxCells = 100000;

private:
    enum : int32_t { kTableObject, kRowObject, kColumnObject, kCellObject };

    // The attribute list of the object, null when none is selected.
    IxAttributeArr *ListOf(int32_t object) const;
    int32_t StoreShort(int32_t object, int32_t id, int16_t value);
    int32_t StoreLong(int32_t object, int32_t id, int32_t value);
    int32_t StoreReal(int32_t object, int32_t id, double value);
    int32_t StoreTint(int32_t object, int32_t id, const ZTWString &name, double tint);
    int32_t StoreColor(int32_t object, int32_t id, const ZTWString &name, const InColorData &color);
    int32_t StoreGradient(int32_t object, int32_t id, const ZTWString &name, const InGradientData &gradient);
    int32_t StoreTableGradient(int32_t object, int32_t id, const ZTRealPoint &start, double value1, double value2,
                               double value3, double value4);

    InStoryWriteDriver *m_storyWriter = nullptr;
    IxTabObjInImpl *m_table = nullptr;
    InTableRow *m_row = nullptr;
    InTableCol *m_column = nullptr;
    InTableCell *m_cell = nullptr;
    InStoryThread *m_cellThread = nullptr;
};
