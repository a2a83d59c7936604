#pragma once
// Live values in labels: a table of named values (support id, version, support address, club
// points), a label bound to one, localised texts filled with bound values or fixed parameters,
// and a label whose marker text is replaced after each localisation.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class UILabel;
}

namespace zentorra {

enum class DefaultDataType : std::int32_t {
    NONE = 0,
    SUPPORT_ID = 1,
    VERSION = 2,
    EMAIL = 3,
    CLUB_BONUS_CREDITS = 4,
    CLUB_LEVELUP = 5,
    CLUB_BIGWIN = 6
};

// The club points the bindings show; the clubs subsystem installs its manager's counts.
struct ClubPoints {
    std::function<std::int64_t()> ClubPointsEarned_CollectBonus;
    std::function<std::int64_t()> ClubPointsEarned_LevelUp;
    std::function<std::int64_t()> ClubPointsEarned_BigWin;
};

class UIDataBinding {
public:
    static std::string BindData(DefaultDataType type);
    static void SetClubPoints(ClubPoints points);
};

class DefaultDataBind : public engine::Behaviour {
public:
    DefaultDataType Type = DefaultDataType::NONE;
    bool constantRefresh = false;
    engine::Ref<engine::ui::UILabel> label;
    int frameSkipper = 15;
    // Counts frames between refreshes; unsigned, so it wraps instead of overflowing when
    // frameSkipper 0 never resets it.
    std::uint32_t currentFrame = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
};

// Waits for the end of the frame after enabling and after "OnLocalize", so the label's
// localised text is in place, then runs its work on that text.
class AfterLocalizeBehaviour : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override { Schedule(); }
    virtual void AfterLocalize() = 0;

private:
    void OnLocalize() { Schedule(); }
    void Schedule();
    engine::Routine AtEndOfFrame();
};

class LocalizeDataBind : public AfterLocalizeBehaviour {
public:
    std::vector<DefaultDataType> keys;
    std::vector<std::string> ParamResults;
    void CollectParamResults();

protected:
    void AfterLocalize() override;
};

class UILocalizeParams : public engine::Behaviour {
public:
    std::string Key;
    std::vector<std::string> Params;
    void refreshLabel();

protected:
    void OnEnable() override { refreshLabel(); }
};

class OnLocalizeReplaceStringAll : public AfterLocalizeBehaviour {
public:
    std::string oldValue = "(newline)";
    std::string newValue = "(space)";
    std::map<std::string, std::string> SpecialCharacterCodes{{"(newline)", "\n"}, {"(space)", " "}};

    virtual void DoReplace();
    std::string TryCheckSpecial(const std::string& text) const;

protected:
    void AfterLocalize() override { DoReplace(); }
};

}  // namespace zentorra
