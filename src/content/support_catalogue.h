#pragma once

namespace kv {

class Support;

/// Gives the item catalogue its icons, colours and terms.
void FillSupport(Support& support);

}  // namespace kv
