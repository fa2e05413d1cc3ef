#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kv {

class PanelTween;
class Text;

/// A modal dialog with one or two buttons. It shows the texts as they are given. Shown again while it is open, it
/// takes the new content and stays open.
class Dialog final : public Component {
public:
    using Button1Action = Action;
    using Button2Action = Action;

    Ref<Text> Header;
    Ref<Text> Body;
    Ref<Text> Button1;  ///< A caption; the button is its parent.
    Ref<Text> Button2;
    Ref<Object> Cross;  ///< May be empty.
    Ref<PanelTween> Animation;

    void ShowDialog(std::string headerText, std::string bodyText, std::string buttonText, Button1Action action = {});
    void ShowDialog(std::string headerText, std::string bodyText, std::string button1Text, Button1Action action1,
                    std::string button2Text, Button2Action action2);

    /// Lets the player close the dialog on show without answering.
    void AllowClosing();
    void Close() { Answer({}); }
    void Button1Click() { Answer(button1Action); }
    void Button2Click() { Answer(button2Action); }

private:
    /// By value, since the callback may show the next dialog.
    void Answer(Action action);

    Button1Action button1Action;
    Button2Action button2Action;
};

/// A pop-up that only informs.
class InfoMessage final : public Component {
public:
    Ref<Text> Header;
    Ref<Text> Body;
    Ref<PanelTween> Animation;

    void ShowInfoMesage(std::string headerText, std::string bodyText);
};

}  // namespace kv
