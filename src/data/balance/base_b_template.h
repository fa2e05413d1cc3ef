#pragma once

#include <vector>

#include "engine/storage/record.h"

namespace kv {

/// What every balance table has.
struct BaseBTemplate {
    int version = 0;
};

/// A table that is one list of rows.
template <class Row>
struct BalanceTemplate : BaseBTemplate {
    std::vector<Row> data;
    KV_FIELDS(version, data)
};

struct MinMaxValue {
    int min = 0;
    int max = 0;

    bool operator==(const MinMaxValue&) const = default;
    KV_FIELDS(min, max)
};

}  // namespace kv
