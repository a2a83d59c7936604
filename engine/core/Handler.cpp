/*
 * Words each CallResult through a switch; the views point at string literals, so they stay valid
 * for the whole run.
 */
#include "engine/core/Handler.h"

namespace engine {

std::string_view Describe(CallResult result) {
    switch (result) {
        case CallResult::Done:
            return "done";
        case CallResult::MissingArgument:
            return "the handler needs an argument and none was given";
        case CallResult::WrongArgumentType:
            return "the argument's type does not match the handler's parameter";
    }
    return "done";
}

}  // namespace engine
