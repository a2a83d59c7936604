// Until the request queue lands: a queue that never reaches the network.
#include "app/server/JsonApiRequester.h"

namespace zentorra::net {

JsonApiRequester::JsonApiRequester(std::string serverUrl) : serverUrl_(std::move(serverUrl)) {}
bool JsonApiRequester::Reachable() const {
    return false;
}
void JsonApiRequester::DoGet(std::string_view, JsonCallback, bool) {}
void JsonApiRequester::DoPost(std::string_view, engine::Json, JsonCallback, int, bool) {}
void JsonApiRequester::DoPut(std::string_view, engine::Json, JsonCallback, int, bool) {}
void JsonApiRequester::Dequeue() {}

}  // namespace zentorra::net
