// Told of every text mark of an imported story before the mark is begun.
#pragma once

class IxStorageData;

class IXpMarkObserver {
public:
    virtual ~IXpMarkObserver() = default;
    virtual void OnMark(const IxStorageData &data) = 0;
};
