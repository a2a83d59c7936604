/*
 * Builds each table as a new vector on every call, so a caller can change the one it stores
 * without touching another machine's.
 */
#include "slots/machines/StairwayTables.h"

namespace zentorra::Stairway {

Table TableA() {
    return {{2, 5, 5, 10}, {0, 3, 8, 10}, {0, 5, 10, 15},
            {0, 0, 8, 10}, {0, 0, 0, 25}, {0, 0, 0, 50}};
}

Table TableB() {
    return {{1, 2, 3, 5}, {0, 2, 4, 5}, {0, 3, 5, 7}, {0, 0, 4, 5}, {0, 0, 0, 12}, {0, 0, 0, 25}};
}

Table TableC() {
    return {{2, 3, 5, 8},  {0, 3, 6, 10}, {0, 5, 8, 10},
            {0, 0, 8, 12}, {0, 0, 0, 25}, {0, 0, 0, 50}};
}

}  // namespace zentorra::Stairway
