/*
 * Fills modal dialogs and message pop-ups, then opens their panel tween. The two-button form
 * builds on the one-button form, and every answer, closing included, goes through `Answer`.
 */
#include "ui/widgets/dialog.h"

#include "engine/scene/object.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"

namespace kv {

void Dialog::ShowDialog(std::string headerText, std::string bodyText, std::string buttonText, Button1Action action) {
    button1Action = std::move(action);
    Button1->SetText(std::move(buttonText));
    Button1->Owner().Parent()->SetActive(true);
    Button2->Owner().Parent()->SetActive(false);
    // Each showing hides the cross again, so `AllowClosing` has to be called after `ShowDialog`.
    if (Cross) Cross->SetActive(false);
    Body->SetText(std::move(bodyText));
    Header->SetText(std::move(headerText));
    Animation->Open();
}

void Dialog::ShowDialog(std::string headerText, std::string bodyText, std::string button1Text, Button1Action action1,
                        std::string button2Text, Button2Action action2) {
    // This call hides the second button, so the lines that fill and show it must follow.
    ShowDialog(std::move(headerText), std::move(bodyText), std::move(button1Text), std::move(action1));
    button2Action = std::move(action2);
    Button2->SetText(std::move(button2Text));
    Button2->Owner().Parent()->SetActive(true);
}

void Dialog::AllowClosing() {
    if (Cross) Cross->SetActive(true);
}

void Dialog::Answer(Action action) {
    // Closes first: if the action shows the next dialog, its `Open` comes last and stands.
    Animation->Close();
    if (action) action();
}

void InfoMessage::ShowInfoMesage(std::string headerText, std::string bodyText) {
    Body->SetText(std::move(bodyText));
    Header->SetText(std::move(headerText));
    Animation->Open();
}

}  // namespace kv
