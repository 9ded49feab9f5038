// The message box: one call with the exact text, icon, buttons and title. Tests install a
// scripted answerer, which records every message and answers from a queue instead of
// showing a dialog. The call itself needs no widgets, so logic may show messages; the
// dialog is the window part's.
#pragma once

#include <QString>
#include <deque>
#include <vector>

namespace plat {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
// The answers carry the classic result numbers.
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

MsgResult MsgBox(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title);

// The dialog that shows a message when no answerer is installed; the window part of the
// platform installs it. Without one, MsgBox answers with the box's first button.
using MsgBoxPresenter = MsgResult (*)(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title);
void SetMsgBoxPresenter(MsgBoxPresenter presenter);
// The first button's answer of a box with these buttons (the default answer).
MsgResult FirstButton(MsgButtons buttons);

// The text as the dialog shows it: carriage returns (alone or before a line feed) become
// line breaks. The scripted answerer records the text as given.
QString DisplayText(const QString& text);

struct MsgRecord {
    QString text;
    MsgIcon icon;
    MsgButtons buttons;
    QString title;
};

// While an answerer exists, MsgBox shows nothing: it records the message and returns the
// next queued answer, or the dialog's default (the first button) when the queue is empty.
class ScriptedAnswerer {
public:
    ScriptedAnswerer();
    ~ScriptedAnswerer();
    ScriptedAnswerer(const ScriptedAnswerer&) = delete;
    ScriptedAnswerer& operator=(const ScriptedAnswerer&) = delete;

    void Queue(MsgResult answer) { answers_.push_back(answer); }
    const std::vector<MsgRecord>& Shown() const { return shown_; }
    void Clear() { shown_.clear(); answers_.clear(); }

private:
    friend MsgResult MsgBox(const QString&, MsgIcon, MsgButtons, const QString&);
    std::deque<MsgResult> answers_;
    std::vector<MsgRecord> shown_;
    ScriptedAnswerer* previous_;
};

} // namespace plat
