/*
 * Turns a click on an on-screen button into one call on the scene-wide `Kivo` functions, picked by
 * the button's set type; it holds no recording state itself.
 */
#pragma once

#include "vehicles/physics/kivo.h"

namespace kv {

/// An on-screen button of the scene's recorder.
class Kivo_UIDashboardButton final : public Component {
public:
    enum class ButtonType { Record, Replay, Stop };

    void OnClicked() const {
        switch (_buttonType) {
            case ButtonType::Record: return Kivo::StartStopRecord();
            case ButtonType::Replay: return Kivo::StartStopReplay();
            case ButtonType::Stop: return Kivo::StopRecordReplay();
        }
    }

    ButtonType _buttonType = ButtonType::Record;
};

}  // namespace kv
