// What the result tests share: the shell's fixture (fresh job state, scripted message boxes
// and dialogs, stand-in screens) with the result screen and the dialog registered, and small
// helpers that act as a user.
#pragma once

#include "shell/ShellTestSupport.h"

#include <QLineEdit>
#include <QTimer>

#include "result/DlgSelCondition.h"
#include "result/FrmResult.h"
#include "result/ResultScreens.h"

namespace resulttest {

using namespace shelltest;

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Runs `act` once the modal dialog's loop is running (it is queued before the dialog shows).
inline void WhenModal(std::function<void()> act)
{
    QTimer::singleShot(0, qApp, std::move(act));
}

// Selects the box's text with the mouse focus, types the text and leaves with Tab.
inline void TypeInto(QLineEdit* box, const QString& text)
{
    Click(box);
    box->selectAll();
    QTest::keyClicks(box, text);
}

class ResultTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RegisterResultScreens();
    }

    FrmResult* Result() const { return dynamic_cast<FrmResult*>(LoadedForm(QStringLiteral("FrmResult"))); }
};

} // namespace resulttest
