#pragma once
// What the notification centre delivers: who posted it, its name, and optional data. The data
// table is shared, not copied, by every observer of one post (null when the post has none).

#include <memory>
#include <string>
#include <utility>

#include "app/core/Hashtable.h"
#include "engine/core/Component.h"

namespace zentorra {

struct Notification {
    Notification(engine::Ref<engine::Component> sender_, std::string name_,
                 std::shared_ptr<Hashtable> data_ = nullptr)
        : sender(std::move(sender_)), name(std::move(name_)), data(std::move(data_)) {}

    engine::Ref<engine::Component> sender;  // empty when posted without one
    std::string name;
    std::shared_ptr<Hashtable> data;
};

}  // namespace zentorra
