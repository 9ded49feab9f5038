/*
 * Sets up the date box and makes the up-down control work. Arrow clicks and the Up and Down keys
 * all end in Step, which reads the current number through Value, moves it within the limits,
 * writes it to the buddy and then runs the change handler. SetRange, SetValue and SetBuddy write
 * the buddy's text without running that handler.
 */
#include "platform/Controls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <algorithm>

namespace plat {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setCalendarPopup(true);
}

void DatePicker::SetCustomFormat(const QString& format)
{
    // The classic letters and Qt's agree for day and month and for "yy" and "yyyy"; "yyy"
    // is the full year as well, and "y" alone (a one-digit year, which Qt has no form for)
    // is shown as the year's last two digits.
    QString qt;
    for (int i = 0; i < format.size();) {
        if (format[i] != QLatin1Char('y')) {
            qt += format[i++];
            continue;
        }
        // The whole run of y is consumed at once, so "d/M/y" becomes "d/M/yy" and "yyy" becomes
        // "yyyy".
        int run = 0;
        while (i < format.size() && format[i] == QLatin1Char('y')) {
            ++run;
            ++i;
        }
        qt += run >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy");
    }
    setDisplayFormat(qt);
}

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    setFocusPolicy(Qt::StrongFocus);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // The arrows take no focus themselves; their click handlers give it to the whole control
        // before stepping. Holding an arrow down repeats the click.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    connect(up_, &QToolButton::clicked, this, [this] { setFocus(Qt::MouseFocusReason); StepUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { setFocus(Qt::MouseFocusReason); StepDown(); });
}

void UpDown::SetRange(int min, int max)
{
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    SetValue(value_);
}

void UpDown::SetValue(int value)
{
    value_ = std::clamp(value, min_, max_);
    ShowValue();
}

void UpDown::SetBuddy(QLineEdit* buddy)
{
    buddy_ = buddy;
    ShowValue();
}

void UpDown::ShowValue()
{
    if (buddy_)
        buddy_->setText(QString::number(value_));
}

int UpDown::Value() const
{
    if (buddy_) {
        bool ok = false;
        const int shown = buddy_->text().trimmed().toInt(&ok);
        if (ok)
            return std::clamp(shown, min_, max_);
    }
    return value_;
}

void UpDown::Step(int direction)
{
    // Takes over a number typed into the buddy: with limits 0 to 10, an increment of 3 and "9" in
    // the box, a step up gives 10, and another one returns without running the handler.
    value_ = Value();
    const int next = std::clamp(value_ + direction * increment_, min_, max_);
    if (next == value_)
        return;
    value_ = next;
    ShowValue();
    if (onChange_)
        onChange_();
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        StepUp();
    else if (event->key() == Qt::Key_Down)
        StepDown();
    else
        QWidget::keyPressEvent(event);
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int h = height() / 2;
    // The lower arrow takes the odd pixel: a height of 25 gives 12 and 13.
    up_->setGeometry(0, 0, width(), h);
    down_->setGeometry(0, h, width(), height() - h);
}

} // namespace plat
