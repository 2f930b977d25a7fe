// The table-object driver: a table that stands in text (its table, slugs and cell stories) as a
// stream of calls. Every operation returns 0 or an error code.
#pragma once

#include <cstdint>

class IXpStoryDriver;
class IXpTableDriver;
class IxStorageData;

class IXpTabObjDriver {
public:
    // Slot 0.
    virtual ~IXpTabObjDriver() = default;
    // Slots 1 and 2: the flag is non-zero for the outermost object of a document.
    [[nodiscard]] virtual int32_t BeginDocument(int32_t documentFlag) = 0;
    [[nodiscard]] virtual int32_t EndDocument(int32_t documentFlag) = 0;
    [[nodiscard]] virtual int32_t BeginTabObj() = 0;
    [[nodiscard]] virtual int32_t EndTabObj() = 0;
    [[nodiscard]] virtual int32_t BeginStory() = 0;
    [[nodiscard]] virtual int32_t EndStory() = 0;
    [[nodiscard]] virtual int32_t AddSlug(IxStorageData &slug) = 0;
    // Null: the table is skipped.
    [[nodiscard]] virtual int32_t GetTableDriver(IXpTableDriver *&driver) = 0;
    [[nodiscard]] virtual int32_t ReleaseTableDriver() = 0;
    [[nodiscard]] virtual int32_t BeginStoryList() = 0;
    [[nodiscard]] virtual int32_t EndStoryList() = 0;
    // Null: the story is skipped.
    [[nodiscard]] virtual int32_t GetStoryDriver(IXpStoryDriver *&driver) = 0;
    [[nodiscard]] virtual int32_t ReleaseStoryDriver() = 0;
};
