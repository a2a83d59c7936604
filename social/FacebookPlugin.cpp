#include "social/FacebookPlugin.h"

#include <utility>

#include "engine/loop/Engine.h"

namespace zentorra {
namespace {

struct SocialState {
    std::string userFbid;
};

SocialState& State() { return engine::EngineState<SocialState>(); }

}  // namespace

const std::string& FacebookPlugin::userFbid() { return State().userFbid; }
void FacebookPlugin::userFbid(std::string fbid) { State().userFbid = std::move(fbid); }

}  // namespace zentorra
