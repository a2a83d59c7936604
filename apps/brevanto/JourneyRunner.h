#pragma once
// Plays a journey on the live game, a line once the one before it is done and at most one line a
// frame, so every line sees what the one before it did. A failed line ends the run, logged as an
// error with its number, its text and why.

#include <cstdio>
#include <string>

#include "apps/brevanto/Journey.h"
#include "apps/brevanto/MachinePlay.h"

namespace zentorra::journey {

class JourneyRunner : public ScriptedRun {
public:
    // The longest an idle or a quit is waited for, in game seconds.
    static constexpr double kLongestIdle = 60;
    static constexpr double kLongestQuit = 10;
    // The screen must keep still this long to count as at rest (a respin's chain, a window
    // queued at the end of a frame start within it).
    static constexpr double kSettle = 0.25;

    // What the printing lines print goes to `out`.
    explicit JourneyRunner(Script script, std::FILE* out = stdout)
        : script_(std::move(script)), out_(out) {}

    // The journey holds when it waited for the quit or had no line left.
    void GameQuit() override;

protected:
    void Update() override;

private:
    enum class Progress { Running, Held };
    Progress Run(const Line& line);
    Progress Run(const Tap& tap);
    Progress Run(const Wait& wait);
    Progress Run(const Idle& idle);
    Progress Run(const Expect& expect);
    Progress Run(const ExpectScene& expect);
    Progress Run(const ExpectDrawn& expect);
    Progress Run(const ExpectApart& expect);
    Progress Run(const ExpectCredits& expect);
    Progress Run(const ExpectQuit& expect);
    Progress Run(const PrintScene& print);
    Progress Run(const PrintCredits& print);
    Progress Run(const Shot& shot);
    Progress Run(const Drag& drag);
    Progress Run(const Back& back);
    // Ends the run with the current line and why it failed; Held, so the caller returns.
    Progress Fail(const std::string& why);
    double LineTime() const;

    Script script_;
    std::FILE* out_;
    std::size_t next_ = 0;
    bool started_ = false;  // the current line has begun
    double lineStart_ = 0;
    double stillSince_ = -1;
    bool pressed_ = false;  // a drag's press is down
};

}  // namespace zentorra::journey
