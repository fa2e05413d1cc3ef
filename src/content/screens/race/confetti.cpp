/*
 * Drops 90 coloured flakes of paper down the screen and then switches its own object off. OnStart
 * deals each flake a random start, speed and spin; from then on Scatter works out the position,
 * turn and flip from these and the age, so a flake carries no running state.
 */
#include "content/screens/race/confetti.h"

#include "content/kit/kit.h"
#include "engine/base/containers.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

namespace kv {

using namespace kit;

namespace {

constexpr int kFlakes = 90;
constexpr Color kPaper[] = {kAccent, kAccentDeep, kCash, kCrystals, kXp, kBad, kText};

class Confetti final : public Component {
    struct Flake {
        Ref<RectTransform> paper;
        Vec2 start;   ///< Fractions of the screen.
        float speed;  ///< Screens a second.
        float spin;   ///< Turns a second.
    };

    void OnStart() override {
        RandomGenerator dice;
        for (int i = 0; i < kFlakes; ++i) {
            const auto paper = Fill(Owner(), kPaper[i % Count(kPaper)], 2.0f).Sized({dice.Range(12.0f, 18.0f), 28.0f});
            // A start between 1.03 and 1.9 screens up puts the flakes above the top edge at
            // staggered heights. The longest possible fall, from 1.9 at 0.28 a second, passes
            // -0.05 after about 7 seconds.
            flakes.push_back({paper.Frame(),
                              {dice.Value(), dice.Range(1.03f, 1.9f)},
                              dice.Range(0.28f, 0.5f),
                              dice.Range(-1.2f, 1.2f)});
        }
        Scatter();
    }

    void OnFrame() override {
        age += Time::RealDelta();
        Scatter();
    }

    void Scatter() {
        constexpr float kSway = 0.012f;
        constexpr float kBelowScreen = -0.05f;
        bool falling = false;
        for (const Flake& flake : flakes) {
            // Adding start.x shifts the phase, so flakes with the same spin do not sway in step.
            const float turns = flake.spin * age + flake.start.x;
            const Vec2 place = flake.start + Vec2(kSway * std::sin(turns * 2.0f * kPi), -flake.speed * age);
            flake.paper->anchorMin = flake.paper->anchorMax = place;
            flake.paper->Owner().SetLocalRotation(Euler(0.0f, 0.0f, turns * 360.0f));
            // The cosine runs from 1 through 0 to -1, so the flake narrows, flips over and opens
            // again like turning paper.
            flake.paper->Owner().SetLocalScale({1.0f, std::cos(turns * 3.0f * kPi), 1.0f});
            falling = falling || place.y > kBelowScreen;
        }
        if (!falling) Owner().SetActive(false);
    }

    std::vector<Flake> flakes;
    float age = 0.0f;  ///< Real seconds.
};

}  // namespace

Object& BuildConfetti(Object& parent) {
    return Box(parent, "Confetti").Hidden().Add<Confetti>().Owner();
}

}  // namespace kv
