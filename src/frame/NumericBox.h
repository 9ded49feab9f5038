// Wires a text box to the numeric input scheme: focus-in sets the current input range (the
// caller's callback, which also shows the hint) and selects the whole text; every typed key
// passes FilterNumericKey; Enter runs the box's check without moving the focus; leaving the
// box runs the check as its Validate, so a refused value keeps the focus with its text
// selected. Paste (keys, context menu, middle button) and dropping text are blocked, since no
// typed key could bring those characters in; the navigation keys (arrows, Home, End,
// Delete, Tab) work as in any box.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;

// The classic key code of a key press: the character's code for a printable character,
// 8 Backspace, 13 Enter, 27 Esc, 0 for anything else that would reach the box as a character
// (other control characters, Ctrl or Alt combinations, paste keys); no value for the keys the
// box handles itself without a character (arrows, Home, End, Delete, Tab, function keys...).
std::optional<int16_t> ClassicKeyAscii(const QKeyEvent& event);

class NumericBox : public QObject {
    Q_OBJECT
public:
    // The controller lives as long as the box (it is the box's child).
    explicit NumericBox(QLineEdit* box);
    ~NumericBox() override;

    QLineEdit* Box() const { return box_; }

    // Runs on focus-in, before the text is selected: sets the current input range and the hint.
    void SetOnFocusIn(std::function<void()> onFocusIn) { onFocusIn_ = std::move(onFocusIn); }
    // The box's check; by default ValidateInputRange on the box.
    void SetCheck(std::function<bool()> check) { check_ = std::move(check); }
    // Told the result of every check (Enter or leaving), after a refusal has selected the text.
    void SetOnValidated(std::function<void(bool)> onValidated) { onValidated_ = std::move(onValidated); }

    // Runs the check as Enter and leaving do: a refusal selects the whole text.
    bool RunCheck();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FilterKey(QKeyEvent* event);

    QLineEdit* box_;
    std::function<void()> onFocusIn_;
    std::function<bool()> check_;
    std::function<void(bool)> onValidated_;
};
