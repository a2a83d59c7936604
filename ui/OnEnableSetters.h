#pragma once
// Behaviours that set a look when their object is enabled.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace zentorra {

class SetAlphaOnEnable : public engine::Behaviour {
public:
    float alpha = 0;
    bool runOnce = false;

protected:
    void OnEnable() override;

private:
    bool ran_ = false;
};

class SetColorOnEnable : public engine::Behaviour {
public:
    engine::ui::Color color;
    bool runOnce = false;

protected:
    void OnEnable() override;

private:
    bool ran_ = false;
};

class SetScaleOnEnable : public engine::Behaviour {
public:
    engine::ui::Vec3 scale{1, 1, 1};

protected:
    void OnEnable() override;
};

// Its label shows one of the texts, chosen uniformly; nothing with no texts.
class TextRandomizer : public engine::Behaviour {
public:
    std::vector<std::string> possibleText;

protected:
    void Awake() override;
};

}  // namespace zentorra
