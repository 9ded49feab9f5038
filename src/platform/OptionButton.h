// The option button as the classic platform has it. The options of one frame choose
// together: the buttons of the button's group when it has one, else the option buttons that
// share its parent and belong to no group, in the order they were made.
// - Exactly one of a frame is shown chosen, whatever chose it (a click, a key, code): choosing
//   one clears the others. Code may clear the chosen one, leaving none chosen; a click never
//   clears it.
// - A frame is one tab stop: its chosen button, or its first usable button when none is
//   chosen (or the chosen one is disabled or hidden). The others take the focus by the mouse
//   or by the arrow keys only.
// - The arrow keys move within the frame (Up and Left back, Down and Right on, round the ends,
//   over disabled and hidden buttons); the button reached gets the focus and is clicked, so
//   its Click runs.
#pragma once

#include <QList>
#include <QRadioButton>

namespace plat {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& text = QString(), QWidget* parent = nullptr);
    explicit OptionButton(QWidget* parent) : OptionButton(QString(), parent) {}

    // The buttons that choose together with this one, this one included, in frame order.
    QList<QAbstractButton*> FrameButtons() const;

protected:
    void nextCheckState() override { setChecked(true); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Chosen(bool on);
    // Gives the tab stop of the frame to the one button that should hold it.
    void SetTabStops() const;
    void MoveWithin(int step);
};

} // namespace plat
