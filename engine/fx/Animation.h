#pragma once
// The smallest animation component: a clip of a length that plays once through on Play.
// The look of it comes with the art; the screens' logic only starts it and asks whether it
// is playing.

#include "engine/core/Behaviour.h"

namespace engine::fx {

class Animation : public Cloneable<Animation, Behaviour> {
public:
    float length = 1;  // seconds

    // (Re)starts the clip; false when the component cannot run now (inactive or disabled).
    bool Play();
    void Stop() { remaining_ = 0; }
    bool isPlaying() const { return remaining_ > 0; }
    int playCount() const { return playCount_; }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    double remaining_ = 0;
    int playCount_ = 0;
};

}  // namespace engine::fx
