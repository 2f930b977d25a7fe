#include "db/SQBindInf.h"

SQBindInf::~SQBindInf() = default;
