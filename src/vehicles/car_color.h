#pragma once

#include "engine/math/color.h"
#include "engine/storage/record.h"

namespace kv {

/// A paint. The default one is transparent, which a stored record uses to say "no paint chosen".
struct CarColor {
    Color col = kClear;
    float mettalic = 0.0f;  ///< 0 plastic .. 1 metal.
    float glossy = 0.0f;    ///< 0 matt .. 1 mirror.

    /// False for the transparent paint.
    bool IsSet() const;
    /// True when no eye could tell the two apart.
    bool Equal(const CarColor& sample) const;

    KV_CHECKED_FIELDS(col, mettalic, glossy)
    void Check(RecordIo& io) { io.NotNegative("mettalic, glossy", mettalic, glossy); }
};

}  // namespace kv
