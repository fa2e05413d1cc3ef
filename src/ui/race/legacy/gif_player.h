#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kv {

class GameUI;
class Image;
class Texture;

/// The older race canvas's viewer for a short replay. Sharing a picture pays cash; no other app ever gets it.
class GIFPlayer final : public Component {
public:
    void SetParameters(int fps, std::vector<std::shared_ptr<Texture>> frames);

    void PlayBigGif() { FadeTo(white); }
    void CloseBigGif();
    /// True, the state it was in, stops game time; false lets it run again.
    void PlayPauseGif(bool wasPlaying);
    /// Sets the time scale.
    void SetupTime(float newTime);

    void ShareBigGif();
    /// Does nothing without a frame at `index`.
    void Share();

    std::vector<std::shared_ptr<Texture>> sequence;
    Ref<Object> PauseIcon;
    Ref<GameUI> gameUI;
    Ref<Image> fadeImage;
    int index = 0;
    bool WasShared = false;
    Color start{0.1f, 0.1f, 0.1f, 0.925f};   ///< Of `fadeImage` when closed,
    Color white{0.1f, 0.1f, 0.1f, 0.0f};     ///< and when open.
    std::shared_ptr<Texture> renderTexture;  ///< The large view's picture; without one, the screen is captured.

    // Nothing reads these.
    bool play = false;
    float startTime = 0.0f;
    float diff = 0.0f;  ///< Seconds per frame.
    bool playing = true;
    float prevTimeScale = 0.0f;

private:
    void FadeTo(Color target);
    Routine Fade(Color target);
    void GetMoneyForShare();
};

}  // namespace kv
