// The reply of a jobs-service call with rows.
#pragma once

#include <memory>

class VeskNGDataSet2Factory;
class ZTDataSet2ArrStruct;

namespace jobweb {

// The reply of a call with rows: the row factory the reply is read through and its lists.
struct RowReply {
    RowReply();
    ~RowReply();
    std::unique_ptr<VeskNGDataSet2Factory> factory;
    std::unique_ptr<ZTDataSet2ArrStruct> rows;
};

} // namespace jobweb
