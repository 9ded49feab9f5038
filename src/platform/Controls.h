// Two controls Qt has no exact match for: the date picker (a date box with a drop-down
// calendar and an English custom display format) and the up-down control (two arrows that
// step a number between limits and write it into a buddy text box).
#pragma once

#include <QDateEdit>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace plat {

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    // The custom format in the classic letters ("MMM,dd,yyyy"): M/MM/MMM/MMMM month,
    // d/dd day, ddd/dddd day name, y/yy/yyy/yyyy year; other characters stand as they are.
    void SetCustomFormat(const QString& format);
    QDate Value() const { return date(); }
    void SetValue(const QDate& d) { setDate(d); }
};

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void SetRange(int min, int max);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetIncrement(int step) { increment_ = step > 0 ? step : 1; }
    int Increment() const { return increment_; }
    // Clamped into the range; the buddy's text follows.
    void SetValue(int value);
    // The position; with a buddy whose text is a whole number, that number (clamped), so
    // the arrows step on from what the box shows even when code wrote the box's text.
    int Value() const;
    // The text box that shows the value.
    void SetBuddy(QLineEdit* buddy);
    // Runs after a change made by the arrows or the arrow keys (not by SetValue).
    void SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

    // The arrows' actions, as a click on them does.
    void StepUp() { Step(+1); }
    void StepDown() { Step(-1); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Step(int direction);
    void ShowValue();

    QToolButton* up_;
    QToolButton* down_;
    QPointer<QLineEdit> buddy_;
    int min_ = 0;
    int max_ = 10;
    int increment_ = 1;
    int value_ = 0;
    std::function<void()> onChange_;
};

} // namespace plat
