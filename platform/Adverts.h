#pragma once
// The advert mediation service: interstitials and rewarded videos. The desktop stand-in shows
// nothing; it records each request and answers as the script tells it (tests script it).

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Adverts {
public:
    virtual ~Adverts() = default;

    // Shows an interstitial of the placement when one is ready; onClosed runs when it closes.
    // Whether one was shown.
    virtual bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed) = 0;
    // Shows a rewarded video; onWatched runs when the person watched it to the end.
    virtual bool ShowRewardedVideo(const std::string& placement,
                                   std::function<void()> onWatched) = 0;

    static Adverts& Current();
    // Installs a service; returns the one it replaces.
    static std::unique_ptr<Adverts> Install(std::unique_ptr<Adverts> service);
};

class DesktopAdverts final : public Adverts {
public:
    // How the next request is answered; with no script left, nothing is shown.
    enum class Answer { Show, NotShow, Fail, Watched };

    struct Request {
        std::string kind;  // "interstitial" or "rewarded"
        std::string placement;
        Answer answer;
    };

    bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override;
    bool ShowRewardedVideo(const std::string& placement, std::function<void()> onWatched) override;

    void Script(Answer answer) { script_.push_back(answer); }
    // The person closes the advert on screen (a test calls it when its time has passed).
    void Dismiss();
    bool Showing() const { return static_cast<bool>(onClosed_); }
    const std::vector<Request>& Requests() const { return requests_; }

private:
    Answer Next();

    std::deque<Answer> script_;
    std::vector<Request> requests_;
    std::function<void()> onClosed_;
};

}  // namespace platform
