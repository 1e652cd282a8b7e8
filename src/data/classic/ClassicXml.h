#pragma once

#include <string>
#include <string_view>

#include "core/Result.h"
#include "data/classic/KVMRXML.h"

namespace dunmere {

/// Indented UTF-8 with a declaration: one element per field, in order.
std::string ToXml(const KVMRXML& record);

/// A missing element leaves its field 0, false or empty. The entry check is applied.
Result<KVMRXML> FromXml(std::string_view text);

}  // namespace dunmere
