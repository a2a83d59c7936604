#pragma once
// What the UI framework needs of the advert banner: whether it shows and a callback when that
// changes. The ads subsystem's controller implements it; the scene's first one is the instance.

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"

namespace zentorra {

class BannerController : public engine::Behaviour {
public:
    using BannerChanged = engine::ui::Callbacks<bool>;

    static BannerController* Instance();

    virtual bool BannerShowing() const = 0;
    BannerChanged::Id SubscribeToBannerChanged(BannerChanged::Function callback) {
        return bannerChanged_.Add(std::move(callback));
    }
    void UnsubscribeToBannerChanged(BannerChanged::Id id) { bannerChanged_.Remove(id); }

protected:
    void RaiseBannerChanged(bool showing) { bannerChanged_(showing); }

private:
    BannerChanged bannerChanged_;
};

}  // namespace zentorra
