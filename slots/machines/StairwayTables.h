#pragma once
// The three stairway tables a machine stores with its data: six rows of four values each. No
// running code reads them; every machine keeps one so that its data record is whole.

#include <cstdint>
#include <vector>

namespace zentorra::Stairway {

using Table = std::vector<std::vector<std::int32_t>>;

Table TableA();
Table TableB();
Table TableC();

}  // namespace zentorra::Stairway
