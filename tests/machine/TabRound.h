// Walking a screen with the keyboard as a user does: Tab or Shift+Tab from the focused control
// round to it again, and Tab until a given control has the focus.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include <string>
#include <vector>

namespace tabround {

inline void Step(bool back)
{
    QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                    back ? Qt::ShiftModifier : Qt::NoModifier);
}

// The option buttons the focus stops at in one round, in order, each with "*" when it was
// chosen as the focus reached it. The round ends back at its start, or after `most` keys.
inline std::vector<std::string> OptionStops(bool back, int most = 60)
{
    QWidget* start = QApplication::focusWidget();
    std::vector<std::string> out;
    for (int n = 0; n < most; ++n) {
        Step(back);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == start)
            break;
        if (auto* option = qobject_cast<QRadioButton*>(now))
            out.push_back(option->objectName().toStdString() + (option->isChecked() ? "*" : ""));
    }
    return out;
}

// Tabs forward until `target` has the focus; false when it never gets it.
inline bool TabTo(QWidget* target, int most = 60)
{
    for (int n = 0; n < most && QApplication::focusWidget() != target; ++n)
        Step(false);
    return QApplication::focusWidget() == target;
}

} // namespace tabround
