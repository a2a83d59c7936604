#pragma once
// The reels view's own audio player: the spin loop, looping on a voice of its own while the
// reels turn, cut at once by a quick stop or faded out when the last reel has settled.

#include <string>

namespace zentorra {

class SpinLoopPlayer {
public:
    static constexpr const char* kChannel = "SpinLoop";

    void Play(const std::string& clip, float volume);
    void Stop();
    // From the volume playing now down to 0, linearly over `seconds` from `now`, then stopped.
    void FadeOut(double seconds, double now);
    // Each frame while a fade runs.
    void Update(double now);

private:
    float volume_ = 0;
    bool fading_ = false;
    double fadeStart_ = 0;
    double fadeTime_ = 0;
};

}  // namespace zentorra
